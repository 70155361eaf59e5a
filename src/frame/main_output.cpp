// Preview, print and export of the active analysis window's report. The
// browser control that shows the report does the work with its own dialogs;
// what it prints or saves is the report as last written.
#include "analysis/chiform.h"
#include "frame/main_form.h"
#include "vcl/webbrowser.h"

namespace frame {

namespace {

void ExecOnReport(analysis::TChiForm* window, int command, int option) {
    // A browser window, or no child at all, has no report to put out.
    if (!window || !window->WebBrowser1) return;
    window->WebBrowser1->ExecWB(command, option);
}

}  // namespace

void TMainForm::FilePreviewItemClick(TObject*) {
    ExecOnReport(ActiveAnalysisWindow(), vcl::OLECMDID_PRINTPREVIEW, vcl::OLECMDEXECOPT_DONTPROMPTUSER);
}

void TMainForm::FilePrint(TObject*) {
    ExecOnReport(ActiveAnalysisWindow(), vcl::OLECMDID_PRINT, vcl::OLECMDEXECOPT_PROMPTUSER);
}

void TMainForm::FileOutItemClick(TObject*) {
    ExecOnReport(ActiveAnalysisWindow(), vcl::OLECMDID_SAVEAS, vcl::OLECMDEXECOPT_PROMPTUSER);
}

}  // namespace frame
