/*
 * Tests for the web browser control, a QWebEngineView subclass. They cover NavigationUrl turning
 * typed text into URLs and PrepareWebEngine's environment setup. They also cover loading local
 * files and folder listings, history, refresh and home, and ExecWB's save, preview and print
 * commands, which go through the scripted dialog service. init gives each test a fresh
 * ScriptedDialogs, a ModalWatchdog, and a shown form holding a 400×300 browser. cleanup fails the
 * test if a dialog expectation was unmet or the watchdog caught a dialog, then frees the form and
 * the browser with it. Page loads are awaited through the loadFinished signal.
 */
#include "support/page_text.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/form.h"
#include "vcl/webbrowser.h"

#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEngineProfile>
#include <memory>
#include <unistd.h>

using namespace vcl;

class TestVclWebBrowser : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;
    // Any dialog names it records in caught fail the test in cleanup.
    std::unique_ptr<rbtest::ModalWatchdog> watchdog;
    TForm* form = nullptr;
    TWebBrowser* web = nullptr;

    // QFile's WriteOnly truncates, so the refresh test can overwrite a file with new content; the
    // file closes when it leaves scope.
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    bool navigateAndWait(const QString& target) {
        // The spy is made before Navigate so the signal cannot be missed. The result is false on a
        // timeout or when loadFinished reports failure.
        QSignalSpy done(web, &QWebEngineView::loadFinished);
        web->Navigate(target);
        return done.wait(rbtest::kEventWaitMs) && done.first().first().toBool();
    }
    QString pageText() { return rbtest::PageText(web); }

private slots:
    void initTestCase() { app = std::make_unique<TApplication>(); }
    void init() {
        dialogs = std::make_unique<rbtest::ScriptedDialogs>();
        watchdog = std::make_unique<rbtest::ModalWatchdog>();
        form = new TForm(app.get());
        web = new TWebBrowser(form);
        web->SetParent(form);
        web->SetBounds(0, 0, 400, 300);
        form->resize(400, 300);
        form->Show();
    }
    void cleanup() {
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        QVERIFY2(watchdog->caught.isEmpty(), qPrintable(watchdog->caught.join(", ")));
        delete form;
        form = nullptr;
        dialogs.reset();
    }

    void navigationUrl_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("url");
        QTest::newRow("bare host") << "www.example.org" << "http://www.example.org";
        QTest::newRow("host and path") << "example.org/a b" << "http://example.org/a%20b";
        QTest::newRow("https kept") << "https://example.org/" << "https://example.org/";
        QTest::newRow("file address kept") << "file:///tmp/x.htm" << "file:///tmp/x.htm";
        QTest::newRow("local file path") << "/tmp/x y.htm" << "file:///tmp/x%20y.htm";
        QTest::newRow("root folder") << "/" << "file:///";
        // Blanks around the text are trimmed before it is read.
        QTest::newRow("blanks around") << "  example.org  " << "http://example.org";
        QTest::newRow("host with port") << "example.org:8080/x" << "http://example.org:8080/x";
        QTest::newRow("localhost with port") << "localhost:8080" << "http://localhost:8080";
    }
    void navigationUrl() {
        QFETCH(QString, typed);
        QFETCH(QString, url);
        QCOMPARE(NavigationUrl(typed).toString(QUrl::FullyEncoded), url);
    }
    void navigationUrl_folderGetsTrailingSlash() {
        QDir().mkpath(rbtest::workDir() + "/sub");
        QCOMPARE(NavigationUrl(rbtest::workDir() + "/sub").toString(),
                 QUrl::fromLocalFile(rbtest::workDir() + "/sub/").toString());
        // Text made only of blanks gives an empty URL.
        QVERIFY(NavigationUrl("   ").isEmpty());
        // the drive that new browser windows open on stands for the home folder
        const QString home = QUrl::fromLocalFile(QDir::homePath() + "/").toString();
        // "C:\\" and "c:" both lead to the home folder with a trailing slash.
        QCOMPARE(NavigationUrl("C:\\").toString(), home);
        QCOMPARE(NavigationUrl("c:").toString(), home);
    }
    void prepareWebEngine_turnsTheSandboxOffOnlyAsRoot() {
        const QByteArray saved = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        PrepareWebEngine();
        // After two calls, --no-sandbox is added only for an effective user of root, and only
        // once. Flags set earlier are kept.
        PrepareWebEngine();  // twice: the flag still appears once
        const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", saved);
        QCOMPARE(flags, geteuid() == 0 ? QByteArray("--disable-gpu --no-sandbox") : QByteArray("--disable-gpu"));
        // The same call also sets the shared OpenGL contexts attribute.
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    }

    void navigate_loadsLocalFileAsUtf8() {
        const QString path = rbtest::workDir() + "/page.htm";
        // No charset declared: the default text encoding decides.
        writeFile(path, QString("<html><head><title>報表 Report</title></head>"
                                "<body><p>圓環 容量 Ä</p></body></html>").toUtf8());
        QVERIFY(navigateAndWait(path));
        // LocationURL is the fully encoded file URL of the page.
        QCOMPARE(web->LocationURL(), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
        // LocationName comes from the page title.
        QCOMPARE(web->LocationName(), QString("報表 Report"));
        QVERIFY(pageText().contains(QString("圓環 容量 Ä")));
        // Busy is false once the load has finished.
        QVERIFY(!web->Busy());
    }
    void navigate_folderShowsListing_andHistoryWalks() {
        const QString dir = rbtest::workDir() + "/listing";
        QDir().mkpath(dir + "/inner");
        writeFile(dir + "/case one.ROF", "x");
        const QString page = rbtest::workDir() + "/other.htm";
        writeFile(page, "<html><head><title>Other</title></head><body>other</body></html>");

        QVERIFY(navigateAndWait(dir));
        // A folder shows as a listing at its URL with a trailing slash.
        QCOMPARE(web->LocationURL(), QUrl::fromLocalFile(dir + "/").toString(QUrl::FullyEncoded));
        const QString text = pageText();
        // The listing names files as they are, and subfolders with a trailing slash.
        QVERIFY2(text.contains("case one.ROF") && text.contains("inner/"), qPrintable(text));

        QVERIFY(navigateAndWait(page));
        // The spy is made before GoBack so the load it starts is caught.
        QSignalSpy back(web, &QWebEngineView::loadFinished);
        web->GoBack();
        QVERIFY(back.wait(rbtest::kEventWaitMs));
        QTRY_COMPARE_WITH_TIMEOUT(web->LocationURL(), QUrl::fromLocalFile(dir + "/").toString(QUrl::FullyEncoded),
                                  rbtest::kEventWaitMs);
        QSignalSpy fwd(web, &QWebEngineView::loadFinished);
        web->GoForward();
        QVERIFY(fwd.wait(rbtest::kEventWaitMs));
        QCOMPARE(web->LocationURL(), QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded));
    }
    void listing_linkToASubFolderShowsItsListing() {
        const QString dir = rbtest::workDir() + "/walk";
        QDir().mkpath(dir + "/deeper");
        writeFile(dir + "/deeper/inside.ROF", "x");
        QVERIFY(navigateAndWait(dir));
        // Clicks the listing's relative link to the subfolder through the page itself.
        web->page()->runJavaScript("document.querySelector('a[href=\"deeper/\"]').click();");
        QTRY_COMPARE_WITH_TIMEOUT(web->LocationURL(),
                                  QUrl::fromLocalFile(dir + "/deeper/").toString(QUrl::FullyEncoded),
                                  rbtest::kEventWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(pageText().contains("inside.ROF"), rbtest::kEventWaitMs);
    }
    void refresh_showsTheFileAsItIsNow() {
        const QString path = rbtest::workDir() + "/report.htm";
        writeFile(path, "<html><body>first state</body></html>");
        QVERIFY(navigateAndWait(path));
        // The file changes on disk after it was loaded; Refresh must show the new content.
        writeFile(path, "<html><body>second state</body></html>");
        QSignalSpy done(web, &QWebEngineView::loadFinished);
        web->Refresh();
        QVERIFY(done.wait(rbtest::kEventWaitMs));
        QVERIFY(pageText().contains("second state"));
    }
    void refresh_listsTheFolderAnew_withoutAHistoryStep() {
        const QString first = rbtest::workDir() + "/before.htm";
        writeFile(first, "<html><head><title>Before</title></head><body>before</body></html>");
        const QString dir = rbtest::workDir() + "/grows";
        QDir().mkpath(dir);
        QVERIFY(navigateAndWait(first));
        QVERIFY(navigateAndWait(dir));
        QVERIFY(!pageText().contains("late.ROF"));
        writeFile(dir + "/late.ROF", "x");
        // Refreshing a listing reads the folder again.
        web->Refresh();
        QTRY_VERIFY_WITH_TIMEOUT(pageText().contains("late.ROF"), rbtest::kEventWaitMs);
        QCOMPARE(web->LocationURL(), QUrl::fromLocalFile(dir + "/").toString(QUrl::FullyEncoded));
        QSignalSpy back(web, &QWebEngineView::loadFinished);
        // Going back lands on before.htm, so the refresh added no history step of its own.
        web->GoBack();
        QVERIFY(back.wait(rbtest::kEventWaitMs));
        QCOMPARE(web->LocationURL(), QUrl::fromLocalFile(first).toString(QUrl::FullyEncoded));
    }
    void goHome_listsTheHomeFolder() {
        QSignalSpy done(web, &QWebEngineView::loadFinished);
        // GoHome shows a listing of the home folder.
        web->GoHome();
        QVERIFY(done.wait(rbtest::kEventWaitMs));
        QCOMPARE(web->LocationURL(), QUrl::fromLocalFile(QDir::homePath() + "/").toString(QUrl::FullyEncoded));
    }
    void execWB_saveAs_savesThePageWhereTheDialogSays() {
        const QString path = rbtest::workDir() + "/tosave.htm";
        writeFile(path, "<html><head><title>Saved</title></head><body>keep me</body></html>");
        QVERIFY(navigateAndWait(path));
        const QString target = rbtest::workDir() + "/copy.htm";
        // The save dialog is scripted to answer with target as the chosen path.
        dialogs->expectFile(DialogKind::SavePage, target);
        web->ExecWB(OLECMDID_SAVEAS, OLECMDEXECOPT_PROMPTUSER);
        // The suggested file name is the page title plus .htm: "Saved" gives "Saved.htm".
        QCOMPARE(dialogs->seen.last().text, QString("Saved.htm"));
        // The test polls until the copy exists and is not empty.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target) && QFileInfo(target).size() > 0, rbtest::kEventWaitMs);
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("keep me"));
    }
    void execWB_saveAsCancelled_writesNothing() {
        const QString path = rbtest::workDir() + "/cancel.htm";
        writeFile(path, "<html><head><title>Cancel</title></head><body>x</body></html>");
        QVERIFY(navigateAndWait(path));
        // A list of the folder's files before the save, for comparison at the end.
        QStringList files = QDir(rbtest::workDir()).entryList(QDir::Files);
        // Counts each save that reaches the browser profile.
        QSignalSpy saves(web->page()->profile(), &QWebEngineProfile::downloadRequested);
        // This dialog is answered with IDCANCEL.
        dialogs->expectFile(DialogKind::SavePage, rbtest::workDir() + "/never.htm", IDCANCEL);
        web->ExecWB(OLECMDID_SAVEAS, OLECMDEXECOPT_PROMPTUSER);
        // Saves reach the profile in order: once a later save has been
        // written, one started by the cancelled dialog would have come first.
        const QString later = rbtest::workDir() + "/later.htm";
        dialogs->expectFile(DialogKind::SavePage, later);
        web->ExecWB(OLECMDID_SAVEAS, OLECMDEXECOPT_PROMPTUSER);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(later) && QFileInfo(later).size() > 0, rbtest::kEventWaitMs);
        // Only the later save reached the profile.
        QCOMPARE(saves.count(), 1);
        files << "later.htm";
        files.sort();
        // The folder gained later.htm and nothing else.
        QCOMPARE(QDir(rbtest::workDir()).entryList(QDir::Files), files);
    }
    void execWB_previewAndPrint_goThroughTheDialogService() {
        // Queued in the order the ExecWB calls below follow: the preview answered with IDOK, then
        // the print dialog answered with IDCANCEL.
        dialogs->expect({DialogKind::PrintPreview, {}, {}, 0, false, {IDOK, {}, 1}, {}, {}});
        dialogs->expect({DialogKind::Print, {}, {}, 0, false, {IDCANCEL, {}, 1}, {}, {}});
        // Even with DONTPROMPTUSER, the preview goes through the dialog service.
        web->ExecWB(OLECMDID_PRINTPREVIEW, OLECMDEXECOPT_DONTPROMPTUSER);
        web->ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER);
    }
    void printPreview_closedWhilePaintingTheFirstPage_stillEnds() {
        const QString path = rbtest::workDir() + "/preview.htm";
        writeFile(path, "<html><head><title>Preview</title></head><body><h1>Report</h1></body></html>");
        QVERIFY(navigateAndWait(path));
        bool sawDialog = false;
        int printedAtClose = -1;
        int result = -1;
        // Counts the pages the view reports as printed, read at the moment the dialog is closed.
        QSignalSpy printed(web, &QWebEngineView::printFinished);
        rbtest::ExpectedDialog d;
        d.kind = DialogKind::PrintPreview;
        // Runs in place of a scripted answer: it shows the real preview dialog and passes on that
        // dialog's answer.
        d.act = [&](const DialogRequest& req) {
            // The real dialog, closed the first moment the event loop runs
            // with it there: its first page is made while it is being shown,
            // before its own loop, so that moment falls inside the printing
            // of that page.
            QTimer look;
            // Each pass looks among the top-level windows for the preview dialog. It rejects the
            // dialog once, records how many prints had finished by then, and stops polling.
            connect(&look, &QTimer::timeout, [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* p = qobject_cast<QPrintPreviewDialog*>(w); p && !sawDialog) {
                        sawDialog = true;
                        printedAtClose = printed.count();
                        p->reject();
                    }
                if (sawDialog) look.stop();
            });
            // A zero interval fires on the first pass of the event loop while the dialog is up.
            look.start(0);
            const DialogAnswer a = req.showReal(req);
            result = a.result;
            return a;
        };
        dialogs->expect(d);
        QTimer stuck;  // a lost close leaves the dialog's loop running for ever
        stuck.setSingleShot(true);
        // Ends the whole run if ExecWB has not returned in time, instead of letting the dialog's
        // loop hang.
        connect(&stuck, &QTimer::timeout, [] { qFatal("the print preview never ended"); });
        stuck.start(rbtest::kEventWaitMs);
        web->ExecWB(OLECMDID_PRINTPREVIEW, OLECMDEXECOPT_DONTPROMPTUSER);
        // Stopped once ExecWB returns, so the fatal message fires only if it never does.
        stuck.stop();
        QVERIFY(sawDialog);
        // No print had finished when the dialog closed, so the close fell inside the printing of
        // the first page.
        QCOMPARE(printedAtClose, 0);
        // Rejecting the real dialog gives IDCANCEL.
        QCOMPARE(result, int(IDCANCEL));
    }
};

RB_GUI_TEST_MAIN(TestVclWebBrowser)
#include "test_vcl_webbrowser.moc"
