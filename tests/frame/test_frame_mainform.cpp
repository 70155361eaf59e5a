/*
 * Qt Test cases for the main MDI frame form, one frame per test. Each test slot first gets a fresh
 * fixture from init, which also swaps the real display-mode calls for hooks reading and writing
 * the member screen, and ends with cleanup. A test sets the edition or files on disk, builds the
 * frame through MakeFrame, and then reads the frame's menus, buttons, hints, paths and command
 * states through the fixture's frame pointer. Message boxes are answered by the fixture's scripted
 * dialogs, which must be told the expected text before the frame or the guarded run shows it. The
 * close-protocol tests sit last because they end the application's run.
 */
#include "core/edition.h"
#include "core/convert.h"
#include "frame/main_form.h"
#include "frame/program.h"
#include "support/frame_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/clipboard.h"
#include "vcl/display.h"
#include "vcl/instance.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <memory>

using namespace frame;
using namespace vcl;

namespace {

// Creates or truncates the file and writes one byte; an open failure is recorded with the path,
// but QVERIFY2 only returns from this helper, so the calling test keeps running.
void Touch(const QString& path) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write("x");
}

// The visible texts of a menu, separators as "-".
QStringList Texts(TMenuItem* menu) {
    // Hidden actions are skipped, so an item hidden in one edition simply drops out of the list
    // instead of showing up as a gap.
    QStringList out;
    for (QAction* a : menu->SubMenu()->actions())
        if (a->isVisible()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Only top-level entries of the frame's menu bar, visible ones only; separators get no "-" here,
// unlike Texts.
QStringList BarTexts(TMainForm* f) {
    QStringList out;
    for (QAction* a : f->menuBar()->actions())
        if (a->isVisible()) out << a->text();
    return out;
}

struct ChildWindow {
    TForm* form;
    TCloseAction answer;
};

}  // namespace

// app, frame, dialogs, newFrame, startFrameTest and endFrameTest are not declared here and are
// used as members inherited from the fixture base.
class TestFrameMainForm : public QObject, public rbtest::FrameFixture {
    Q_OBJECT
    QSize screen{1024, 768};
    // Counts calls to the changeMode hook; displayOffer expects exactly 1 when the user answered
    // yes and 0 otherwise.
    int displayChanges = 0;

    // Tests ignore the returned pointer and read frame afterwards, so they rely on newFrame
    // storing the new form there.
    TMainForm* MakeFrame() {
        return newFrame();
    }

    // The answer pointer is only read when the child is asked to close, so a test may change the
    // pointed-to value after creating the child; the variable must therefore outlive the child.
    TForm* MakeChild(const QString& caption, TCloseAction* answer) {
        auto* child = new TForm(app.get(), fsMDIChild);
        child->SetCaption(caption);
        // A child that really closes counts itself off, as the analysis and
        // browser windows do.
        child->OnClose = [this, answer](TObject*, TCloseAction& a) {
            a = *answer;
            // Only a child that agrees to be freed lowers the frame's count; a child answering
            // caNone leaves it, which closeProtocol checks as CloseRefusals == 1.
            if (a == caFree) --frame->CloseRefusals;
        };
        child->Show();
        return child;
    }

private slots:
    // Runs before every test slot; screen and displayChanges are reset here because the hook
    // lambdas capture this and keep reading the members across tests.
    void init() {
        startFrameTest();
        screen = QSize(1024, 768);
        displayChanges = 0;
        DisplayHooks hooks;
        // A test picks the reported mode by assigning screen before MakeFrame, since the mode is
        // read while the frame is built.
        hooks.currentMode = [this] { return screen; };
        // Always succeeds and stores the new size, so e.g. 1280x1024 answered with IDYES reads
        // back as 1024x768 with displayChanges 1.
        hooks.changeMode = [this](int w, int h) {
            ++displayChanges;
            screen = QSize(w, h);
            return true;
        };
        SetDisplayHooks(hooks);
    }
    void cleanup() { endFrameTest(); }

    // The rows ask only when both sides exceed 1024x768: 1280x768 is wider but not taller and is
    // not asked, while 1280x1024 and 1600x900 are.
    void displayOffer_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QSize>("mode");
        QTest::addColumn<int>("answer");  // 0: no question expected
        QTest::addColumn<QSize>("after");
        const int r = int(core::EditionId::Roundabout), v = int(core::EditionId::Velmore);
        QTest::newRow("1024x768 not asked") << r << QSize(1024, 768) << 0 << QSize(1024, 768);
        QTest::newRow("1024x600 not asked") << r << QSize(1024, 600) << 0 << QSize(1024, 600);
        QTest::newRow("800x768 not asked") << v << QSize(800, 768) << 0 << QSize(800, 768);
        QTest::newRow("1280x768 not asked") << r << QSize(1280, 768) << 0 << QSize(1280, 768);
        QTest::newRow("1280x1024 yes switches") << r << QSize(1280, 1024) << int(IDYES) << QSize(1024, 768);
        QTest::newRow("1280x1024 no keeps") << r << QSize(1280, 1024) << int(IDNO) << QSize(1280, 1024);
        QTest::newRow("velmore 1600x900 yes") << v << QSize(1600, 900) << int(IDYES) << QSize(1024, 768);
    }
    void displayOffer() {
        QFETCH(int, edition);
        QFETCH(QSize, mode);
        QFETCH(int, answer);
        QFETCH(QSize, after);
        // Set before MakeFrame because the question's wording, checked below, follows the edition.
        core::setEdition(core::EditionId(edition));
        screen = mode;
        const QString question =
            edition == int(core::EditionId::Roundabout)
                ? QString("本軟體適用螢幕解析度為:1024*768，請問是否修改為適用螢幕解析度?")
                : QString("Tavrin is best viewed with 1024*768 resolution,would you want to change to the "
                          "best-viewed resolution?");
        // Registered before the frame exists because the question comes up during construction;
        // with answer 0 nothing is registered.
        if (answer) dialogs->expectMessage("Warning", question, MB_YESNO | MB_ICONQUESTION, answer);
        MakeFrame();
        QCOMPARE(screen, after);
        // A no answer must leave the mode untouched, so only IDYES may call changeMode, and only
        // once.
        QCOMPARE(displayChanges, answer == IDYES ? 1 : 0);
        // No beep may have been sounded by the question or its absence.
        QVERIFY(dialogs->beeps.isEmpty());
    }

    // Checks the frame right after construction, before any child window exists.
    void startState_titleAndCommandSets() {
        MakeFrame();
        QCOMPARE(frame->Caption(), QString("Harnfeld-Ovanta"));
        QCOMPARE(app->Title, QString("Harnfeld-Ovanta"));
        QCOMPARE(frame->FormStyle(), fsMDIForm);
        for (TMenuItem* item : {frame->FileSaveItem, frame->FileSaveAsItem, frame->FileClose, frame->FilePreviewItem,
                                frame->FilePrintItem, frame->EditMenu, frame->WindowMenu}) {
            // Commands that need a child are both disabled and hidden at first.
            QVERIFY2(!item->Enabled() && !item->Visible(), qPrintable(item->Name));
        }
        for (TSpeedButton* b : {frame->sbtn_save, frame->sbtn_print, frame->sbtn_undo, frame->sbtn_cut,
                                frame->sbtn_copy, frame->sbtn_paste, frame->sbtn_title, frame->sbtn_caste,
                                frame->sbtn_arrange}) {
            // Their tool buttons differ: they stay visible and are only disabled.
            QVERIFY2(!b->Enabled() && b->Visible(), qPrintable(b->Name));
        }
        for (TControl* c : std::initializer_list<TControl*>{frame->sbtn_ff, frame->sbtn_bb, frame->sbtn_stop,
                                                            frame->sbtn_refresh, frame->sbtn_uhome,
                                                            frame->sbtn_search, frame->cbo_url}) {
            // Browser controls are both hidden and disabled until ShowBrowserToolbar.
            QVERIFY2(!c->Enabled() && !c->Visible(), qPrintable(c->Name));
        }
        // Export stays available with no child open.
        QVERIFY(frame->FileOutItem->Visible() && frame->FileOutItem->Enabled());
        for (TMenuItem* h : frame->File_history) QVERIFY(!h->Visible());
        QVERIFY(!frame->File_line3->Visible());
        QVERIFY(frame->ViewToolbar->Checked());
        QVERIFY(frame->ViewStatusbar->Checked());
        QCOMPARE(frame->StatusProgress->Position(), 0);
        QCOMPARE(frame->StatusProgress->Max(), 10);
        QCOMPARE(frame->WebWindowCount, 0);
        QVERIFY(!frame->StartShown);
        // Building the frame registers it as the frame the analysis code reaches through
        // analysis::Frame().
        QCOMPARE(analysis::Frame(), static_cast<analysis::AnalysisFrame*>(frame));
        // Without a child the bar shows File and View only.
        QCOMPARE(BarTexts(frame), (QStringList{"檔案(&F)", "檢視(&V)"}));
    }

    // Roundabout has New and case comparison in File (12 visible entries); Velmore has neither (10
    // entries), though its New tool button is kept.
    void menus_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("edit");
        QTest::addColumn<QStringList>("view");
        QTest::addColumn<QStringList>("window");
        QTest::newRow("roundabout")
            << int(core::EditionId::Roundabout)
            << QStringList{"開新檔案(&N)", "開啟舊檔(&O)", "儲存檔案(&S)", "另存新檔(&A)", "關閉視窗(&C)", "-",
                           "輸出到檔案...", "預覽列印", "列印(&P)...", "-", "案例比較", "離開(&E)"}
            << QStringList{"復原(&U)", "-", "剪下(&T)", "複製(&C)", "貼上(&P)"}
            << QStringList{"&工具列", "&狀態列", "-", "檔案瀏覽視窗(&B)"}
            << QStringList{"&依標題排列", "&排列顯示", "&並列顯示"};
        QTest::newRow("velmore") << int(core::EditionId::Velmore)
                                 << QStringList{"&Open(&O)", "Save(&S)", "Save As(&A)", "Close(&C)", "-",
                                                "Export To......", "Preview", "Print(&P)", "-", "Exit(&E)"}
                                 << QStringList{"Undo(&U)", "-", "Cut(&T)", "Copy(&C)", "Paste(&P)"}
                                 << QStringList{"&ToolBar", "&Status Bar", "-", "File Browse(&B)"}
                                 << QStringList{"&Tile Arrange", "&Cascade", "&Arrange"};
    }
    void menus() {
        QFETCH(int, edition);
        QFETCH(QStringList, file);
        QFETCH(QStringList, edit);
        QFETCH(QStringList, view);
        QFETCH(QStringList, window);
        core::setEdition(core::EditionId(edition));
        MakeFrame();
        // Shows the Edit and Window menus as well, which is why the bar then has 4 visible entries
        // instead of 2.
        frame->ShowChildCommands();
        QCOMPARE(Texts(frame->FileMenu), file);
        QCOMPARE(Texts(frame->EditMenu), edit);
        QCOMPARE(Texts(frame->ViewMenu), view);
        QCOMPARE(Texts(frame->WindowMenu), window);
        // The tile item carries a submenu with two visible entries of its own.
        QCOMPARE(Texts(frame->WindowTileItem).size(), 2);
        QCOMPARE(BarTexts(frame).size(), 4);
    }

    // An empty keys string builds an empty QKeySequence, so the last row checks that Save As has
    // no shortcut.
    void shortCuts_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("keys");
        QTest::newRow("new") << "FileNewItem" << "Ctrl+N";
        QTest::newRow("open") << "FileOpenItem" << "Ctrl+O";
        QTest::newRow("save") << "FileSaveItem" << "Ctrl+S";
        QTest::newRow("print") << "FilePrintItem" << "Ctrl+P";
        QTest::newRow("exit") << "FileExitItem" << "Ctrl+Q";
        QTest::newRow("undo") << "EditUndoItem" << "Ctrl+Z";
        QTest::newRow("cut") << "EditCutItem" << "Ctrl+X";
        QTest::newRow("copy") << "EditCopyItem" << "Ctrl+C";
        QTest::newRow("paste") << "EditPasteItem" << "Ctrl+V";
        QTest::newRow("browser") << "ViewBrowser" << "Ctrl+B";
        QTest::newRow("save as has none") << "FileSaveAsItem" << "";
    }
    void shortCuts() {
        QFETCH(QString, item);
        QFETCH(QString, keys);
        MakeFrame();
        // Looks the item up by its component Name string; the cast yields null, and QVERIFY fails,
        // when the name is missing or not a menu item.
        auto* it = dynamic_cast<TMenuItem*>(frame->FindComponent(item));
        QVERIFY(it);
        QCOMPARE(it->Action()->shortcut(), QKeySequence(keys));
    }

    // In Velmore some menu items exist but have no click handler, while others keep theirs.
    void velmore_itemsWithoutCommand() {
        core::setEdition(core::EditionId::Velmore);
        MakeFrame();
        QVERIFY(!frame->FilePreviewItem->OnClick);
        QVERIFY(!frame->WindowTitleHor->OnClick);
        // The component Name differs from the member name WindowTitleHor, so any FindComponent
        // lookup must use this spelling.
        QCOMPARE(frame->WindowTitleHor->Name, QString("WindowTiltleHor"));
        QVERIFY(frame->FileOpenItem->OnClick);
        QVERIFY(frame->sbtn_new->OnClick);  // New stays on the tool bar
    }

    // Hints are compared raw, including a leading "|" where present; the Velmore tile item has an
    // empty hint.
    void menuHints_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("hint");
        const int r = int(core::EditionId::Roundabout), v = int(core::EditionId::Velmore);
        QTest::newRow("r close") << r << "FileClose" << "關閉以開啟的分析專案";
        QTest::newRow("r print") << r << "FilePrintItem" << "|列印分析專案結果";
        QTest::newRow("r undo") << r << "EditUndoItem" << "|復原修改內容";
        QTest::newRow("r tile") << r << "WindowTileItem" << "|依標題排列所有視窗";
        QTest::newRow("r arrange") << r << "WindowArrangeItem" << "|陳列最小化視窗";
        QTest::newRow("v close") << v << "FileClose" << "Close File";
        QTest::newRow("v exit") << v << "FileExitItem" << "Exit";
        QTest::newRow("v tile none") << v << "WindowTileItem" << "";
    }
    void menuHints() {
        QFETCH(int, edition);
        QFETCH(QString, item);
        QFETCH(QString, hint);
        core::setEdition(core::EditionId(edition));
        MakeFrame();
        auto* it = dynamic_cast<TMenuItem*>(frame->FindComponent(item));
        QVERIFY(it);
        QCOMPARE(it->Hint(), hint);
    }

    // Buttons are 25 wide and sit 25 apart inside a group; between groups the step is 30, e.g.
    // save at 58 ends at 83 and cut starts at 88.
    void toolButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("roundabout");
        QTest::addColumn<QString>("velmore");
        QTest::newRow("new") << "sbtn_new" << 8 << "開新檔案|開啟一個新的分析專案" << "Creative New File";
        QTest::newRow("open") << "sbtn_open" << 33 << "開啟舊檔|開啟已存檔的分析專案" << "Open File";
        QTest::newRow("save") << "sbtn_save" << 58 << "存檔|儲存分析專案數值與結果" << "Save File";
        QTest::newRow("cut") << "sbtn_cut" << 88 << "剪下|剪下" << "Cut";
        QTest::newRow("copy") << "sbtn_copy" << 113 << "複製|複製" << "Copy";
        QTest::newRow("paste") << "sbtn_paste" << 138 << "貼上|貼上" << "Paste";
        QTest::newRow("title") << "sbtn_title" << 168 << "依標題排列|依標題垂直排列" << "Tile Arrange";
        QTest::newRow("caste") << "sbtn_caste" << 193 << "並排顯示|並排顯示" << "Cascade";
        QTest::newRow("arrange") << "sbtn_arrange" << 218 << "視窗陳列|視窗陳列" << "Window Arrange";
        QTest::newRow("print") << "sbtn_print" << 248 << "列印|列印分析報表" << "Print Report";
        QTest::newRow("vbw") << "sbtn_vbw" << 273 << "開啟我的電腦|瀏覽我的電腦或開啟網頁" << "File Browser";
        QTest::newRow("undo") << "sbtn_undo" << 298 << "復原|復原" << "Undo";
        QTest::newRow("ff") << "sbtn_ff" << 376 << "前一頁|前一頁" << "Pre-Page";
        QTest::newRow("bb") << "sbtn_bb" << 401 << "後一頁|後一頁" << "Next-Page";
        QTest::newRow("stop") << "sbtn_stop" << 426 << "停止載入|停止載入" << "Stop Loading";
        QTest::newRow("refresh") << "sbtn_refresh" << 451 << "重新整理|重新整理" << "Refresh";
        QTest::newRow("uhome") << "sbtn_uhome" << 476 << "IE首頁|IE首頁" << "IE";
        QTest::newRow("search") << "sbtn_search" << 504 << "搜尋|搜尋" << "Search";
    }
    void toolButtons() {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(QString, roundabout);
        QFETCH(QString, velmore);
        // Position, size, parent and glyph must be the same in both editions; only the hint
        // follows the edition.
        for (auto ed : {core::EditionId::Roundabout, core::EditionId::Velmore}) {
            core::setEdition(ed);
            MakeFrame();
            auto* b = dynamic_cast<TSpeedButton*>(frame->FindComponent(name));
            QVERIFY(b);
            QCOMPARE(b->Left(), left);
            QCOMPARE(b->Top(), 4);
            QCOMPARE(b->size(), QSize(25, 25));
            QVERIFY(b->Flat());
            QVERIFY(!b->Glyph().isNull());
            QCOMPARE(b->Parent(), static_cast<TControl*>(frame->SpeedBar));
            QCOMPARE(b->Hint(), ed == core::EditionId::Roundabout ? roundabout : velmore);
            // Each pass frees its frame before the next MakeFrame builds another for the other
            // edition.
            delete frame;
        }
    }

    // The address box starts at 544, 15 pixels after the search button at 504 ends (504 + 25 =
    // 529), and sits 2 lower than the buttons' top of 4.
    void addressBox_andSpeedBar() {
        MakeFrame();
        QCOMPARE(frame->cbo_url->Left(), 544);
        QCOMPARE(frame->cbo_url->Top(), 6);
        QCOMPARE(frame->cbo_url->Width(), 385);
        QCOMPARE(frame->cbo_url->Hint(), QString("網址列|網址列"));
        QCOMPARE(frame->SpeedBar->height(), 33);
        QCOMPARE(frame->cbo_url->ImeName(), QString("中文 (繁體) - 新注音"));
    }

    // Six panels of widths 200, 400 and four of 50; the progress bar is laid over panel 0 and
    // takes its width.
    void statusLine_panelsAndProgressOverPanel0() {
        MakeFrame();
        QCOMPARE(frame->StatusLine->PanelCount(), 6);
        const int widths[] = {200, 400, 50, 50, 50, 50};
        for (int i = 0; i < 6; ++i) QCOMPARE(frame->StatusLine->Panels(i).Width, widths[i]);
        // PanelRect depends on real layout, so the frame is sized, shown and waited on before the
        // rectangle is read.
        frame->resize(1000, 700);
        frame->Show();
        QVERIFY(QTest::qWaitForWindowExposed(frame, rbtest::kEventWaitMs));
        const QRect panel0 = frame->StatusLine->PanelRect(0);
        QCOMPARE(frame->StatusProgress->parentWidget(), static_cast<QWidget*>(frame->StatusLine));
        QCOMPARE(frame->StatusProgress->Owner(), static_cast<TComponent*>(frame->StatusLine));
        // The bar is placed at panel 0's left and top, 200 wide and as tall as that panel.
        QCOMPARE(frame->StatusProgress->geometry(), QRect(panel0.left(), panel0.top(), 200, panel0.height()));
        QVERIFY(frame->StatusProgress->isVisible());
        // The new height reaches the bar only through later layout events, hence the polling
        // compare.
        frame->StatusLine->setFixedHeight(frame->StatusLine->height() + 6);  // a resize lays it over again
        QTRY_COMPARE_WITH_TIMEOUT(frame->StatusProgress->height(), frame->StatusLine->PanelRect(0).height(),
                                  rbtest::kEventWaitMs);
    }

    // An application hint lands in panel 0; entering a button or hovering a menu action shows only
    // the part of its hint after "|".
    void hint_goesToPanel0() {
        MakeFrame();
        app->SetHint("儲存分析專案數值與結果");
        QCOMPARE(frame->StatusLine->PanelText(0), QString("儲存分析專案數值與結果"));
        frame->Show();
        QVERIFY(QTest::qWaitForWindowExposed(frame, rbtest::kEventWaitMs));
        QEvent enter(QEvent::Enter);
        // A synthetic Enter event is enough to make the button publish its hint.
        QCoreApplication::sendEvent(frame->sbtn_open, &enter);
        QCOMPARE(frame->StatusLine->PanelText(0), QString("開啟已存檔的分析專案"));
        frame->FileExitItem->Action()->hover();
        QCOMPARE(frame->StatusLine->PanelText(0), QString("結束程式並離開"));
        // Panels 1 to 5 must stay empty whatever hint arrives.
        for (int i = 1; i < 6; ++i) QCOMPARE(frame->StatusLine->PanelText(i), QString());
    }

    // The filter alternates description and pattern separated by "|", for three file kinds; both
    // dialogs share it and the default extension.
    void fileDialogs_filterAndOptions() {
        MakeFrame();
        const QString filter = "RoundAbout Files (*.ROF)|*.ROF|Text Files (*.TXT)|*.txt|All Files (*.*)|*.*";
        QCOMPARE(frame->OpenDialog->Filter, filter);
        QCOMPARE(frame->SaveDialog->Filter, filter);
        QCOMPARE(frame->OpenDialog->DefaultExt, QString("ROF"));
        QCOMPARE(frame->SaveDialog->DefaultExt, QString("ROF"));
        // Open requires an existing path and file; Save instead prompts before overwriting and
        // does not require the file.
        QCOMPARE(frame->OpenDialog->Options,
                 TOpenOptions(ofHideReadOnly) | ofPathMustExist | ofFileMustExist | ofEnableSizing);
        QCOMPARE(frame->SaveDialog->Options, TOpenOptions(ofOverwritePrompt) | ofPathMustExist | ofEnableSizing);
    }

    // The data files are looked up in the working folder current when the frame is built;
    // switching back afterwards shows that the frame kept absolute paths instead of resolving them
    // later.
    void dataPaths_fromTheWorkingFolderAtStart() {
        const QString work = QDir::currentPath();
        QTemporaryDir elsewhere;
        QDir::setCurrent(elsewhere.path());
        // No file is created for the Fg table, and of the leg pictures only 3 and 7 with yes and 4
        // and 7 with no exist, so every other lookup must return an empty string.
        for (const char* name : {"ROFfw.ini", "ROFfr.ini", "3legyes.bmp", "7legyes.bmp", "4legno.bmp", "7legno.bmp"})
            Touch(elsewhere.path() + "/" + name);
        MakeFrame();
        QDir::setCurrent(work);  // a file dialog may move the working folder later
        // Compared through canonical paths because the temporary folder may be reached through a
        // symbolic link, which would make plain strings differ.
        const QString dir = QFileInfo(elsewhere.path()).canonicalFilePath();
        auto same = [&](const QString& path, const char* name) {
            return QFileInfo(path).canonicalFilePath() == dir + "/" + name && QFileInfo(path).isAbsolute();
        };
        QVERIFY(same(frame->FwTablePath(), "ROFfw.ini"));
        QCOMPARE(frame->FgTablePath(), QString());  // missing
        QVERIFY(same(frame->FrTablePath(), "ROFfr.ini"));
        QVERIFY(same(frame->LegPicturePath(3, true), "3legyes.bmp"));
        QVERIFY(same(frame->LegPicturePath(7, true), "7legyes.bmp"));
        QVERIFY(same(frame->LegPicturePath(4, false), "4legno.bmp"));
        QVERIFY(same(frame->LegPicturePath(7, false), "7legno.bmp"));
        QCOMPARE(frame->LegPicturePath(5, true), QString());
        QCOMPARE(frame->LegPicturePath(3, false), QString());
        QCOMPARE(frame->LegPicturePath(8, false), QString());
    }

    // Each row decides which logo files are put in the working folder and whether both are put
    // under the application-data image folder.
    void logoPaths_data() {
        QTest::addColumn<bool>("smallInWork");
        QTest::addColumn<bool>("bigInWork");
        QTest::addColumn<bool>("inAppData");
        QTest::newRow("both in the working folder") << true << true << false;
        QTest::newRow("small only") << true << false << false;
        QTest::newRow("only under application data") << false << false << true;
    }
    // Expected paths point into the application-data folder exactly when the file was in the
    // working folder, and are empty otherwise, even in the row where the files exist only under
    // application data.
    void logoPaths() {
        QFETCH(bool, smallInWork);
        QFETCH(bool, bigInWork);
        QFETCH(bool, inAppData);
        const QString work = QDir::currentPath();
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        const QString img = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Tavrin/Img";
        if (smallInWork) Touch(dir.path() + "/harnfeld_logo_s.gif");
        if (bigInWork) Touch(dir.path() + "/Harnfeld.gif");
        if (inAppData) {
            QVERIFY(QDir().mkpath(img));
            Touch(img + "/harnfeld_logo_s.gif");
            Touch(img + "/Harnfeld.gif");
        }
        MakeFrame();
        QDir::setCurrent(work);
        QCOMPARE(frame->SmallLogoPath(), smallInWork ? img + "/harnfeld_logo_s.gif" : QString());
        QCOMPARE(frame->WatermarkPath(), bigInWork ? img + "/Harnfeld.gif" : QString());
        QCOMPARE(QFileInfo::exists(img), inAppData);  // the program never creates that folder
        if (inAppData) QDir(img).removeRecursively();
    }

    // Starting the frame deletes the files in the report folder but keeps its subfolders;
    // ReportFolder returns the path with its trailing slash.
    void reportFolder_emptiedAtStart() {
        const QString folder = qEnvironmentVariable("XDG_CACHE_HOME") + "/Tavrin Temp/F_temp/";
        QVERIFY(QDir().mkpath(folder + "sub"));
        Touch(folder + "93012.htm");
        MakeFrame();
        QCOMPARE(frame->ReportFolder(), folder);
        QVERIFY(!QFileInfo::exists(folder + "93012.htm"));
        QVERIFY(QFileInfo(folder + "sub").isDir());
    }

    void childCommands_shownFollowTheClipboard_data() {
        QTest::addColumn<bool>("text");
        QTest::newRow("clipboard holds text") << true;
        QTest::newRow("clipboard empty") << false;
    }
    void childCommands_shownFollowTheClipboard() {
        QFETCH(bool, text);
        // "0.95" is just some text; an empty clipboard is the other row.
        if (text) Clipboard()->SetAsText("0.95");
        else QGuiApplication::clipboard()->clear();
        MakeFrame();
        // A null sender is accepted; opening a child enables and shows every child command.
        frame->ChildOpened(nullptr);
        for (TMenuItem* item : {frame->FileSaveItem, frame->FileSaveAsItem, frame->FileClose, frame->FilePreviewItem,
                                frame->FilePrintItem, frame->EditMenu, frame->WindowMenu})
            QVERIFY2(item->Enabled() && item->Visible(), qPrintable(item->Name));
        for (TSpeedButton* b : {frame->sbtn_save, frame->sbtn_print, frame->sbtn_title, frame->sbtn_caste,
                                frame->sbtn_arrange})
            QVERIFY2(b->Enabled(), qPrintable(b->Name));
        // Undo, cut and copy stay disabled until something enables them, even with a child open.
        for (TMenuItem* item : {frame->EditUndoItem, frame->EditCutItem, frame->EditCopyItem})
            QVERIFY2(!item->Enabled(), qPrintable(item->Name));
        for (TSpeedButton* b : {frame->sbtn_undo, frame->sbtn_cut, frame->sbtn_copy})
            QVERIFY2(!b->Enabled(), qPrintable(b->Name));
        // Paste follows the clipboard: enabled only when it held text when the child opened.
        QCOMPARE(frame->EditPasteItem->Enabled(), text);
        QCOMPARE(frame->sbtn_paste->Enabled(), text);
        QVERIFY(frame->FileOutItem->Enabled() && frame->FileOutItem->Visible());
        // Enabling save and undo turns on both the Undo menu item and its button.
        frame->EnableSaveAndUndo();
        QVERIFY(frame->EditUndoItem->Enabled() && frame->sbtn_undo->Enabled());
    }

    // With false, ShowChildCommands leaves Preview hidden but shows Print;
    // HideChildCommands(false) after a full show hides Print yet leaves Preview shown and enabled.
    void childCommands_browserLeavesPreviewAlone() {
        MakeFrame();
        frame->ShowChildCommands(false);
        QVERIFY(!frame->FilePreviewItem->Visible());
        QVERIFY(frame->FilePrintItem->Visible());
        frame->ShowChildCommands(true);
        frame->HideChildCommands(false);
        QVERIFY(frame->FilePreviewItem->Visible() && frame->FilePreviewItem->Enabled());
        QVERIFY(!frame->FilePrintItem->Visible());
    }

    // Showing the browser tool bar makes search and the address box visible and enabled; hiding it
    // hides and disables them again.
    void browserToolbar_showAndHide() {
        MakeFrame();
        frame->ShowBrowserToolbar();
        QVERIFY(frame->sbtn_search->Visible() && frame->sbtn_search->Enabled());
        QVERIFY(frame->cbo_url->Visible() && frame->cbo_url->Enabled());
        frame->HideBrowserToolbar();
        QVERIFY(!frame->sbtn_ff->Visible() && !frame->sbtn_ff->Enabled());
        QVERIFY(!frame->cbo_url->Visible());
    }

    void lastChildClosing_hidesChildCommands() {
        MakeFrame();
        frame->resize(800, 600);
        frame->Show();
        TCloseAction answer = caFree;
        TForm* a = MakeChild("ROUNDABOUT1", &answer);
        TForm* b = MakeChild("ROUNDABOUT2", &answer);
        frame->ChildOpened(nullptr);
        // Replaces the MakeChild handler, so that handler's own decrement no longer runs; the
        // count still drops from 2 to 0 by the end through the frame's handling of the closes.
        a->OnClose = [this](TObject*, TCloseAction& act) {
            frame->ChildClosed(nullptr);
            act = caFree;
        };
        // Both children share one handler, so each close reports to the frame once.
        b->OnClose = a->OnClose;
        frame->CloseRefusals = 2;
        a->Close();
        // After one of two children closes, the child commands must stay visible; only the last
        // close hides them.
        QVERIFY(frame->FileSaveItem->Visible());  // one child is still open
        b->Close();
        QVERIFY(!frame->FileSaveItem->Visible());
        QCOMPARE(frame->CloseRefusals, 0);
    }

    // A child's menu item with GroupIndex 1 is merged after the frame's four menus, giving five
    // entries on the bar.
    void childHelpMenu_mergedBehindTheFramesMenus() {
        MakeFrame();
        frame->resize(800, 600);
        frame->Show();
        TCloseAction answer = caFree;
        auto* child = new TForm(app.get(), fsMDIChild);
        auto* menu = new TMainMenu(child);
        auto* help = new TMenuItem(child);
        help->SetCaption("說明(&H)");
        help->GroupIndex = 1;  // the analysis window's Help menu
        help->Add(new TMenuItem(child));
        menu->Add(help);
        child->SetMenu(menu);
        child->OnClose = [&answer](TObject*, TCloseAction& a) { a = answer; };
        child->Show();
        frame->ShowChildCommands();
        QCOMPARE(BarTexts(frame), (QStringList{"檔案(&F)", "編輯(&E)", "檢視(&V)", "視窗(&W)", "說明(&H)"}));
    }

    void windowMenu_listsChildrenInRoundaboutOnly_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("listed");
        QTest::newRow("roundabout") << int(core::EditionId::Roundabout) << 2;
        QTest::newRow("velmore") << int(core::EditionId::Velmore) << 0;
    }
    void windowMenu_listsChildrenInRoundaboutOnly() {
        QFETCH(int, edition);
        QFETCH(int, listed);
        core::setEdition(core::EditionId(edition));
        MakeFrame();
        frame->resize(800, 600);
        frame->Show();
        TCloseAction answer = caFree;
        MakeChild("ROUNDABOUT1", &answer);
        MakeChild("ROUNDABOUT2", &answer);
        frame->ShowChildCommands();
        // The child list is filled when the menu is about to show, so the signal is emitted by
        // hand; Roundabout then lists both children, Velmore none.
        emit frame->WindowMenu->SubMenu()->aboutToShow();
        int n = 0;
        for (QAction* act : frame->WindowMenu->SubMenu()->actions())
            if (act->text().contains("ROUNDABOUT")) ++n;
        QCOMPARE(n, listed);
    }

    // Runs in-process what a second start does: it signals the lock holder, which must restore its
    // minimized frame.
    void laterStart_bringsTheFrameToTheFront() {
        MakeFrame();
        frame->Show();
        QVERIFY(QTest::qWaitForWindowExposed(frame, rbtest::kEventWaitMs));
        frame->showMinimized();
        QVERIFY(frame->isMinimized());
        // What a second start of this program does before it ends.
        vcl::TInstanceLock later("Harnfeld-Ovanta/roundabout");
        QVERIFY(later.SignalRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!frame->isMinimized(), rbtest::kEventWaitMs);
        // The running frame still holds the lock, so the later instance cannot take it.
        QVERIFY(!later.Acquire());
    }

    void entryPoint_showsWhatEscapesTheRun_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        // The shown texts get a full stop appended to the exception message, e.g. "bad things"
        // becomes "bad things."; anything not derived from an exception shows an empty message.
        QTest::newRow("class-library exception") << 0 << "'1,5' is not a valid floating point value.";
        QTest::newRow("standard exception") << 1 << "bad things.";
        QTest::newRow("anything else: empty message") << 2 << "";
    }
    void entryPoint_showsWhatEscapesTheRun() {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        // The message box is captioned with the application title, so the scripted expectation
        // uses "Ovanta".
        app->Title = "Ovanta";
        dialogs->expectMessage("Ovanta", shown, MB_OK | MB_ICONSTOP, IDOK);
        // RunGuarded must catch all three kinds itself; an escaping exception would end the test.
        RunGuarded(*app, [&] {
            if (kind == 0) throw core::EConvertError("'1,5' is not a valid floating point value");
            if (kind == 1) throw std::runtime_error("bad things");
            throw 42;
        });  // and nothing escapes
    }

    // Closing ends the program; these come last, as the message loop is gone after them.
    void closeProtocol_refusingChildKeepsTheFrameOpen_data() {
        // Either the active child or the other one refuses; the frame must stay open in both
        // cases.
        QTest::addColumn<bool>("activeRefuses");
        QTest::newRow("the active child refuses") << true;
        QTest::newRow("the other child refuses") << false;
    }
    void closeProtocol_refusingChildKeepsTheFrameOpen() {
        QFETCH(bool, activeRefuses);
        MakeFrame();
        frame->resize(800, 600);
        frame->Show();
        // keep and go must outlive the children, since MakeChild's handlers read them through
        // pointers at close time.
        TCloseAction keep = caNone, go = caFree;
        // The child shown last is the active one.
        QPointer<TForm> a = MakeChild("ROUNDABOUT1", activeRefuses ? &go : &keep);
        QPointer<TForm> b = MakeChild("ROUNDABOUT2", activeRefuses ? &keep : &go);
        // QPointer turns null once a child is deleted, which tells the freed child from the one
        // that stayed.
        QPointer<TForm> refusing = activeRefuses ? b : a;
        QPointer<TForm> closing = activeRefuses ? a : b;
        // Exit asks every child; one refusal keeps the frame and the application running even
        // though the other child agrees.
        frame->FileExitItem->Click();
        QCOMPARE(frame->CloseRefusals, 1);
        QVERIFY(frame->isVisible());
        QVERIFY(!app->Terminated());
        // The agreeing child is deleted only later through the event loop, so its pointer is
        // polled rather than checked at once.
        QTRY_VERIFY_WITH_TIMEOUT(closing.isNull(), rbtest::kEventWaitMs);
        QVERIFY(!refusing.isNull());
        QCOMPARE(frame->MDIChildCount(), 1);
        // Once the last child agrees, the frame closes and the program ends.
        keep = caFree;
        // Close returns true only when the last child agrees, and that close also ends the
        // application's run.
        QVERIFY(frame->Close());
        QCOMPARE(frame->CloseRefusals, 0);
        QVERIFY(app->Terminated());
    }

    // Three agreeing children: the frame closes at once, and the count returns to 0 as each child
    // frees itself.
    void closeProtocol_allChildrenCloseEndsTheProgram() {
        MakeFrame();
        frame->resize(800, 600);
        frame->Show();
        TCloseAction go = caFree;
        QPointer<TForm> a = MakeChild("ROUNDABOUT1", &go);
        QPointer<TForm> b = MakeChild("ROUNDABOUT2", &go);
        QPointer<TForm> c = MakeChild("ROUNDABOUT3", &go);
        QVERIFY(frame->Close());
        QCOMPARE(frame->CloseRefusals, 0);
        QVERIFY(app->Terminated());
        // Children are deleted later through the event loop, so their QPointers become null only
        // after polling.
        QTRY_VERIFY_WITH_TIMEOUT(a.isNull() && b.isNull() && c.isNull(), rbtest::kEventWaitMs);
    }

    // With no child to ask, closing the frame ends the program straight away.
    void closeProtocol_withoutChildrenEndsTheProgram() {
        MakeFrame();
        frame->Show();
        QVERIFY(frame->Close());
        QCOMPARE(frame->CloseRefusals, 0);
        QVERIFY(app->Terminated());
    }
};

RB_GUI_TEST_MAIN(TestFrameMainForm)
#include "test_frame_mainform.moc"
