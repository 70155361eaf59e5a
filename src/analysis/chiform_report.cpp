// The analysis window's report: its browser control, its report file in the
// report folder (one per window, for the window's whole life) and
// WriteReport, which turns the window's texts into the HTML report and shows
// it.
#include "analysis/chiform.h"

#include "analysis/analysis_frame.h"
#include "core/report_html.h"
#include "vcl/groupbox.h"
#include "vcl/webbrowser.h"

#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>

namespace analysis {

namespace {

QString ReportFolder() { return Frame() ? Frame()->ReportFolder() : core::ReportFolder(); }

core::ReportLogos Logos() {
    if (!Frame()) return {};
    return {Frame()->WatermarkPath(), Frame()->SmallLogoPath()};
}

}  // namespace

void TChiForm::CreateBrowser() {
    WebBrowser1 = new vcl::TWebBrowser(this);
    WebBrowser1->Name = QStringLiteral("WebBrowser1");
    // The panel's layout keeps the browser filling it inside the bevel,
    // whatever the splitter and the window's size make of the panel.
    auto* fill = new QVBoxLayout(panel_browser);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->addWidget(WebBrowser1);
}

void TChiForm::MakeReportFile() {
    const QTime now = core::ReportClock();
    const QString folder = ReportFolder();
    // The name is taken and the file created empty in one step, with a
    // suffix when another window (or an earlier second) holds the name:
    // windows sharing a file would show each other's report and delete it
    // for each other.
    ReportFileName = core::CreateReportFile(now, folder);
    // The folder refuses the file (removed meanwhile): the window still gets
    // its name by the rule; writing there fails quietly until the folder is
    // back.
    if (ReportFileName.isEmpty()) ReportFileName = core::ReportFileName(now, folder);
    // The name stays the window's until it is freed, also while a cancelled
    // close has left it without its file.
    core::HoldReportName(ReportFileName);
}

void TChiForm::DeleteReportFile() {
    if (ReportFileName.isEmpty()) return;
    const QFileInfo f(ReportFileName);
    // A name gone already (or never created) is no error.
    if (f.exists() || f.isSymLink()) QFile::remove(ReportFileName);
}

void TChiForm::ReleaseReportFile() {
    DeleteReportFile();
    core::ReleaseReportName(ReportFileName);
}

void TChiForm::WriteReport() {
    // A leg count that is not a number: the report file keeps what came
    // before the section table and the conversion error goes on to the
    // handler of the caller; the browser keeps its page.
    // A file that cannot be written is not reported: the browser is still
    // sent to the address and shows what it finds there.
    core::WriteAnalysisReport(ReportFileName, ToSheet(), Logos());
    if (WebBrowser1) WebBrowser1->Navigate(QUrl::fromLocalFile(ReportFileName).toString(QUrl::FullyEncoded));
}

}  // namespace analysis
