// The analysis window's report and project file as the window writes them:
// the report file holds the window's texts and the browser shows it, the
// report file belongs to one window and goes with it, a saved project reads
// back into another window cell for cell, and a save that fails says so and
// leaves the old file alone.
#include "analysis/chiform.h"
#include "analysis/window_fixture.h"
#include "core/edition.h"
#include "core/project_file.h"
#include "core/report_html.h"
#include "support/load_watch.h"
#include "support/page_text.h"
#include "support/odd_files.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/combobox.h"
#include "vcl/datetimepicker.h"
#include "vcl/edit.h"
#include "vcl/groupbox.h"
#include "vcl/label.h"
#include "vcl/webbrowser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTime>
#include <QUrl>
#include <QWebEnginePage>
#include <memory>

using analysis::TChiForm;
using namespace vcl;

namespace {

// A frame that found both logo pictures at start-up.
class LogoFrame : public rbtest::FakeFrame {
public:
    using FakeFrame::FakeFrame;
    // init() gives both logo paths an ampersand or a double quote. Every expected report is built
    // from these same two paths through Logos(), so the comparisons hold whatever the markup does
    // with those characters.
    QString SmallLogoPath() const override { return small; }
    QString WatermarkPath() const override { return watermark; }
    // The trailing slash is added here, so reportFolder is stored without one.
    // reportFolderMissingAtCreation relies on this when it checks that the file name starts with
    // the folder plus '/'.
    QString ReportFolder() const override { return reportFolder + '/'; }
    QString small, watermark, reportFolder;
};

// A missing or unreadable file yields a marker text, not empty bytes. A comparison against an
// expected report or old contents then fails visibly instead of matching an empty result by
// accident.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<cannot read>");
}

// The URL is fully encoded because WaitForLocation compares it to the browser's LocationURL as a
// plain string. Paths with spaces or quotes must be encoded the same way on both sides.
QString FileUrl(const QString& path) { return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded); }

using rbtest::PageText;

// Waits until the browser shows a page holding the text (a page still
// loading from an earlier navigation does not count).
bool WaitForPageText(TWebBrowser* web, const QString& needle) {
    // The wait polls until the shared timeout and returns false instead of failing. Each caller
    // decides how to report the miss, often by printing the page text.
    return QTest::qWaitFor([&] { return !web->Busy() && PageText(web).contains(needle); }, rbtest::kEventWaitMs);
}

// The match is exact, so the expected URL must come from FileUrl. On a timeout the actual location
// is logged next to the expected one, so the difference is visible.
bool WaitForLocation(TWebBrowser* web, const QString& url) {
    const bool ok = QTest::qWaitFor([&] { return web->LocationURL() == url; }, rbtest::kEventWaitMs);
    if (!ok) qWarning("location %s, expected %s", qPrintable(web->LocationURL()), qPrintable(url));
    return ok;
}

// Distinct texts in every cell of the first `legs` columns, as a user might
// leave them: none with blanks at its ends, none "???".
void FillDistinctTexts(TChiForm* w, int legs, bool median) {
    // The header texts mix non-Latin characters, angle brackets, an ampersand and double quotes. A
    // project file round trip must keep both their encoding and their markup characters.
    w->panel_title->SetCaption("Ring road east");
    w->edt_anaman->SetText("Lin Mei");
    w->edt_compan->SetText("交通局");
    w->edt_anatime->SetText("07:00-09:00");
    w->edt_FD->SetText("North Gate");
    w->edt_OD->SetText("Zhongshan Rd. and 5th St.");
    w->edt_jurisdict->SetText("City of Tainan");
    w->edt_anayear->SetText("2031");
    w->edt_prodescript->SetText("Two-lane ring, widened <2031> & \"more\"");
    w->DateTimePicker->SetDate(QDate(2026, 3, 7));
    // The leg-count text and the ArrangeDataControls call below get the same count. The visible
    // columns then match the columns filled here.
    w->edt_icnum->SetText(QString::number(legs));
    w->chk_median->SetChecked(median);
    w->cbo_position->SetItemIndex(0);
    w->edt_fp->SetText("0.9");
    // Only columns below legs are written, and arranging first makes the visible cells the filled
    // ones.
    w->ArrangeDataControls(legs, median);
    for (int c = 0; c < legs; ++c) {
        const QString k = QString::number(c + 1);
        // 1 + c % 4 keeps lane counts within 1..4 while neighbouring columns still differ; for
        // example, column 5 gets 2.
        w->edt_lane[c]->SetText(QString::number(1 + c % 4));
        // Each text carries the one-based column number k, so a value read back into the wrong
        // column shows up as a mismatch. For example, column 2 gets width 3.3, grade -3 and
        // pedestrians 30.
        w->edt_width[c]->SetText("3." + k);
        w->lab_fw[c]->SetCaption("0.9" + k);
        w->edt_grade[c]->SetText("-" + k);
        w->lab_fg[c]->SetCaption("1.0" + k);
        w->edt_phf[c]->SetText("0.8" + k);
        w->edt_ped[c]->SetText(k + "0");
        w->lab_legq[c]->SetCaption(k + "111");
        // Two flow rows per leg, so the rows run to 2 * legs. 100 * R + c gives every cell its own
        // number; for example, row 3, column 2 holds 302 and its flowq label holds 332.
        for (int R = 0; R < 2 * legs; ++R) {
            w->edt_flow[R][c]->SetText(QString::number(100 * R + c));
            w->lab_flowq[R][c]->SetCaption(QString::number(110 * R + c));
        }
        // Result rows 0 and 1 are skipped by the start at 2, and row 4 is skipped inside the loop.
        // Row 0 holds the column letter and rows 1 and 4 stay hidden in a new window. Captions
        // read "row.column", such as "7.2".
        for (int r = 2; r < core::ResultRows; ++r)
            if (r != 4) w->lab_secres[r][c]->SetCaption(QString("%1.%2").arg(r).arg(c));
    }
    // The three overall results get fixed texts, which the read-back compares as cap, vc and los.
    w->lab_cap->SetCaption("5123");
    w->lab_vc->SetCaption("0.77");
    w->lab_los->SetCaption("C");
    // Setting the median box from the program raises its click, which marks
    // the window; the texts above are meant as an unchanged window holds them.
    w->Tag = 0;
    // ChangeFlags are cleared together with Tag. savedProject_readsBackIntoAnotherWindow checks
    // that Tag is still 0 after the write, and that check only means something if Tag starts at 0.
    w->ChangeFlags.fill(false);
}

}  // namespace

// init() gives each test a fresh frame, temporary report folder, scripted dialogs and modal
// watchdog. cleanup() requires every scripted dialog to have been used and no unscripted modal to
// have appeared. It then deletes every component the application owns, newest first.
class TestAnalysisReport : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    // These are the scripted answers for message boxes. A box that comes without a script, or a
    // script left unused, fails the test at cleanup.
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;
    // The watchdog collects modal dialogs that appeared without a script. cleanup fails with their
    // names if any were caught.
    std::unique_ptr<rbtest::ModalWatchdog> watchdog;
    std::unique_ptr<LogoFrame> frame;
    // The scope makes frame the one that new windows see for the length of a test. It is reset
    // before the frame it points to.
    std::unique_ptr<rbtest::FrameScope> scope;
    // This folder is the report folder. Deleting it at cleanup removes whatever a test left in it.
    std::unique_ptr<QTemporaryDir> reports;

    // The window is owned by app, so cleanup deletes it. It is shown at once because the report
    // tests need the browser to load pages.
    TChiForm* NewWindow() {
        auto* w = new TChiForm(app.get());
        w->Show();
        return w;
    }
    // The expected report is built with the same two paths the frame hands out, watermark first,
    // then the small logo.
    core::ReportLogos Logos() const { return {frame->watermark, frame->small}; }

private slots:
    // This runs once for all tests: one application object is shared, and its title is the caption
    // expected on the integer-conversion error boxes further down.
    void initTestCase() {
        app = std::make_unique<TApplication>();
        app->Title = "Ovanta";
        rbtest::copyShippedData();
    }
    void init() {
        dialogs = std::make_unique<rbtest::ScriptedDialogs>();
        watchdog = std::make_unique<rbtest::ModalWatchdog>();
        reports = std::make_unique<QTemporaryDir>();
        // If the temporary folder could not be made, every report path below would be meaningless,
        // so the test stops here.
        QVERIFY(reports->isValid());
        frame = std::make_unique<LogoFrame>();
        frame->reportFolder = reports->path();
        // Both logo names contain characters that have meaning in HTML. They sit in the current
        // directory, where the shipped data was copied.
        frame->watermark = QDir::current().filePath("logo & big.bmp");
        frame->small = QDir::current().filePath("small\"logo.bmp");
        // The scope is made last, once the frame's folder and logo paths are set, so a window
        // built in the test sees them all.
        scope = std::make_unique<rbtest::FrameScope>(frame.get());
    }
    // Dialogs and the watchdog are checked while the windows still exist. The windows are then
    // deleted before the scope and the frame, so no window outlives the frame it was built
    // against.
    void cleanup() {
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        QVERIFY2(watchdog->caught.isEmpty(), qPrintable(watchdog->caught.join(", ")));
        while (app->ComponentCount() > 0) delete app->Components(app->ComponentCount() - 1);
        scope.reset();
        frame.reset();
        dialogs.reset();
        // The folder goes after the windows, and freedWindow_leavesNoReportFile shows that
        // deleting a window removes its own report file first.
        reports.reset();
        // The edition is reset so the next test starts from Roundabout whatever this one selected.
        core::setEdition(core::EditionId::Roundabout);
    }

    // The expected bytes come from the same report builder fed the window's own sheet. This checks
    // that the window wrote the builder's output to its file, not what the builder puts in.
    void newWindow_writesItsFirstReportIntoItsOwnFile() {
        TChiForm* w = NewWindow();
        // Each window's report is an .htm file directly inside the frame's report folder.
        QCOMPARE(QFileInfo(w->ReportFileName).absolutePath(), QDir(reports->path()).absolutePath());
        QVERIFY(w->ReportFileName.endsWith(".htm"));
        QCOMPARE(ReadAll(w->ReportFileName), core::AnalysisReportHtml(w->ToSheet(), Logos()).toUtf8());
        QVERIFY(WaitForLocation(w->WebBrowser1, FileUrl(w->ReportFileName)));
        QVERIFY(WaitForPageText(w->WebBrowser1, "Harnfeld Tavrin Ovanta"));
        // Writing the report is no change of the analysis.
        QCOMPARE(w->Tag, 0);
        // The fake frame has recorded no request to enable saving.
        QCOMPARE(frame->saveEnabled, 0);
    }

    void browser_fillsThePanelBelowTheSplitter() {
        TChiForm* w = NewWindow();
        QCOMPARE(w->WebBrowser1->Name, QString("WebBrowser1"));
        QCOMPARE(w->WebBrowser1->parentWidget(), static_cast<QWidget*>(w->panel_browser));
        // Two sizes, one wider than tall and one square, check that the browser follows each
        // resize and not only the first layout.
        for (const QSize size : {QSize(1016, 740), QSize(900, 900)}) {
            w->resize(size);
            // The browser's geometry follows a resize through events, so it is polled until it
            // equals the panel's contents rectangle.
            QVERIFY(QTest::qWaitFor(
                [&] { return w->WebBrowser1->geometry() == w->panel_browser->contentsRect(); }, rbtest::kEventWaitMs));
            QVERIFY(w->WebBrowser1->height() > 0);
        }
    }

    void afterCalculate_reportHoldsAllThreePages_data() {
        QTest::addColumn<core::EditionId>("ed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("resultsHeading");
        QTest::newRow("roundabout") << core::EditionId::Roundabout << "Harnfeld Tavrin Ovanta" << "交織路段分析結果";
        QTest::newRow("velmore") << core::EditionId::Velmore << "Harnfeld Tavrin Harnfeld-Ovanta"
                                 << "Results of Weaving Segment";
    }
    void afterCalculate_reportHoldsAllThreePages() {
        QFETCH(core::EditionId, ed);
        QFETCH(QString, title);
        QFETCH(QString, resultsHeading);
        // The edition is set before the window is built, because the window takes its texts from
        // it at construction.
        core::setEdition(ed);
        TChiForm* w = NewWindow();
        w->edt_anaman->SetText("Chen Analyst");
        w->edt_OD->SetText("東門圓環");
        // Clicking the calculate button runs the calculation with the default inputs and rewrites
        // the report.
        w->btn_end->Click();
        // The defaults give 4440 pcph in every section (checked by hand in
        // the calculation's tests).
        QCOMPARE(w->lab_secres[7][0]->Caption(), QString("4440"));
        const QByteArray expected = core::AnalysisReportHtml(w->ToSheet(), Logos()).toUtf8();
        QCOMPARE(ReadAll(w->ReportFileName), expected);
        // This guards the expectation itself: the builder must put the section result into the
        // report with its unit. A report that dropped the results would fail here, not only
        // compare equal to an equally empty file.
        QVERIFY(expected.contains("4440 pcph"));
        // Two page breaks split the report into the three pages the test is named for.
        QCOMPARE(expected.count("page-break-before"), 2);
        QVERIFY(WaitForLocation(w->WebBrowser1, FileUrl(w->ReportFileName)));
        // The test waits for the results heading, which only appears once that part of the page
        // has loaded. On failure, the page text is printed.
        QVERIFY2(WaitForPageText(w->WebBrowser1, resultsHeading), qPrintable(PageText(w->WebBrowser1)));
        const QString text = PageText(w->WebBrowser1);
        QVERIFY(text.contains(title));
        QVERIFY(text.contains("Chen Analyst"));
        // This is the comment on the check below it. A location typed in non-Latin script reaching
        // the page shows that the encoding holds from the edit through the file to the browser.
        QVERIFY(text.contains("東門圓環"));  // UTF-8 all the way to the page
        QVERIFY(text.contains("4440 pcph"));
        QVERIFY(text.contains(w->lab_los->Caption()));
    }

    void markupInATextShowsAsText() {
        TChiForm* w = NewWindow();
        const QString description = "<b>wide</b> & \"narrow\" <script>document.body.innerHTML='gone'</script>";
        w->edt_prodescript->SetText(description);
        w->panel_title->SetCaption("A < B > C");
        w->WriteReport();
        const QByteArray file = ReadAll(w->ReportFileName);
        // The file holds the markup characters as entities, so the browser shows them instead of
        // parsing them.
        QVERIFY(file.contains("&lt;b&gt;wide&lt;/b&gt; &amp; &quot;narrow&quot;"));
        QVERIFY(!file.contains("<script>"));
        // The page shows the description exactly as typed. Had the script run, it would have
        // replaced the body, and the text would not be found.
        QVERIFY2(WaitForPageText(w->WebBrowser1, description), qPrintable(PageText(w->WebBrowser1)));
        // The title appears framed by runs of dashes, with its angle brackets shown as plain
        // characters.
        QVERIFY(PageText(w->WebBrowser1).contains("----------------A < B > C----------------"));
    }

    void nonNumberLegCount_keepsTheHeadOfTheReport_noNavigation() {
        TChiForm* w = NewWindow();
        // The first report must finish loading before the watch starts, so a late load of it
        // cannot be taken for a new navigation.
        QVERIFY(WaitForPageText(w->WebBrowser1, "Harnfeld Tavrin Ovanta"));
        w->edt_icnum->SetText("x");
        // This records any navigation of the browser from here on.
        rbtest::LoadWatch loads(w->WebBrowser1);
        QVERIFY(loads.Begin());
        // The leg-count text fails to convert, and a stop box with the application title as
        // caption reports it.
        dialogs->expectMessage("Ovanta", "'x' is not a valid integer value.", MB_OK | MB_ICONSTOP, IDOK);
        // The failed conversion leaves WriteReport without returning, as nonNumberLegCountOnSave
        // shows with its flag. SafeCall contains that exit so the test can go on.
        SafeCall([&] { w->WriteReport(); });
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        // The expected head is the full report for a valid count of 4, cut after the opening line
        // of the first centred table following the geometry heading.
        const QString file = QString::fromUtf8(ReadAll(w->ReportFileName));
        // Through the first line of the section table, and nothing after it.
        const QString full = core::AnalysisReportHtml([&] {
            core::AnalysisSheet s = w->ToSheet();
            s.icnum = "4";
            return s;
        }(), Logos());
        // The searches run in order: first the heading, then the first centred table after it,
        // then the newline that ends that table's opening line. The +1 starts the table search
        // just past the heading's position.
        const int firstLineEnd = full.indexOf('\n', full.indexOf("<table align=\"center\"", full.indexOf("幾何設計")
                                                                                      + 1));
        // The head shows the leg-count box as it is.
        QString head = full.left(firstLineEnd + 1);
        // Exactly one cell may show the count, or the replace below could change the wrong cell or
        // none at all.
        QCOMPARE(head.count("<td width=250>4</td>"), 1);
        // Swapping in the raw text gives what the window wrote: its head shows the leg-count box
        // as it was typed.
        head.replace("<td width=250>4</td>", "<td width=250>x</td>");
        QCOMPARE(file, head);
        // The partial file stops right after the opening tag of that table, including its newline.
        QVERIFY(file.endsWith("<table align=\"center\" border=\"2\" cellspacing=1 cellpadding=4>\n"));
        const QString mark = QDir(reports->path()).filePath("mark.htm");
        rbtest::writeBytes(mark, "<html><body>mark</body></html>");
        // A page navigated to afterwards must be the first load the watch sees. This shows the
        // failed report write did not send the browser anywhere.
        QVERIFY(loads.NothingBefore([&] { w->WebBrowser1->Navigate(mark); }, FileUrl(mark)));
    }

    void reportFileThatCannotBeWritten_noMessage_stillNavigates() {
        TChiForm* w = NewWindow();
        // The file sits in a subfolder that does not exist, so opening it for writing fails.
        const QString gone = QDir(reports->path()).filePath("removed/9.htm");
        w->ReportFileName = gone;
        w->WriteReport();  // no dialog scripted: none may come
        QVERIFY(!QFileInfo::exists(gone));
        // Even though nothing was written, the browser is still sent to the report's URL.
        QVERIFY(WaitForLocation(w->WebBrowser1, FileUrl(gone)));
        w->ReportFileName.clear();  // nothing of its own to delete
    }

    void reportFolderMissingAtCreation_windowStillComes() {
        frame->reportFolder = QDir(reports->path()).filePath("not there");
        TChiForm* w = NewWindow();
        // The name is still chosen inside the configured folder, although that folder is missing.
        QVERIFY(w->ReportFileName.startsWith(frame->reportFolder + '/'));
        QVERIFY(!QFileInfo::exists(w->ReportFileName));
        // The calculate button stays enabled, so the window is usable without a report file.
        QVERIFY(w->btn_end->Enabled());
        // Once the folder is back the next report lands in it.
        QVERIFY(QDir().mkpath(frame->reportFolder));
        w->WriteReport();
        // Once the folder exists again, WriteReport writes the full report under the same name
        // chosen at creation.
        QCOMPARE(ReadAll(w->ReportFileName), core::AnalysisReportHtml(w->ToSheet(), Logos()).toUtf8());
    }

    void plantedInPlaceOfTheReport_replacedNeitherFollowedNorWaitedOn_data() {
        QTest::addColumn<core::EditionId>("ed");
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("title");
        // One expected page title per edition.
        const QString r = "Harnfeld Tavrin Ovanta", v = "Harnfeld Tavrin Harnfeld-Ovanta";
        QTest::newRow("link to a file elsewhere") << core::EditionId::Roundabout << false << r;
        QTest::newRow("fifo") << core::EditionId::Roundabout << true << r;
        QTest::newRow("velmore, link to a file elsewhere") << core::EditionId::Velmore << false << v;
        QTest::newRow("velmore, fifo") << core::EditionId::Velmore << true << v;
    }
    void plantedInPlaceOfTheReport_replacedNeitherFollowedNorWaitedOn() {
        QFETCH(core::EditionId, ed);
        QFETCH(bool, fifo);
        QFETCH(QString, title);
        core::setEdition(ed);
        TChiForm* w = NewWindow();
        w->activateWindow();
        // The window must be active so the focus change and key presses below reach the analyst
        // edit.
        QVERIFY(QTest::qWaitForWindowActive(w, rbtest::kEventWaitMs));
        QVERIFY(WaitForPageText(w->WebBrowser1, title));
        const QString report = w->ReportFileName;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("notes.txt");
        rbtest::writeBytes(target, "someone's notes");
        // The lambda puts either a FIFO or a symbolic link to target at the report's own path. It
        // is used twice: before the rewrite and before the close.
        auto plant = [&] { return fifo ? rbtest::MakeFifo(report) : rbtest::MakeLink(target, report); };
        QVERIFY(plant());

        // A new analyst, confirmed with Enter, rewrites the report.
        w->edt_anaman->setFocus(Qt::MouseFocusReason);
        // Focus arrives through events, so it is polled.
        QTRY_VERIFY_WITH_TIMEOUT(w->edt_anaman->hasFocus(), rbtest::kEventWaitMs);
        QTest::keyClicks(w->edt_anaman, "Wu Planted");
        {
            // While Return is handled, the rescue watches the FIFO for a writer blocked on it.
            // rescued() then tells whether the window wrote into the FIFO.
            rbtest::FifoRescue rescue(report, rbtest::FifoRescue::BlockedWriting);
            QTest::keyClick(w->edt_anaman, Qt::Key_Return);
            // The rescue is stopped before its result is read.
            rescue.stop();
            QVERIFY2(!rescue.rescued(), "the report was written into the FIFO");
        }
        // The file a link pointed to keeps its contents, so the write did not go through the link.
        QCOMPARE(ReadAll(target), QByteArray("someone's notes"));
        const QFileInfo written(report);
        // The report's path now holds a regular file, so the planted entry was replaced instead of
        // written through.
        QVERIFY(written.isFile() && !written.isSymLink());
        QCOMPARE(ReadAll(report), core::AnalysisReportHtml(w->ToSheet(), Logos()).toUtf8());
        // Nothing else is left in the folder.
        QCOMPARE(QDir(reports->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{written.fileName()});
        // The page shows the new analyst, so the browser loaded the rewritten file.
        QVERIFY2(WaitForPageText(w->WebBrowser1, "Wu Planted"), qPrintable(PageText(w->WebBrowser1)));

        // The close request deletes what stands under the report's name: the
        // link or FIFO itself, never the file a link points to.
        QVERIFY(plant());
        // The box that Close raises is scripted to be answered with IDNO.
        dialogs->expectMessage("Harnfeld ROUNDABOUT", QString(), IDNO);
        w->Close();
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        // exists() follows links, so a link left behind whose target was gone would pass it. The
        // isSymLink check catches that case.
        QVERIFY(!QFileInfo::exists(report) && !QFileInfo(report).isSymLink());
        QCOMPARE(ReadAll(target), QByteArray("someone's notes"));
    }

    void twoWindowsInOneSecond_getTwoFiles_andNeitherTakesAnothersFile() {
        // Names already taken for this second and the next few (an earlier
        // window, or a time whose digits run together alike).
        const QTime now = QTime::currentTime();
        QStringList taken;
        // Four names, for this second and the next three, are taken before either window is built.
        // A window created in that span must step past all of them.
        for (int k = 0; k < 4; ++k) {
            const QString path = QDir(reports->path()).filePath(core::ReportBaseName(now.addSecs(k)));
            rbtest::writeBytes(path, "someone else's report");
            taken << path;
        }
        TChiForm* a = NewWindow();
        TChiForm* b = NewWindow();
        // Two windows made back to back get different names, neither one among those already
        // taken.
        QVERIFY(a->ReportFileName != b->ReportFileName);
        QVERIFY(!taken.contains(a->ReportFileName));
        QVERIFY(!taken.contains(b->ReportFileName));
        // No taken file was overwritten by either window.
        for (const QString& path : taken) QCOMPARE(ReadAll(path), QByteArray("someone else's report"));
        // Freeing one window leaves the other's report in place.
        const QString bFile = b->ReportFileName;
        const QByteArray bReport = ReadAll(bFile);
        delete a;
        // Deleting a removes only a's own report. b's file keeps its bytes, and the other files
        // remain.
        QCOMPARE(ReadAll(bFile), bReport);
        for (const QString& path : taken) QVERIFY(QFileInfo::exists(path));
    }

    void freedWindow_leavesNoReportFile() {
        TChiForm* w = NewWindow();
        const QString file = w->ReportFileName;
        QVERIFY(QFileInfo::exists(file));
        delete w;
        QVERIFY(!QFileInfo::exists(file));
        // No file of any kind stays in the report folder.
        QCOMPARE(QDir(reports->path()).entryList(QDir::Files), QStringList());
    }

    void freedWindow_reportFileAlreadyGone_isNoError() {
        TChiForm* w = NewWindow();
        // The report file is removed before the window is freed, so the removal at deletion finds
        // nothing.
        w->DeleteReportFile();
        QVERIFY(!QFileInfo::exists(w->ReportFileName));
        // No dialog is scripted, so an error box raised while deleting the window would fail at
        // cleanup.
        delete w;
    }

    // The rows cover leg counts 3, 4 and 7, both median settings and both editions. 3 and 7 are
    // the ends of the up-down's range.
    void savedProject_readsBackIntoAnotherWindow_data() {
        QTest::addColumn<core::EditionId>("ed");
        QTest::addColumn<int>("legs");
        QTest::addColumn<bool>("median");
        QTest::newRow("roundabout 4 median") << core::EditionId::Roundabout << 4 << true;
        QTest::newRow("roundabout 7 no median") << core::EditionId::Roundabout << 7 << false;
        QTest::newRow("velmore 3 median") << core::EditionId::Velmore << 3 << true;
        QTest::newRow("velmore 7 median") << core::EditionId::Velmore << 7 << true;
    }
    void savedProject_readsBackIntoAnotherWindow() {
        QFETCH(core::EditionId, ed);
        QFETCH(int, legs);
        QFETCH(bool, median);
        core::setEdition(ed);
        TChiForm* a = NewWindow();
        FillDistinctTexts(a, legs, median);
        const core::AnalysisSheet before = a->ToSheet();
        const QString file = QDir(reports->path()).filePath("ring road.ROF");
        // WriteProjectFile returns true when the save succeeds.
        QVERIFY(a->WriteProjectFile(file));
        // The file's line count is fixed by the leg count and the edition, and
        // core::ProjectFileLineCount gives the expected number.
        QCOMPARE(core::ProjectFileLineCount(legs, ed), int(ReadAll(file).count('\n')));

        // The writer changes nothing in the window.
        const core::AnalysisSheet after = a->ToSheet();
        QCOMPARE(after.prodescript, before.prodescript);
        QCOMPARE(after.flow, before.flow);
        QCOMPARE(a->Tag, 0);
        // The write leaves the edit's Modified flag as it was.
        QVERIFY(!a->edt_anaman->Modified());

        core::ProjectValues values;
        QVERIFY(core::ReadProjectValues(file, values));
        // Every value the reader expects is present in the file.
        QVERIFY(values.complete());
        TChiForm* b = NewWindow();
        // b's own sheet is the starting point, and FillSheet fills it from the values read.
        core::AnalysisSheet sheet = b->ToSheet();
        core::FillSheet(values, sheet);
        b->FromSheet(sheet);
        // b is arranged with the same count and median as a, so the same cells are visible in both
        // windows before the comparison.
        b->ArrangeDataControls(legs, median);
        // Both sheets are taken after arranging, so each is compared in the state its window
        // shows.
        const core::AnalysisSheet x = a->ToSheet(), y = b->ToSheet();
        QCOMPARE(y.title, x.title);
        QCOMPARE(y.anaman, x.anaman);
        QCOMPARE(y.compan, x.compan);
        QCOMPARE(y.date, x.date);
        QCOMPARE(y.anatime, x.anatime);
        QCOMPARE(y.FD, x.FD);
        QCOMPARE(y.OD, x.OD);
        QCOMPARE(y.jurisdict, x.jurisdict);
        QCOMPARE(y.anayear, x.anayear);
        QCOMPARE(y.prodescript, x.prodescript);
        QCOMPARE(y.icnum, x.icnum);
        QCOMPARE(y.median, x.median);
        QCOMPARE(y.position, x.position);
        QCOMPARE(y.positionText, x.positionText);
        QCOMPARE(y.fp, x.fp);
        // Only columns below legs were filled, so only those are compared.
        for (int c = 0; c < legs; ++c) {
            QCOMPARE(y.secname[c], x.secname[c]);
            QCOMPARE(y.lane[c], x.lane[c]);
            QCOMPARE(y.width[c], x.width[c]);
            QCOMPARE(y.fw[c], x.fw[c]);
            QCOMPARE(y.grade[c], x.grade[c]);
            // velmore files do not store the fg labels.
            if (ed == core::EditionId::Roundabout) QCOMPARE(y.fg[c], x.fg[c]);
            QCOMPARE(y.phf[c], x.phf[c]);
            QCOMPARE(y.ped[c], x.ped[c]);
            QCOMPARE(y.legq[c], x.legq[c]);
            // There are two flow rows per leg, as in FillDistinctTexts.
            for (int R = 0; R < 2 * legs; ++R) {
                QCOMPARE(y.flow[R][c], x.flow[R][c]);
                QCOMPARE(y.flowq[R][c], x.flowq[R][c]);
            }
            // Rows 2, 3 and 5 on are compared, the same rows FillDistinctTexts filled.
            for (int r = 2; r < core::ResultRows; ++r)
                if (r != 4) QCOMPARE(y.secres[r][c], x.secres[r][c]);
        }
        QCOMPARE(y.cap, x.cap);
        QCOMPARE(y.vc, x.vc);
        QCOMPARE(y.los, x.los);
    }

    // The rows cover three kinds of failure: a missing folder, a leg count outside 3 to 7 over an
    // existing file, and a folder standing where the file should go. message is a fragment the box
    // text must contain.
    void failedSave_errorBox_oldFileUntouched_data() {
        QTest::addColumn<QString>("target");  // relative to the reports folder
        QTest::addColumn<QString>("legCount");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing folder") << "no such folder/a.ROF" << "4" << "檔案無法儲存";
        QTest::newRow("leg count 9 over an old file") << "old.ROF" << "9" << "路口數「9」不在3~7之間";
        QTest::newRow("leg count 2 over an old file") << "old.ROF" << "2" << "路口數「2」不在3~7之間";
        QTest::newRow("a folder in the way") << "folder.ROF" << "4" << "檔案無法儲存";
    }
    void failedSave_errorBox_oldFileUntouched() {
        QFETCH(QString, target);
        QFETCH(QString, legCount);
        QFETCH(QString, message);
        const QDir dir(reports->path());
        // The old file ends in CR LF, so a rewrite would be caught even if its text looked the
        // same.
        const QByteArray old = "an earlier save\r\n";
        rbtest::writeBytes(dir.filePath("old.ROF"), old);
        // A folder named like a project file blocks that name.
        QVERIFY(dir.mkpath("folder.ROF"));
        TChiForm* w = NewWindow();
        w->edt_icnum->SetText(legCount);
        // This sheet is kept so that the leg-count text can be checked at the end.
        const core::AnalysisSheet before = w->ToSheet();
        bool beepedFirst = false;
        QString shown;
        // The error box is scripted with a handler. When the box appears, the handler records
        // whether exactly one hand-icon beep has already sounded and what text the box shows.
        dialogs->expect({DialogKind::Message, "錯誤訊息視窗", QString(), MB_OK | MB_ICONHAND, true, {},
                         [&](const DialogRequest& r) {
                             beepedFirst = dialogs->beeps == QList<unsigned>{MB_ICONHAND};
                             shown = r.text;
                             return DialogAnswer{IDOK, {}, 1};
                         }, {}});
        // The failed save returns false.
        QVERIFY(!w->WriteProjectFile(dir.filePath(target)));
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        QVERIFY(beepedFirst);
        QVERIFY2(shown.contains(message), qPrintable(shown));
        // The old file keeps its bytes, line ends included.
        QCOMPARE(ReadAll(dir.filePath("old.ROF")), old);
        QVERIFY(QFileInfo(dir.filePath("folder.ROF")).isDir());
        // The writer does not create the missing folder.
        QVERIFY(!QFileInfo::exists(dir.filePath("no such folder")));
        // Nothing half-written is left beside the old file.
        QCOMPARE(dir.entryList(QDir::Files).filter(".ROF"), QStringList{"old.ROF"});
        // A failed save leaves the leg-count text as it was.
        QCOMPARE(w->ToSheet().icnum, before.icnum);
    }

    void velmoreFailedSave_englishCaption() {
        core::setEdition(core::EditionId::Velmore);
        TChiForm* w = NewWindow();
        // The error box caption comes from the edition; the text is left unchecked.
        dialogs->expectMessage("ERROR", QString(), MB_OK | MB_ICONHAND, IDOK);
        QVERIFY(!w->WriteProjectFile(QDir(reports->path()).filePath("missing/a.ROF")));
    }

    void nonNumberLegCountOnSave_conversionErrorBeforeTheFile() {
        const QString file = QDir(reports->path()).filePath("old.ROF");
        rbtest::writeBytes(file, "an earlier save\n");
        TChiForm* w = NewWindow();
        // An empty leg-count text cannot be converted to an integer.
        w->edt_icnum->SetText("");
        // The message quotes the empty text as ''.
        dialogs->expectMessage("Ovanta", "'' is not a valid integer value.", MB_OK | MB_ICONSTOP, IDOK);
        bool returned = false;
        SafeCall([&] {
            w->WriteProjectFile(file);
            returned = true;
        });
        // The conversion leaves WriteProjectFile without returning, so the flag stays unset.
        QVERIFY(!returned);
        // No beep sounds: the conversion error comes before the save's error box, which beeps
        // first as the previous test shows.
        QVERIFY(dialogs->beeps.isEmpty());
        // The file is never opened for writing, so its old bytes stay.
        QCOMPARE(ReadAll(file), QByteArray("an earlier save\n"));
    }
};

RB_GUI_TEST_MAIN(TestAnalysisReport)
#include "test_analysis_report.moc"
