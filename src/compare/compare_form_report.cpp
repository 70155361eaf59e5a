// The comparison window's report buttons: "進行比較" writes the report of
// the chosen cases under a new name in the report folder and shows it;
// "列印" prints whatever the browser control shows.
#include "analysis/analysis_frame.h"
#include "compare/compare_form.h"
#include "compare/compare_messages.h"
#include "core/edition.h"
#include "core/report_html.h"
#include "vcl/webbrowser.h"

#include <QTime>
#include <QUrl>

using core::tx;

namespace compare {

namespace {

QString ReportFolder() {
    return analysis::Frame() ? analysis::Frame()->ReportFolder() : core::ReportFolder();
}

core::ReportLogos Logos() {
    if (!analysis::Frame()) return {};
    return {analysis::Frame()->WatermarkPath(), analysis::Frame()->SmallLogoPath()};
}

}  // namespace

int TCompareForm::MaxLegCount(QString legs1, QString legs2, QString legs3) {
    return compare::MaxLegCount(legs1, legs2, legs3);
}

void TCompareForm::btn_compareClick(TObject*) {
    // Every press gets a file of its own, created empty at once: the name
    // rule repeats within a second and across hours, and a name already in
    // use may be an analysis window's report, which must not be emptied.
    const QTime now = core::ReportClock();
    const QString folder = ReportFolder();
    ReportFileName = core::CreateReportFile(now, folder);
    // The folder refuses the file: the name still follows the rule, nothing
    // is written and the browser finds nothing there.
    if (ReportFileName.isEmpty()) ReportFileName = core::ReportFileName(now, folder);

    const ChosenCases chosen = Chosen();
    if (!chosen[0] && !chosen[1] && !chosen[2]) {
        ShowWarningMessage(tx("compare.selectFile"));
        return;
    }
    // A chosen case without a leg count stops the report at its first
    // per-index block: the file keeps the lines before it and the browser
    // keeps its page.
    WriteCompareReport(ReportFileName, Slots, chosen, Ticks(), Logos());
    CreateBrowser();
    WebBrowser1->Navigate(QUrl::fromLocalFile(ReportFileName).toString(QUrl::FullyEncoded));
}

void TCompareForm::btn_PrintClick(TObject*) {
    CreateBrowser();
    WebBrowser1->ExecWB(vcl::OLECMDID_PRINT, vcl::OLECMDEXECOPT_PROMPTUSER);
}

}  // namespace compare
