// btn_endClick and CalculateSections: the calculation runs on a sheet of the
// window's texts and its results are written back into the grid.
#include "analysis/chiform.h"
#include "analysis/analysis_frame.h"
#include "core/calculation.h"
#include "core/edition.h"
#include "vcl/pagecontrol.h"

namespace analysis {

void TChiForm::btn_endClick(vcl::TObject*) {
    core::AnalysisSheet sheet = ToSheet();
    try {
        core::CalculateFlows(sheet);
    } catch (...) {
        // What was written up to the failing cell stays on screen.
        ResultsFromSheet(sheet);
        throw;
    }
    ResultsFromSheet(sheet);
    page_flow->SetActivePage(tab_p15);
    CalculateSections();
    ShowStatus(core::tx("analysis.status.done"));
    WriteReport();
}

void TChiForm::CalculateSections() {
    core::AnalysisSheet sheet = ToSheet();
    try {
        core::CalculateSections(sheet, Tables, AreaFactor);
    } catch (...) {
        ResultsFromSheet(sheet);
        RoundaboutCapacity = 0.0f;
        throw;
    }
    ResultsFromSheet(sheet);
    // The working value lives only within the calculation.
    RoundaboutCapacity = 0.0f;
}

}  // namespace analysis
