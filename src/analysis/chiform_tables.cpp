// The analysis window's factor tables: each window reads its own copies
// from the files the frame found, and looks factors up in them.
#include "analysis/chiform.h"
#include "analysis/chiform_paths.h"
#include "core/edition.h"
#include "vcl/application.h"

using namespace vcl;

namespace analysis {

core::FactorLoadStatus TChiForm::LoadFactorTable(int kind) {
    const QString path = kind == 0 ? paths::FwTable() : kind == 1 ? paths::FgTable() : paths::FrTable();
    core::InputRefusal refusal;
    const core::FactorLoadStatus status = core::LoadFactorTable(kind, path, Tables, &refusal);
    // A missing table is an error box without the beep; the window goes on
    // and the table's lookups answer -1.0.
    if (status == core::FactorLoadStatus::Missing && Application)
        Application->MessageBox(core::WithWhy(core::MissingFactorTableMessage(core::FactorKind(kind)), refusal),
                                core::tx("analysis.error.caption"), MB_ICONHAND);
    return status;
}

float TChiForm::LookupFw(float width) const { return core::LookupFw(Tables, width); }
float TChiForm::LookupFg(float grade) const { return core::LookupFg(Tables, grade); }
float TChiForm::LookupFr(float pedestrians, float ratio) const {
    return core::LookupFr(Tables, pedestrians, ratio);
}

}  // namespace analysis
