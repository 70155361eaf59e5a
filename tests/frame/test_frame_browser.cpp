// Browser windows in the frame: opening on the home folder (the stand-in for
// drive C:), the window count and the browser tool bar, the child commands
// without Preview, the address box and the navigation buttons, the shell's
// search, a page ending its load behind a newer window, and closing (alone,
// as the last child, with the frame).
#include "core/edition.h"
#include "frame/main_form.h"
#include "frame/webshow.h"
#include "support/load_watch.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/clipboard.h"
#include "vcl/display.h"
#include "vcl/shell.h"

#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QWebEngineHistory>
#include <memory>

using namespace frame;
using namespace vcl;

namespace {

// The address the control reports for a folder.
QString FolderAddress(const QString& folder) {
    return QUrl::fromLocalFile(QDir(folder).absolutePath() + '/').toString(QUrl::FullyEncoded);
}

}  // namespace

// Each test slot builds a fresh application and frame, with init setting them up and cleanup
// checking dialogs and the watchdog before tearing down, so no window, hook or edition choice
// carries from one test into the next.
class TestFrameBrowser : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    // Scripted dialog service; cleanup fails the test unless verify() passes, so an unexpected
    // dialog from any command fails that test.
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;
    // Modal watchdog; cleanup fails the test if its caught list holds anything.
    std::unique_ptr<rbtest::ModalWatchdog> watchdog;
    // QPointer clears itself when the form is destroyed, so the delete in cleanup becomes a delete
    // of null after a test has already closed and freed the frame.
    QPointer<TMainForm> frame;

    // Makes the frame the application's MainForm, gives it a fixed size and waits until it is
    // exposed, so later activation, focus and geometry checks act on a real window.
    void MakeFrame() {
        frame = new TMainForm(app.get());
        app->MainForm = frame;
        frame->resize(1000, 700);
        frame->Show();
        QVERIFY(QTest::qWaitForWindowExposed(frame, rbtest::kEventWaitMs));
    }
    // Goes through the View Browser handler as the menu does and returns the active child; the
    // result is null if that child is not a TWebshow.
    TWebshow* OpenBrowser() {
        frame->ViewBrowserClick(frame->ViewBrowser);
        return dynamic_cast<TWebshow*>(frame->ActiveMDIChild());
    }
    // True only if all seven browser controls are both visible and enabled; one control in a mixed
    // state makes this false.
    bool BrowserToolbarShown() const {
        for (TControl* c : std::initializer_list<TControl*>{frame->sbtn_ff, frame->sbtn_bb, frame->sbtn_stop,
                                                            frame->sbtn_refresh, frame->sbtn_uhome,
                                                            frame->sbtn_search, frame->cbo_url})
            if (!c->Visible() || !c->Enabled()) return false;
        return true;
    }
    // The exact opposite check: all seven must be invisible and disabled, so a half-shown bar
    // fails both this and BrowserToolbarShown.
    bool BrowserToolbarHidden() const {
        for (TControl* c : std::initializer_list<TControl*>{frame->sbtn_ff, frame->sbtn_bb, frame->sbtn_stop,
                                                            frame->sbtn_refresh, frame->sbtn_uhome,
                                                            frame->sbtn_search, frame->cbo_url})
            if (c->Visible() || c->Enabled()) return false;
        return true;
    }
    // A child that is no browser window; it puts the browser tool bar away
    // when it becomes active, as an analysis window does.
    TForm* OtherChild() {
        // A plain MDI child owned by the application, with no browser of its own.
        auto* child = new TForm(app.get(), fsMDIChild);
        child->SetCaption("ROUNDABOUT1");
        // Activation puts the browser tool bar away, which is what the activation test relies on
        // when it switches to this child.
        child->OnActivate = [this](TObject*) { frame->HideBrowserToolbar(); };
        // Closing takes one off the frame's CloseRefusals count and asks for the form to be freed,
        // matching what a closing browser window does in closingTwo.
        child->OnClose = [this](TObject*, TCloseAction& a) {
            --frame->CloseRefusals;
            a = caFree;
        };
        child->Show();
        return child;
    }
    // Creates the folder under the test work directory; mkpath also succeeds when the folder
    // already exists, so tests may reuse a name. Returns the plain path, not the address.
    static QString MakeFolder(const QString& name) {
        const QString path = QDir(rbtest::workDir()).filePath(name);
        QDir().mkpath(path);
        return path;
    }
    // Focuses the address box, clears its line edit and types the text as real key presses; Enter
    // is not pressed, so nothing is navigated yet.
    void TypeAddress(const QString& text) {
        frame->cbo_url->setFocus();
        frame->cbo_url->lineEdit()->clear();
        QTest::keyClicks(frame->cbo_url, text);
    }

private slots:
    // Each test starts in the Roundabout edition, with display hooks that report a 1024x768 screen
    // and accept every mode change.
    void init() {
        core::setEdition(core::EditionId::Roundabout);
        app = std::make_unique<TApplication>();
        dialogs = std::make_unique<rbtest::ScriptedDialogs>();
        watchdog = std::make_unique<rbtest::ModalWatchdog>();
        DisplayHooks hooks;
        hooks.currentMode = [] { return QSize(1024, 768); };
        hooks.changeMode = [](int, int) { return true; };
        SetDisplayHooks(hooks);
    }
    // The checks run before teardown so a failure names the dialogs or the watchdog; the frame
    // goes first, posted deferred deletes are flushed so freed children go before the application,
    // and the hooks are reset to empty for the next test.
    void cleanup() {
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        QVERIFY2(watchdog->caught.isEmpty(), qPrintable(watchdog->caught.join(", ")));
        delete frame;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
        dialogs.reset();
        watchdog.reset();
        SetDisplayHooks({});
        SetShellHooks({});
    }

    // Opens one browser window, then a second, checking the count, caption, maximised state, tool
    // bar and the address shown.
    void open_onTheHomeFolder_countsAndShowsTheToolbar() {
        MakeFrame();
        QCOMPARE(frame->WebWindowCount, 0);
        QVERIFY(BrowserToolbarHidden());
        TWebshow* w = OpenBrowser();
        QVERIFY(w);
        QCOMPARE(frame->WebWindowCount, 1);
        QCOMPARE(w->Caption(), QString("C:\\"));
        QVERIFY(w->SubWindow() && w->SubWindow()->isMaximized());
        QVERIFY(BrowserToolbarShown());
        // The control shows the home folder; the address box and status
        // panel 0 follow it.
        const QString home = FolderAddress(QDir::homePath());
        // The first load is asynchronous, so the location is polled until it reaches the home
        // folder's address.
        QTRY_COMPARE_WITH_TIMEOUT(w->CWebbrow->LocationURL(), home, rbtest::kEventWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(frame->cbo_url->Text(), home, rbtest::kEventWaitMs);
        // Once the address box has caught up, status panel 0 must already show the same address.
        QCOMPARE(frame->StatusLine->PanelText(0), home);
        // The caption stays "C:\" whatever the window shows.
        QCOMPARE(w->Caption(), QString("C:\\"));

        // A second open makes a new window instead of reusing the first one.
        TWebshow* second = OpenBrowser();
        QVERIFY(second && second != w);
        QCOMPARE(frame->WebWindowCount, 2);
        QCOMPARE(second->Caption(), QString("C:\\"));
    }

    // Two rows, so Paste is checked both with text on the clipboard and with an empty clipboard.
    void open_showsTheChildCommandsWithoutPreview_data() {
        QTest::addColumn<bool>("clipboardText");
        QTest::newRow("clipboard holds text") << true;
        QTest::newRow("clipboard empty") << false;
    }
    void open_showsTheChildCommandsWithoutPreview() {
        QFETCH(bool, clipboardText);
        // The clipboard is set before the frame and window exist, so its state is already in place
        // when the browser window brings up the child commands.
        if (clipboardText) Clipboard()->SetAsText("http://example.org");
        else QGuiApplication::clipboard()->clear();
        MakeFrame();
        // In this edition Preview starts hidden, before any child is open.
        QVERIFY(!frame->FilePreviewItem->Visible());
        OpenBrowser();
        for (TMenuItem* item : {frame->FileSaveItem, frame->FileSaveAsItem, frame->FileClose, frame->FilePrintItem,
                                frame->EditMenu, frame->WindowMenu})
            QVERIFY2(item->Enabled() && item->Visible(), qPrintable(item->Name));
        // Nothing to preview in a browser window: Preview is left as it was.
        QVERIFY(!frame->FilePreviewItem->Visible() && !frame->FilePreviewItem->Enabled());
        // Save, Print and the three window-arranging buttons come up enabled together with the
        // menu items.
        for (TSpeedButton* b : {frame->sbtn_save, frame->sbtn_print, frame->sbtn_title, frame->sbtn_caste,
                                frame->sbtn_arrange})
            QVERIFY2(b->Enabled(), qPrintable(b->Name));
        // With nothing typed or selected, Undo, Cut and Copy stay disabled in both the menu and
        // the tool bar.
        for (TMenuItem* item : {frame->EditUndoItem, frame->EditCutItem, frame->EditCopyItem})
            QVERIFY2(!item->Enabled(), qPrintable(item->Name));
        for (TSpeedButton* b : {frame->sbtn_undo, frame->sbtn_cut, frame->sbtn_copy})
            QVERIFY2(!b->Enabled(), qPrintable(b->Name));
        // Paste follows the clipboard: enabled only in the row that put text there.
        QCOMPARE(frame->EditPasteItem->Enabled(), clipboardText);
        QCOMPARE(frame->sbtn_paste->Enabled(), clipboardText);
    }

    // Both routes, the View menu item and the speed button, must open a window and add to
    // WebWindowCount.
    void viewMenuAndToolButton_openABrowserWindow() {
        MakeFrame();
        frame->ViewBrowser->Click();
        QCOMPARE(frame->WebWindowCount, 1);
        frame->sbtn_vbw->Click();
        QCOMPARE(frame->WebWindowCount, 2);
        QVERIFY(dynamic_cast<TWebshow*>(frame->ActiveMDIChild()));
    }

    // Two browser windows are closed one by one; the tool bar and child commands must stay until
    // the second one goes.
    void closingTwo_toolbarStaysUntilTheLastGoes() {
        MakeFrame();
        QPointer<TWebshow> a = OpenBrowser();
        QPointer<TWebshow> b = OpenBrowser();
        // Each browser close takes one off CloseRefusals, so starting from 2 the count reads 1
        // after the first close and 0 after the second.
        frame->CloseRefusals = 2;
        QVERIFY(b->Close());
        QCOMPARE(frame->WebWindowCount, 1);
        QCOMPARE(frame->CloseRefusals, 1);
        QVERIFY(BrowserToolbarShown());
        // Window a is still open, so the child commands stay visible.
        QVERIFY(frame->FileSaveItem->Visible());  // a child is still open
        QVERIFY(a->Close());
        QCOMPARE(frame->WebWindowCount, 0);
        QCOMPARE(frame->CloseRefusals, 0);
        QVERIFY(BrowserToolbarHidden());
        // Every close frees the window.
        QTRY_VERIFY_WITH_TIMEOUT(a.isNull() && b.isNull(), rbtest::kEventWaitMs);
    }

    // Runs the close with Preview both shown and hidden beforehand.
    void lastChildClosing_hidesChildCommandsButLeavesPreview_data() {
        QTest::addColumn<bool>("previewShown");
        QTest::newRow("Preview shown before") << true;
        QTest::newRow("Preview hidden before") << false;
    }
    void lastChildClosing_hidesChildCommandsButLeavesPreview() {
        QFETCH(bool, previewShown);
        MakeFrame();
        // Preview as an analysis window closed earlier may have left it.
        frame->FilePreviewItem->SetVisible(previewShown);
        // Enabled is set along with Visible so both can be compared after the close.
        frame->FilePreviewItem->SetEnabled(previewShown);
        TWebshow* w = OpenBrowser();
        // This is the only child, so its close is the last-child case.
        QVERIFY(w->Close());
        for (TMenuItem* item : {frame->FileSaveItem, frame->FileSaveAsItem, frame->FileClose, frame->FilePrintItem,
                                frame->EditMenu, frame->WindowMenu})
            QVERIFY2(!item->Enabled() && !item->Visible(), qPrintable(item->Name));
        for (TSpeedButton* b : {frame->sbtn_save, frame->sbtn_print, frame->sbtn_undo, frame->sbtn_cut,
                                frame->sbtn_copy, frame->sbtn_paste, frame->sbtn_title, frame->sbtn_caste,
                                frame->sbtn_arrange})
            QVERIFY2(!b->Enabled(), qPrintable(b->Name));
        // Whatever Preview was before the close, it is left that way.
        QCOMPARE(frame->FilePreviewItem->Visible(), previewShown);
        QCOMPARE(frame->FilePreviewItem->Enabled(), previewShown);
    }

    // Switches activation between a browser window and a non-browser child and checks that the
    // tool bar follows the active one.
    void activation_showsTheToolbar_otherChildHidesIt() {
        MakeFrame();
        // The other child opens first, so the bar is still hidden before any browser window
        // exists.
        TForm* other = OtherChild();
        QVERIFY(BrowserToolbarHidden());
        TWebshow* w = OpenBrowser();
        QVERIFY(BrowserToolbarShown());
        // Activating the other child runs its OnActivate, which hides the bar.
        frame->MdiArea()->setActiveSubWindow(other->SubWindow());
        QVERIFY(BrowserToolbarHidden());
        // Making the browser window active again brings the bar back.
        frame->MdiArea()->setActiveSubWindow(w->SubWindow());
        QVERIFY(BrowserToolbarShown());
        QCOMPARE(frame->WebWindowCount, 1);
        // Closing the browser window puts the bar away until another opens;
        // the other child keeps the child commands.
        QVERIFY(w->Close());
        QVERIFY(BrowserToolbarHidden());
        // The other child is still open, so Save stays visible after the browser window has
        // closed.
        QVERIFY(frame->FileSaveItem->Visible());
        frame->MdiArea()->setActiveSubWindow(other->SubWindow());
        QVERIFY(BrowserToolbarHidden());
        // A new browser window shows the bar again, even though the other child had hidden it.
        OpenBrowser();
        QVERIFY(BrowserToolbarShown());
    }

    // Types a folder path and presses Enter, checking the entries added to the address list and
    // the address the control ends on.
    void addressBox_enterNavigatesAndAddsTwoEntries() {
        MakeFrame();
        TWebshow* w = OpenBrowser();
        // Waits for the home load to finish before typing, so the later checks only see the
        // navigation started by Enter.
        QTRY_COMPARE_WITH_TIMEOUT(w->CWebbrow->LocationURL(), FolderAddress(QDir::homePath()), rbtest::kEventWaitMs);
        const QString folder = MakeFolder("Projects 2008");
        TypeAddress(folder);
        QCOMPARE(frame->cbo_url->Text(), folder);
        // Typing alone adds no item to the list.
        QCOMPARE(frame->cbo_url->count(), 0);  // typing alone adds nothing
        // One Enter adds two entries: the typed text first, then the address the control reported.
        QTest::keyClick(frame->cbo_url, Qt::Key_Return);
        // The typed text, then the address the control reported at once.
        QCOMPARE(frame->cbo_url->count(), 2);
        // Item 0 is the typed path exactly, without turning it into a file address.
        QCOMPARE(frame->cbo_url->itemText(0), folder);
        // Item 1 is taken at the moment of Enter, before the load ends, so the test only requires
        // that it is not empty.
        const QString reported = frame->cbo_url->itemText(1);
        QVERIFY(!reported.isEmpty());
        // The control ends on the folder's file address, e.g. ".../Projects%202008/", and the
        // address box and status panel 0 follow it.
        QTRY_COMPARE_WITH_TIMEOUT(w->CWebbrow->LocationURL(), FolderAddress(folder), rbtest::kEventWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(frame->cbo_url->Text(), FolderAddress(folder), rbtest::kEventWaitMs);
        QCOMPARE(frame->StatusLine->PanelText(0), FolderAddress(folder));

        // The list only grows, repeats and all.
        TypeAddress(folder);
        QTest::keyClick(frame->cbo_url, Qt::Key_Return);
        // A repeat of the same address adds two more entries instead of being merged, so the count
        // goes from 2 to 4 and item 2 is the typed text again.
        QCOMPARE(frame->cbo_url->count(), 4);
        QCOMPARE(frame->cbo_url->itemText(2), folder);
    }

    // Enter on an empty box, and keys other than Enter, must neither add entries nor start a load.
    void addressBox_emptyOrOtherKeys_doNothing() {
        MakeFrame();
        TWebshow* w = OpenBrowser();
        const QString home = FolderAddress(QDir::homePath());
        QTRY_COMPARE_WITH_TIMEOUT(w->CWebbrow->LocationURL(), home, rbtest::kEventWaitMs);
        // From here the watch records the loads of this control.
        rbtest::LoadWatch loads(w->CWebbrow);
        QVERIFY(loads.Begin());
        frame->cbo_url->setFocus();
        frame->cbo_url->lineEdit()->clear();
        // Enter with the box cleared adds nothing.
        QTest::keyClick(frame->cbo_url, Qt::Key_Return);
        QCOMPARE(frame->cbo_url->count(), 0);
        // Keys other than Enter only edit the text.
        QTest::keyClicks(frame->cbo_url, "exampl");
        QTest::keyClick(frame->cbo_url, Qt::Key_Backspace);
        // Tab moves focus away; it must not count as Enter.
        QTest::keyClick(frame->cbo_url, Qt::Key_Tab);
        QCOMPARE(frame->cbo_url->count(), 0);
        QCOMPARE(w->CWebbrow->LocationURL(), home);
        const QString mark = MakeFolder("mark");
        // The test navigates to a fresh folder and expects it to be the first load the watch sees,
        // so no earlier key press can have started one.
        QVERIFY(loads.NothingBefore([&] { w->CWebbrow->Navigate(mark); }, FolderAddress(mark)));
    }

    // With a non-browser child active, the address box and the browser buttons must neither
    // navigate nor start the search tool.
    void addressBoxAndButtons_doNothingWithoutAnActiveBrowser() {
        MakeFrame();
        TWebshow* w = OpenBrowser();
        const QString home = FolderAddress(QDir::homePath());
        QTRY_COMPARE_WITH_TIMEOUT(w->CWebbrow->LocationURL(), home, rbtest::kEventWaitMs);
        rbtest::LoadWatch loads(w->CWebbrow);
        QVERIFY(loads.Begin());
        TForm* other = OtherChild();
        // The newly shown child is the active one, not the browser window.
        QCOMPARE(frame->ActiveMDIChild(), other);
        int started = 0;
        ShellHooks hooks;
        // Every program looks installed and every start is counted, so a search that did run would
        // show up in started.
        hooks.findProgram = [](const QString& name) { return "/usr/bin/" + name; };
        hooks.startProgram = [&started](const QString&, const QStringList&) {
            ++started;
            return true;
        };
        SetShellHooks(hooks);
        // Driven by the program: the controls are hidden while the other child is active.
        frame->cbo_url->SetText(MakeFolder("elsewhere"));
        // Character 13 is the carriage return that the key-press handler gets for Enter.
        QChar enter(13);
        frame->cbo_urlKeyPress(frame->cbo_url, enter);
        QCOMPARE(frame->cbo_url->count(), 0);
        frame->sbtn_uhomeClick(frame->sbtn_uhome);
        frame->sbtn_refreshClick(frame->sbtn_refresh);
        frame->sbtn_ffClick(frame->sbtn_ff);
        frame->sbtn_searchClick(frame->sbtn_search);
        // No program was started by the search button.
        QCOMPARE(started, 0);
        // None of the navigation handlers moved the browser window, which is no longer active.
        QCOMPARE(w->CWebbrow->LocationURL(), home);
        const QString mark = MakeFolder("mark");
        QVERIFY(loads.NothingBefore([&] { w->CWebbrow->Navigate(mark); }, FolderAddress(mark)));
    }

    // Goes to a folder, then back and forward, checks that refresh and stop stay put, goes Home,
    // and then presses back more often than the history allows.
    void buttons_backForwardHomeRefresh() {
        MakeFrame();
        TWebshow* w = OpenBrowser();
        const QString home = FolderAddress(QDir::homePath());
        QTRY_COMPARE_WITH_TIMEOUT(w->CWebbrow->LocationURL(), home, rbtest::kEventWaitMs);
        const QString folder = MakeFolder("sub folder");
        TypeAddress(folder);
        QTest::keyClick(frame->cbo_url, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(w->CWebbrow->LocationURL(), FolderAddress(folder), rbtest::kEventWaitMs);
        // sbtn_ff goes one page back, whatever its name, returning to the home folder.
        frame->sbtn_ff->Click();  // "Pre-Page"
        QTRY_COMPARE_WITH_TIMEOUT(w->CWebbrow->LocationURL(), home, rbtest::kEventWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(frame->cbo_url->Text(), home, rbtest::kEventWaitMs);
        // sbtn_bb goes forward again, to the folder.
        frame->sbtn_bb->Click();  // "Next-Page"
        QTRY_COMPARE_WITH_TIMEOUT(w->CWebbrow->LocationURL(), FolderAddress(folder), rbtest::kEventWaitMs);
        // Refresh and stop keep the window where it is: Home is the next
        // load and the next page.
        rbtest::LoadWatch loads(w->CWebbrow);
        QVERIFY(loads.Begin());
        frame->sbtn_refresh->Click();
        frame->sbtn_stop->Click();
        // After refresh and stop the location is still the folder.
        QCOMPARE(w->CWebbrow->LocationURL(), FolderAddress(folder));
        // Home must be the next load the watch sees; neither the refresh nor the stop started a
        // load to some other page.
        QVERIFY(loads.NothingBefore([&] { frame->sbtn_uhome->Click(); }, home));
        // Back past the first page: the first page stays, no message.
        QCOMPARE(w->CWebbrow->history()->count(), 3);
        // Three presses on back but only two steps to go (index 2 to 1 to 0); the third must do
        // nothing and show no message.
        frame->sbtn_ff->Click();
        frame->sbtn_ff->Click();
        frame->sbtn_ff->Click();
        // Waits until the first entry is current and no load is running before comparing.
        QTRY_VERIFY_WITH_TIMEOUT(w->CWebbrow->history()->currentItemIndex() == 0 && !w->CWebbrow->Busy(),
                                 rbtest::kEventWaitMs);
        QCOMPARE(w->CWebbrow->LocationURL(), home);
        // Going back does not shorten the history.
        QCOMPARE(w->CWebbrow->history()->count(), 3);
    }

    // Navigation from the address box goes to the active window, which is b after it has been
    // opened.
    void buttons_actOnTheActiveBrowserOnly() {
        MakeFrame();
        TWebshow* a = OpenBrowser();
        const QString home = FolderAddress(QDir::homePath());
        QTRY_COMPARE_WITH_TIMEOUT(a->CWebbrow->LocationURL(), home, rbtest::kEventWaitMs);
        TWebshow* b = OpenBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(b->CWebbrow->LocationURL(), home, rbtest::kEventWaitMs);
        const QString folder = MakeFolder("only b");
        TypeAddress(folder);
        QTest::keyClick(frame->cbo_url, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(b->CWebbrow->LocationURL(), FolderAddress(folder), rbtest::kEventWaitMs);
        // Window a stays on the home folder.
        QCOMPARE(a->CWebbrow->LocationURL(), home);
    }

    // Opens a second window while the first is still loading and checks that the first finishing
    // its load does not pull activation or focus back.
    void pageEndingItsLoadBehindANewWindow_leavesTheNewWindowActive() {
        MakeFrame();
        TWebshow* a = OpenBrowser();
        // The user opens a second window the moment the first one shows its
        // page, before that page has finished loading.
        QPointer<TWebshow> b;
        // Counts a's finished loads, so the handler below knows whether a is still loading.
        QSignalSpy loaded(a->CWebbrow, &QWebEngineView::loadFinished);
        // Fires on a's address change; opens b only once, and only while a has not finished
        // loading.
        connect(a->CWebbrow, &QWebEngineView::urlChanged, this, [&] {
            if (!b && loaded.isEmpty()) b = OpenBrowser();
        });
        QTRY_VERIFY_WITH_TIMEOUT(b, rbtest::kEventWaitMs);
        QCOMPARE(frame->ActiveMDIChild(), b.data());
        // Waits for a to finish loading and become idle.
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && !a->CWebbrow->Busy(), rbtest::kEventWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!b->CWebbrow->Busy() && !b->CWebbrow->url().isEmpty(), rbtest::kEventWaitMs);
        // After both loads, b must still be the active child.
        QCOMPARE(frame->ActiveMDIChild(), b.data());
        QWidget* focus = QApplication::focusWidget();
        // Focus must not be inside a; the failure message names the class of the focused widget.
        QVERIFY2(!focus || !a->isAncestorOf(focus), focus ? focus->metaObject()->className() : "");
    }

    // The rows set which search tools are installed and the one that should be started; an empty
    // string means nothing is started.
    void search_startsTheDesktopsSearchTool_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("started");
        // With none installed nothing may be started and no URL may be opened either.
        QTest::newRow("none installed") << QStringList() << QString();
        QTest::newRow("one installed") << QStringList{"catfish"} << "/usr/bin/catfish";
        // With both installed, gnome-search-tool is the one expected, so it comes before kfind in
        // the frame's own order.
        QTest::newRow("first in the list wins") << QStringList{"kfind", "gnome-search-tool"}
                                                 << "/usr/bin/gnome-search-tool";
    }
    void search_startsTheDesktopsSearchTool() {
        QFETCH(QStringList, installed);
        QFETCH(QString, started);
        QStringList launched;
        ShellHooks hooks;
        // A name not in the row's list gives an empty path, which marks the tool as not installed.
        hooks.findProgram = [installed](const QString& name) {
            return installed.contains(name) ? "/usr/bin/" + name : QString();
        };
        // Records the program; the start only succeeds when no arguments are passed.
        hooks.startProgram = [&launched](const QString& program, const QStringList& args) {
            launched << program;
            return args.isEmpty();
        };
        // URL opens are recorded in the same list, so opening a URL instead of a program would
        // fail the comparison.
        hooks.openUrl = [&launched](const QUrl& url) {
            launched << url.toString();
            return true;
        };
        SetShellHooks(hooks);
        MakeFrame();
        TWebshow* w = OpenBrowser();
        frame->sbtn_search->Click();
        // Either exactly the expected tool was launched, or nothing at all.
        QCOMPARE(launched, started.isEmpty() ? QStringList() : QStringList{started});
        // The browser window is not involved.
        QCOMPARE(frame->ActiveMDIChild(), w);
        // The search leaves the window count at 1.
        QCOMPARE(frame->WebWindowCount, 1);
    }

    // Closing the frame ends the program; these come last.
    void frameClose_browserWindowsCloseAndDoNotHoldIt() {
        // Two browser windows are open when the frame is closed.
        MakeFrame();
        QPointer<TWebshow> a = OpenBrowser();
        QPointer<TWebshow> b = OpenBrowser();
        // Close must succeed, so neither browser window refused it.
        QVERIFY(frame->Close());
        // Their closes leave CloseRefusals at 0.
        QCOMPARE(frame->CloseRefusals, 0);
        QCOMPARE(frame->WebWindowCount, 0);
        // Closing the main form ends the application.
        QVERIFY(app->Terminated());
        // Both windows are freed, polled because the deletes happen later.
        QTRY_VERIFY_WITH_TIMEOUT(a.isNull() && b.isNull(), rbtest::kEventWaitMs);
    }
};

RB_GUI_TEST_MAIN(TestFrameBrowser)
#include "test_frame_browser.moc"
