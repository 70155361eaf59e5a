// TChiForm: construction and the creation steps of an analysis window.
#include "analysis/chiform.h"

#include "analysis/analysis_frame.h"
#include "core/edition.h"
#include "vcl/checkbox.h"
#include "vcl/datetimepicker.h"
#include "vcl/groupbox.h"
#include "vcl/updown.h"

#include <QDateTime>
#include <QMdiSubWindow>

using namespace vcl;

namespace analysis {

TChiForm::TChiForm(TComponent* owner) : TForm(owner, fsMDIChild) {
    // The form design first, then the creation handler, as the class
    // library runs them.
    CreateDesignControls();
    CreateBrowser();
    BindLifeCycleHandlers();
    BindProjectDataHandlers();
    OnShow = [this](TObject*) {
        // An MDI child opens maximised once it sits in the frame.
        if (SubWindow() && !SubWindow()->isMaximized()) SubWindow()->showMaximized();
    };
    FormCreate(this);
}

TChiForm::~TChiForm() { ReleaseReportFile(); }

void TChiForm::FormCreate(TObject*) {
    StartLoadingThread();
    TakeHelpEntry();
    if (Frame()) Frame()->ChildOpened(this);
    KeyPreview = true;
    AreaFactor = 1.0f;
    DateTimePicker->SetDateTime(QDateTime::currentDateTime());
    MakeReportFile();
    if (!Frame() || !Frame()->OpeningFile()) panel_title->SetCaption(core::tx("analysis.title.new"));
    LoadFactorTable(0);
    LoadFactorTable(1);
    LoadFactorTable(2);
    ChangeFlags.fill(false);
    ShowRoundaboutPicture(UD_icnum->Position(), chk_median->Checked());
    MaxLegs = GridLegs;
    CreateDataControls();
    BindInputHandlers();
    ArrangeDataControls(UD_icnum->Position(), chk_median->Checked());
    CreateQuickBox();
    WriteReport();
    if (SubWindow()) SetWindowState(wsMaximized);
    else setWindowState(windowState() | Qt::WindowMaximized);  // applies when shown
}

void TChiForm::ShowStatus(const QString& text) {
    if (Frame()) Frame()->SetStatusText(1, text);
}

}  // namespace analysis
