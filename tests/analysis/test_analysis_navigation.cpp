// Moving about the analysis window and its file panel and Help menu: the
// quick-navigation box (items, scroll targets, tint, the English edition
// holding still while changes are unsaved), the wheel after a click on the
// page, hiding and showing the project data, double-clicks in the file list,
// and the Help menu merged into the frame's menu bar.
#include "analysis/chiform.h"
#include "analysis/help_call.h"
#include "analysis/window_fixture.h"
#include "core/edition.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/combobox.h"
#include "vcl/edit.h"
#include "vcl/filectrl.h"
#include "vcl/form.h"
#include "vcl/groupbox.h"
#include "vcl/htmlhelp.h"
#include "vcl/label.h"
#include "vcl/menu.h"
#include "vcl/pagecontrol.h"
#include "vcl/scrollbox.h"
#include "vcl/splitter.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <map>
#include <memory>

using analysis::TChiForm;
using namespace vcl;

namespace {

// The frame as the window sees it, also recording the two requests of this
// window's file panel and Help menu.
class NavFrame : public rbtest::FakeFrame {
public:
    void OpenProjectFile(const QString& fileName) override { opened << fileName; }
    void ShowAboutBox() override { ++aboutShown; }
    QStringList opened;
    int aboutShown = 0;
};

// Where the desktop would open a file: recorded instead.
class ShellSpy : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

constexpr TColor ChosenColour = RGB(192, 220, 192);

// As the user picks an entry in the drop-down list.
void Pick(TComboBox* box, int index) {
    // setCurrentIndex alone does not emit activated, so the pick emits it by hand to reach the
    // window's handler as a real choice would. The index is set first, so the handler reads the
    // new entry.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Sends one wheel step to the middle of the box's viewport. A delta of -120 is one notch toward
// the user and scrolls down. The tests expect each notch to move the page by 120.
void Wheel(TScrollBox* box, int delta) {
    QWidget* vp = box->viewport();
    const QPointF pos(vp->width() / 2.0, vp->height() / 2.0);
    // The wheel amount goes in the angle delta and the pixel delta stays empty. The event has no
    // scroll phase and is not inverted.
    QWheelEvent e(pos, vp->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // sendEvent delivers the event synchronously, so the caller can read the scroll position
    // straight after.
    QApplication::sendEvent(vp, &e);
}

}  // namespace

// init builds a fresh frame, MDI form and dialog script for each test, and cleanup tears them
// down. No window or edition setting carries over from one test to the next.
class TestAnalysisNavigation : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    // Holds the dialogs a test expects to appear; cleanup checks them before they are dropped.
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;
    std::unique_ptr<NavFrame> navFrame;
    // Keeps navFrame in effect as the frame while a test runs. It holds a pointer to navFrame, so
    // cleanup resets it first.
    std::unique_ptr<rbtest::FrameScope> scope;
    // Receives every file: URL in place of the desktop, through the handler registered in
    // initTestCase.
    ShellSpy shell;
    // The MDI frame the windows live in, with a File menu of its own.
    TForm* mdi = nullptr;
    TMainMenu* frameMenu = nullptr;

    // The window is owned by the application, so the deleting loop in cleanup removes it. Showing
    // it makes it the active MDI child, which the menu-merge tests rely on.
    TChiForm* NewWindow() {
        auto* w = new TChiForm(app.get());
        w->Show();
        return w;
    }
    // The order matches the first seven quick-box entries: entry i scrolls to element i. The last
    // entry, index 7, has no target and returns to the top.
    static std::vector<TControl*> Targets(TChiForm* w) {
        return {w->panel_basdata, w->gbox_geo,         w->gbox_secdata, w->gbox_icdata,
                w->gbox_flowdisplay, w->gbox_secresult, w->gbox_result};
    }
    // Reads the position through the VCL wrapper, while ScrollMax reads Qt's own bar. Positions
    // are compared against that maximum because a scroll never goes past it.
    static int ScrollPos(TChiForm* w) { return w->sbox_data->VertScrollBar()->Position(); }
    static int ScrollMax(TChiForm* w) { return w->sbox_data->verticalScrollBar()->maximum(); }
    // Lists the captions of the frame's menu bar actions in order, so the tests can see which
    // menus are merged in.
    static QStringList MenuBarTitles(TForm* f) {
        QStringList t;
        for (QAction* a : f->menuBar()->actions()) t << a->text();
        return t;
    }

private slots:
    void initTestCase() {
        app = std::make_unique<TApplication>();
        app->Title = "Ovanta";
        // Runs once for the whole run, before any window reads the work directory.
        rbtest::copyShippedData();
        // From here on, every file: URL opened through QDesktopServices goes to shell.open, which
        // records it and opens nothing. The string must match the slot's name, and cleanupTestCase
        // removes the handler.
        QDesktopServices::setUrlHandler("file", &shell, "open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }
    void init() {
        dialogs = std::make_unique<rbtest::ScriptedDialogs>();
        navFrame = std::make_unique<NavFrame>();
        scope = std::make_unique<rbtest::FrameScope>(navFrame.get());
        // The frame owns its own File > Exit menu. The merge test can then tell the frame's menus
        // from a window's Help menu.
        mdi = new TForm(app.get(), fsMDIForm);
        frameMenu = new TMainMenu(mdi);
        auto* file = new TMenuItem(mdi);
        file->SetCaption("&File");
        auto* exit = new TMenuItem(mdi);
        exit->SetCaption("E&xit");
        file->Add(exit);
        frameMenu->Add(file);
        mdi->SetMenu(frameMenu);
        // Larger than the window's designed 1016 by 740, so a maximised child does not start out
        // cramped.
        mdi->resize(1100, 900);
        app->MainForm = mdi;
        mdi->Show();
        // Waits until the frame is on screen, because later focus, key and mouse events need a
        // mapped window.
        QVERIFY(QTest::qWaitForWindowExposed(mdi, rbtest::kEventWaitMs));
        // shell outlives each test, so its record is cleared to start every test empty.
        shell.urls.clear();
    }
    void cleanup() {
        // Closes any help window a test opened. The help tests then start from HelpWindow() being
        // null.
        HtmlHelp(nullptr, QString(), HH_CLOSE_ALL, 0);
        // Fails the test with the script's report if the scripted dialogs do not match what
        // happened.
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        app->MainForm = nullptr;
        while (app->ComponentCount() > 0) delete app->Components(app->ComponentCount() - 1);
        scope.reset();
        navFrame.reset();
        dialogs.reset();
        // The velmore rows switch the edition, so it is set back for the next test.
        core::setEdition(core::EditionId::Roundabout);
    }

    // ---- the quick-navigation box --------------------------------------

    void quickBox_itemsAndPlace_data() {
        QTest::addColumn<bool>("velmore");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("width");
        // The window's own edition. Its eighth entry is the return-to-top item, and the box is 145
        // wide.
        QTest::newRow("roundabout") << false
                                    << QStringList{"基本資料設定", "幾何設計", "交織路段幾何資料", "路口輸入資料",
                                                   "流率流向分布", "交織路段分析結果", "分析結果", "返回主頁"}
                                    << 145;
        // The English edition has the same eight entries and a wider box of 175.
        QTest::newRow("velmore") << true
                                 << QStringList{"Basic Data", "Geometric Design", "Weaving Segment Geometric Data",
                                                "Intersection Data", "Flow Rate Distribution",
                                                "Results of Weaving Segment", "RESULTS", "Top"}
                                 << 175;
    }
    void quickBox_itemsAndPlace() {
        QFETCH(bool, velmore);
        QFETCH(QStringList, items);
        QFETCH(int, width);
        if (velmore) core::setEdition(core::EditionId::Velmore);
        TChiForm* w = NewWindow();
        TComboBox* box = w->cbo_fast;
        QVERIFY(box);
        QCOMPARE(box->Items(), items);
        // At start the last entry, the return-to-top item, is selected.
        QCOMPARE(box->ItemIndex(), 7);
        QCOMPARE(box->Text(), items.last());
        // Not editable: only the listed entries can be chosen.
        QVERIFY(!box->isEditable());
        // Both the parent and the owner are sbox_main, so the box stays put when the data area
        // scrolls.
        QCOMPARE(box->Parent(), static_cast<TControl*>(w->sbox_main));
        QCOMPARE(box->Owner(), static_cast<TComponent*>(w->sbox_main));
        // lab_fast sits at 8, 14: the box 84 to the right, 4 higher.
        QCOMPARE(box->Left(), 92);
        QCOMPARE(box->Top(), 10);
        QCOMPARE(box->Width(), width);
        QCOMPARE(box->Height(), 25);
        QCOMPARE(box->FontColor(), RGB(128, 0, 0));
        QCOMPARE(box->Color(), RGB(255, 255, 128));
        // The box takes the background of its label beside it.
        QCOMPARE(box->Color(), w->lab_fast->Color());
    }

    void quickBox_scrollsAndTints_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("basic data") << 0;
        QTest::newRow("geometry") << 1;
        QTest::newRow("sections") << 2;
        QTest::newRow("legs") << 3;
        QTest::newRow("flows") << 4;
        QTest::newRow("section results") << 5;
        // gbox_result sits lower than the page can scroll. The position is clamped to the bar's
        // maximum, and the box's top is not brought to the viewport edge.
        QTest::newRow("results (past the range)") << 6;
    }
    void quickBox_scrollsAndTints() {
        QFETCH(int, index);
        TChiForm* w = NewWindow();
        const auto targets = Targets(w);
        QCOMPARE(ScrollPos(w), 0);
        Pick(w->cbo_fast, index);
        // The target's top in the scrolled content, which is the position the pick should scroll
        // to.
        const int top = targets[size_t(index)]->Top();
        // For example, sections have top 295, below the maximum, so the position is 295. A target
        // below the maximum gives the maximum instead.
        QCOMPARE(ScrollPos(w), std::min(top, ScrollMax(w)));
        // When the position was not clamped, the target's top edge must sit exactly at the top of
        // the visible area.
        if (top <= ScrollMax(w))
            QCOMPARE(targets[size_t(index)]->Widget()->mapTo(w->sbox_data->viewport(), QPoint(0, 0)).y(), 0);
        // Exactly one target carries the tint, the one just picked, and every other target keeps
        // clBtnFace.
        for (size_t i = 0; i < targets.size(); ++i)
            QCOMPARE(targets[i]->Color(), int(i) == index ? ChosenColour : clBtnFace);
    }

    void quickBox_sectionsFromTheTop_landOnTheBox() {
        TChiForm* w = NewWindow();
        Pick(w->cbo_fast, 2);
        // The design place of gbox_secdata, below the project data.
        QCOMPARE(w->gbox_secdata->Top(), 295);
        // The page starts at 0, so the position after the pick is the box's top itself.
        QCOMPARE(ScrollPos(w), 295);
    }

    void quickBox_topScrollsUpAndClearsEveryTint() {
        TChiForm* w = NewWindow();
        Pick(w->cbo_fast, 4);
        QVERIFY(ScrollPos(w) > 0);
        // The return-to-top entry scrolls back to 0 and also clears the tint left by the earlier
        // pick.
        Pick(w->cbo_fast, 7);
        QCOMPARE(ScrollPos(w), 0);
        for (TControl* t : Targets(w)) QCOMPARE(t->Color(), clBtnFace);
    }

    void quickBox_pickWithKeys() {
        TChiForm* w = NewWindow();
        // Focus on the box so the arrow key is delivered to it.
        w->cbo_fast->setFocus();
        // One up from "返回主頁" is "分析結果".
        QTest::keyClick(w->cbo_fast, Qt::Key_Up);
        QCOMPARE(w->cbo_fast->ItemIndex(), 6);
        // gbox_result may lie past the scroll range, hence the clamp to the maximum.
        QCOMPARE(ScrollPos(w), std::min(w->gbox_result->Top(), ScrollMax(w)));
        QCOMPARE(w->gbox_result->Color(), ChosenColour);
    }

    // A pick on a scrolled page lands on the chosen box all the same.
    void quickBox_fromAScrolledPage_landsOnTheBox() {
        TChiForm* w = NewWindow();
        // The first pick scrolls down. The second one must still land on its box's top, so the
        // earlier offset must not be added in.
        Pick(w->cbo_fast, 4);
        Pick(w->cbo_fast, 2);
        QCOMPARE(ScrollPos(w), w->gbox_secdata->Top());
        QCOMPARE(w->gbox_secdata->Color(), ChosenColour);
        // The earlier pick's tint is gone once a new box is chosen.
        QCOMPARE(w->gbox_flowdisplay->Color(), clBtnFace);
    }

    void quickBox_hiddenProjectData_scrollsToItsPlace() {
        TChiForm* w = NewWindow();
        // Scrolls away from the top before the panel is hidden.
        Pick(w->cbo_fast, 3);
        w->btn_hide->click();
        // Picks the panel that is now hidden.
        Pick(w->cbo_fast, 0);
        QVERIFY(!w->panel_basdata->Visible());
        // The page scrolls to 49, the panel's place, even while it is hidden.
        QCOMPARE(ScrollPos(w), 49);
        // The hidden panel is still tinted as the chosen target, and the previous target is
        // cleared.
        QCOMPARE(w->panel_basdata->Color(), ChosenColour);
        QCOMPARE(w->gbox_icdata->Color(), clBtnFace);
    }

    void quickBox_whileModified_data() {
        QTest::addColumn<bool>("velmore");
        QTest::addColumn<bool>("moves");
        // In the Roundabout edition, picks scroll even with unsaved changes. In Velmore the page
        // neither moves nor tints.
        QTest::newRow("roundabout moves") << false << true;
        QTest::newRow("velmore holds still") << true << false;
    }
    void quickBox_whileModified() {
        QFETCH(bool, velmore);
        QFETCH(bool, moves);
        if (velmore) core::setEdition(core::EditionId::Velmore);
        TChiForm* w = NewWindow();
        // The colour before any pick, which the held-still case expects to find unchanged.
        const TColor designColour = w->gbox_secdata->Color();
        // Tag 1 is the modified mark this window keeps, as the next check shows.
        w->MarkModified();  // as any input change does
        QCOMPARE(w->Tag, 1);
        Pick(w->cbo_fast, 2);
        QCOMPARE(w->cbo_fast->ItemIndex(), 2);  // the box shows the pick either way
        // 295 is the sections box's top. Held still, the page stays at its start of 0.
        QCOMPARE(ScrollPos(w), moves ? 295 : 0);
        QCOMPARE(w->gbox_secdata->Color(), moves ? ChosenColour : designColour);
        // Saved again (the frame's Save clears Tag): picks work.
        w->Tag = 0;
        // With Tag back at 0, both editions scroll and tint again.
        Pick(w->cbo_fast, 3);
        QCOMPARE(ScrollPos(w), w->gbox_icdata->Top());
        QCOMPARE(w->gbox_icdata->Color(), ChosenColour);
    }

    // ---- focus and wheel -----------------------------------------------

    void wheel_scrollsOnlyAfterAClickGaveTheFocus_data() {
        QTest::addColumn<int>("where");  // the quick box's index of a group box, -1 the page
        // The page itself, clicked where no group box lies.
        QTest::newRow("page background") << -1;
        QTest::newRow("gbox_geo") << 1;
        QTest::newRow("gbox_secdata") << 2;
        QTest::newRow("gbox_secresult") << 5;
    }
    void wheel_scrollsOnlyAfterAClickGaveTheFocus() {
        QFETCH(int, where);
        TChiForm* w = NewWindow();
        // Moves the focus to an edit field first, so the scroll box does not start focused.
        w->edt_anaman->setFocus();
        // Focus changes can arrive asynchronously, so the test waits for this one.
        QTRY_VERIFY_WITH_TIMEOUT(w->edt_anaman->hasFocus(), rbtest::kEventWaitMs);
        // Not focused: the wheel leaves the page alone.
        Wheel(w->sbox_data, -120);
        QCOMPARE(ScrollPos(w), 0);

        // -1 clicks the bare page. Any other value clicks the frame of a group box.
        if (where < 0) {
            // Between panel_title and the right edge: nothing but the page.
            QTest::mouseClick(w->sbox_data->viewport(), Qt::LeftButton, {}, QPoint(725, 20));
        } else {
            // Targets holds controls, and the rows name only group boxes. The cast checks that,
            // and the QVERIFY below fails the test if it does not hold.
            auto* box = dynamic_cast<TGroupBox*>(Targets(w)[size_t(where)]);
            QVERIFY(box);
            // Scrolls the box into view first, so the click lands on it.
            Pick(w->cbo_fast, where);
            const int before = ScrollPos(w);
            // The box's frame, right of its last cell.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
            // The click only takes the focus to the page and does not scroll it.
            QCOMPARE(ScrollPos(w), before);
            // Resets the page to the top, so the wheel steps below start from 0.
            w->sbox_data->VertScrollBar()->SetPosition(0);
        }
        // Either kind of click has to give the page the focus before the wheel can scroll it.
        QVERIFY(w->sbox_data->Focused());
        Wheel(w->sbox_data, -120);  // toward the user: down
        // One notch moves the page by 120 pixels.
        QCOMPARE(ScrollPos(w), 120);
        Wheel(w->sbox_data, -120);
        QCOMPARE(ScrollPos(w), 240);
        Wheel(w->sbox_data, 120);
        QCOMPARE(ScrollPos(w), 120);
        Wheel(w->sbox_data, 360);  // never above the top
        // From 120, three notches up would reach -240. The position stops at 0.
        QCOMPARE(ScrollPos(w), 0);
    }

    // The page and these group boxes (not gbox_result) take the focus to
    // the page when clicked.
    void click_bindings_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("focuses");
        // These eight controls have a click handler that takes the focus to the page.
        for (const char* n : {"sbox_data", "gbox_geo", "gbox_secdata", "gbox_icdata", "gbox_flowdisplay", "gbox_flow",
                              "gbox_flowq", "gbox_secresult"})
            QTest::newRow(n) << QString(n) << true;
        // gbox_result has no click handler, so clicking it leaves the focus where it was.
        QTest::newRow("gbox_result") << QString("gbox_result") << false;
    }
    void click_bindings() {
        QFETCH(QString, name);
        QFETCH(bool, focuses);
        TChiForm* w = NewWindow();
        // Maps row names to controls, so the data rows can name controls as plain strings. at()
        // throws on a name that is not listed.
        const std::map<QString, TControl*> controls{
            {"sbox_data", w->sbox_data},       {"gbox_geo", w->gbox_geo},
            {"gbox_secdata", w->gbox_secdata}, {"gbox_icdata", w->gbox_icdata},
            {"gbox_flowdisplay", w->gbox_flowdisplay}, {"gbox_flow", w->gbox_flow},
            {"gbox_flowq", w->gbox_flowq},     {"gbox_secresult", w->gbox_secresult},
            {"gbox_result", w->gbox_result}};
        TControl* c = controls.at(name);
        w->edt_anaman->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(w->edt_anaman->hasFocus(), rbtest::kEventWaitMs);
        // A handler must be assigned exactly for the controls that should take the focus.
        QCOMPARE(bool(c->OnClick), focuses);
        // Calls the handler directly rather than clicking. The test checks what is bound, not
        // where a mouse lands.
        if (c->OnClick) c->OnClick(c);
        QCOMPARE(w->sbox_data->Focused(), focuses);
    }

    // ---- hiding and showing the project data ---------------------------

    void hideAndShow_moveTheBoxesAtFiveGaps() {
        TChiForm* w = NewWindow();
        // The six boxes below the project data, top to bottom. panel_basdata is not in the chain
        // because it is what gets hidden.
        const std::vector<TControl*> chain{w->gbox_geo,         w->gbox_secdata,   w->gbox_icdata,
                                           w->gbox_flowdisplay, w->gbox_secresult, w->gbox_result};
        // Checks the first box's top, then that each following box sits 5 below the bottom of the
        // one before it.
        auto checkChain = [&](int firstTop) {
            QCOMPARE(chain[0]->Top(), firstTop);
            for (size_t i = 1; i < chain.size(); ++i)
                QCOMPARE(chain[i]->Top(), chain[i - 1]->Top() + chain[i - 1]->Height() + 5);
        };
        // Hiding the panel brings up btn_openfile in its place.
        w->btn_hide->click();
        QVERIFY(!w->panel_basdata->Visible());
        QVERIFY(w->btn_openfile->Visible());
        // With the panel hidden, the chain starts at 12 + 25 + 5, that is 42.
        checkChain(12 + 25 + 5);
        // btn_openfile brings the panel back and hides itself.
        w->btn_openfile->click();
        QVERIFY(w->panel_basdata->Visible());
        QVERIFY(!w->btn_openfile->Visible());
        // 5 below the panel (49 + 137), not the design top 195.
        checkChain(191);
        // The second box follows the first one at the same 5-pixel gap.
        QCOMPARE(w->gbox_secdata->Top(), 191 + w->gbox_geo->Height() + 5);
    }

    // ---- a window narrower or lower than its contents ------------------

    // The window resized by the user, sbox_main made lower with the splitter:
    // the left column and the data area side by side, the data area at the
    // right edge of what is visible and as high; a horizontal bar only where
    // the window is too narrow for both, and then it reaches the data area's
    // own vertical bar.
    void mainBox_narrowOrLow_everyPartInReach_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("splitterUp");
        QTest::addColumn<bool>("scrolls");
        // At the designed and wider sizes, everything fits and no horizontal bar appears.
        QTest::newRow("designed size") << QSize(1016, 740) << 0 << false;
        QTest::newRow("wider") << QSize(1100, 740) << 0 << false;
        QTest::newRow("narrow") << QSize(600, 740) << 0 << true;
        // Once the splitter is raised, sbox_main shows its own vertical bar, which the test waits
        // for. That bar takes width, so the designed width no longer fits, while 1100 still does.
        QTest::newRow("designed width, splitter up") << QSize(1016, 740) << 250 << true;
        QTest::newRow("wider, splitter up") << QSize(1100, 740) << 250 << false;
        QTest::newRow("narrow, splitter up") << QSize(600, 740) << 250 << true;
    }
    void mainBox_narrowOrLow_everyPartInReach() {
        QFETCH(QSize, size);
        QFETCH(int, splitterUp);
        QFETCH(bool, scrolls);
        TChiForm* w = NewWindow();
        QMdiSubWindow* sub = w->SubWindow();
        QVERIFY(sub);
        // A maximised subwindow would ignore the resize.
        sub->showNormal();
        // Grows the subwindow by the gap between its size and the window's. The window itself then
        // ends up exactly at `size`, which the next line checks.
        sub->resize(sub->size() - w->size() + size);
        QCOMPARE(w->size(), size);
        if (splitterUp > 0) {
            // Drags the splitter up by splitterUp pixels, starting one pixel into it.
            QTest::mousePress(w->split_main, Qt::LeftButton, {}, QPoint(20, 1));
            QTest::mouseMove(w->split_main, QPoint(20, 1 - splitterUp));
            QTest::mouseRelease(w->split_main, Qt::LeftButton, {}, QPoint(20, 1 - splitterUp));
            // sbox_main loses exactly the dragged height, for example 553 - 250 = 303.
            QCOMPARE(w->sbox_main->Height(), 553 - splitterUp);
            QTRY_VERIFY_WITH_TIMEOUT(w->sbox_main->verticalScrollBar()->isVisible(), rbtest::kEventWaitMs);
        }
        TScrollBox* box = w->sbox_main;
        QWidget* view = box->viewport();
        QScrollBar* bar = box->horizontalScrollBar();
        // True when the control lies wholly within the viewport's visible width.
        auto across = [&](QWidget* c) {
            const int left = c->mapTo(view, QPoint(0, 0)).x();
            return left >= 0 && left + c->width() <= view->width();
        };
        // After the resize the layout settles through events, so bar visibility is polled.
        QTRY_COMPARE_WITH_TIMEOUT(bar->isVisible(), scrolls, rbtest::kEventWaitMs);
        // The data area takes the full height of what is visible.
        QTRY_COMPARE_WITH_TIMEOUT(w->sbox_data->height(), view->height(), rbtest::kEventWaitMs);
        QCOMPARE(bar->value(), 0);
        // Before any scrolling, the quick box, the file panel and page_los are all fully in view.
        for (QWidget* c : {static_cast<QWidget*>(w->cbo_fast), static_cast<QWidget*>(w->panel_file),
                           static_cast<QWidget*>(w->page_los)})
            QVERIFY2(across(c), qPrintable(c->objectName()));
        // The data area lies to the right of the file panel, with no overlap.
        QVERIFY(w->sbox_data->x() >= w->panel_file->x() + w->panel_file->width());
        // With a horizontal bar, it is moved to its far end so the data area's right edge comes
        // into view.
        if (scrolls) bar->triggerAction(QAbstractSlider::SliderToMaximum);
        // The data area's right edge meets the viewport's right edge exactly.
        QCOMPARE(w->sbox_data->mapTo(view, QPoint(w->sbox_data->width(), 0)).x(), view->width());
        QTRY_VERIFY_WITH_TIMEOUT(w->sbox_data->verticalScrollBar()->isVisible(), rbtest::kEventWaitMs);
        // The data area's own vertical bar must be reachable inside the visible width.
        QVERIFY(across(w->sbox_data->verticalScrollBar()));
    }

    // ---- the file panel --------------------------------------------------

    void filePanel_chainAndHints_data() {
        QTest::addColumn<bool>("velmore");
        QTest::addColumn<QStringList>("hints");
        // In this edition, each hint holds the same text on both sides of "|".
        QTest::newRow("roundabout") << false
                                    << QStringList{"磁碟選擇|磁碟選擇", "文件夾陳列|文件夾陳列",
                                                   "開啟文件夾檔案陳列|開啟文件夾檔案陳列", "載入檔案格式|載入檔案格式"};
        QTest::newRow("velmore") << true
                                 << QStringList{"Select Disk", "Select Directory", "Select File",
                                                "Select File Format"};
    }
    void filePanel_chainAndHints() {
        QFETCH(bool, velmore);
        QFETCH(QStringList, hints);
        if (velmore) core::setEdition(core::EditionId::Velmore);
        TChiForm* w = NewWindow();
        QCOMPARE(w->DriveComboBox1->Hint(), hints[0]);
        QCOMPARE(w->DirectoryListBox1->Hint(), hints[1]);
        QCOMPARE(w->FileListBox1->Hint(), hints[2]);
        QCOMPARE(w->FilterComboBox1->Hint(), hints[3]);
        for (TControl* c : std::initializer_list<TControl*>{w->DriveComboBox1, w->DirectoryListBox1,
                                                            w->FileListBox1, w->FilterComboBox1}) {
            QVERIFY(c->ShowHint());
            QCOMPARE(c->Parent(), static_cast<TControl*>(w->panel_file));
        }
        // The directory list starts in the work directory, compared by canonical path.
        QCOMPARE(w->DirectoryListBox1->Directory(), QDir(rbtest::workDir()).canonicalPath());
        // The directory list drives the file list, so changing the directory refills the files.
        QCOMPARE(w->DirectoryListBox1->FileList(), w->FileListBox1);
        QCOMPARE(w->FileListBox1->Mask(), QString("*.ROF"));
        // Two filters, with the project-file filter first.
        QCOMPARE(w->FilterComboBox1->Items(), (QStringList{"RoundAbout Files (*.ROF)", "All files (*.*)"}));
        QCOMPARE(w->FileListBox1->selectionMode(), QAbstractItemView::SingleSelection);
    }

    void fileList_doubleClick_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("allFiles");
        QTest::addColumn<bool>("project");
        QTest::newRow("upper-case .ROF opens as a project") << "site A.ROF" << false << true;
        // The mask lists this file, but only the upper-case extension opens as a project. Other
        // cases go to the desktop.
        QTest::newRow("lower-case .rof goes to the desktop") << "site b.rof" << false << false;
        QTest::newRow("mixed-case .Rof goes to the desktop") << "site c.Rof" << false << false;
        // Only the all-files filter lists these names, hence allFiles.
        QTest::newRow("a text file goes to the desktop") << "notes.txt" << true << false;
        QTest::newRow("no extension goes to the desktop") << "README" << true << false;
    }
    void fileList_doubleClick() {
        QFETCH(QString, name);
        QFETCH(bool, allFiles);
        QFETCH(bool, project);
        // Made inside the work directory and removed when the test ends.
        QTemporaryDir dir(rbtest::workDir() + "/panel.d-XXXXXX");
        QVERIFY(dir.isValid());
        // All five files exist in every row, so the mask and the click are checked against the
        // same listing.
        for (const char* n : {"site A.ROF", "site b.rof", "site c.Rof", "notes.txt", "README"}) {
            QFile f(dir.filePath(n));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        TChiForm* w = NewWindow();
        w->DirectoryListBox1->SetDirectory(dir.path());
        // Entry 1 of the filter box shows all files.
        if (allFiles) Pick(w->FilterComboBox1, 1);
        TFileListBox* list = w->FileListBox1;
        QCOMPARE(list->Directory(), QDir(dir.path()).canonicalPath());
        // The row of the file under test. If it is missing, the failure shows what the list holds.
        const int row = int(list->Items().indexOf(name));
        QVERIFY2(row >= 0, qPrintable(list->Items().join(",")));
        if (!allFiles) QCOMPARE(list->Items().size(), 3);  // the .ROF mask ignores case

        // No file selected: nothing.
        list->SetItemIndex(-1);
        list->OnDblClick(list);
        QVERIFY(navFrame->opened.isEmpty());
        QVERIFY(shell.urls.isEmpty());

        const QRect r = list->visualItemRect(list->item(row));
        // The first click selects the row, so the double-click acts on that file.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
        // The full path is built from the list's canonical directory. The expected values are
        // built from the same path.
        const QString path = QDir(list->Directory()).filePath(name);
        if (project) {
            // A project opens once through the frame, and nothing is handed to the desktop.
            QCOMPARE(navFrame->opened, QStringList{path});
            QVERIFY(shell.urls.isEmpty());
        } else {
            QVERIFY(navFrame->opened.isEmpty());
            // Any other file goes to the desktop exactly once, as a file URL.
            QCOMPARE(shell.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        }
    }

    // ---- the Help menu ---------------------------------------------------

    void helpMenu_items_data() {
        QTest::addColumn<bool>("velmore");
        QTest::addColumn<QStringList>("captions");
        // The menu caption first, then the four items in order, with "-" as the separator.
        QTest::newRow("roundabout") << false
                                    << QStringList{"說明(&H)", "內容說明(&H)...", "&內容索引...", "-", "關於(&A)..."};
        QTest::newRow("velmore") << true
                                 << QStringList{"Help(&H)", "Contents(&H)...", "&Index...", "-", "About(&A)..."};
    }
    void helpMenu_items() {
        QFETCH(bool, velmore);
        QFETCH(QStringList, captions);
        if (velmore) core::setEdition(core::EditionId::Velmore);
        TChiForm* w = NewWindow();
        // The window's menu is a single Help menu.
        QCOMPARE(w->Menu(), w->MainMenu_C);
        QCOMPARE(w->MainMenu_C->Count(), 1);
        QCOMPARE(w->MainMenu_C->Items(0), w->HMenu);
        // The group index the Help menu merges under.
        QCOMPARE(w->HMenu->GroupIndex, 1);
        QCOMPARE(w->HMenu->Caption(), captions[0]);
        QCOMPARE(w->HMenu->Count(), 4);
        const TMenuItem* items[] = {w->HContent, w->HIndex, w->H_line1, w->HAbout};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(w->HMenu->Items(i), items[i]);
            QCOMPARE(items[i]->Caption(), captions[i + 1]);
        }
        QVERIFY(w->H_line1->IsLine());
        // Only Contents has a shortcut, Ctrl+H.
        QCOMPARE(w->HContent->ShortCut(), ShortCut('H', TShiftFlag::Ctrl));
        QCOMPARE(w->HIndex->ShortCut(), 0);
        QCOMPARE(w->HAbout->ShortCut(), 0);
    }

    void helpMenu_mergedBehindTheFramesMenus() {
        // Before any window exists, the bar shows only the frame's File menu.
        QCOMPARE(MenuBarTitles(mdi), QStringList{"&File"});
        TChiForm* w = NewWindow();
        QCOMPARE(mdi->ActiveMDIChild(), static_cast<TForm*>(w));
        // The active window's Help menu is merged in after File.
        QCOMPARE(MenuBarTitles(mdi), (QStringList{"&File", "說明(&H)"}));
        // A second window brings its own Help menu; the bar holds one.
        TChiForm* w2 = NewWindow();
        QCOMPARE(mdi->ActiveMDIChild(), static_cast<TForm*>(w2));
        QCOMPARE(MenuBarTitles(mdi), (QStringList{"&File", "說明(&H)"}));
        // The Help entry on the bar is the newest window's, not the first window's.
        QCOMPARE(mdi->menuBar()->actions().last(), w2->HMenu->Action());
        // The last window closed: no Help menu.
        delete w2;
        delete w;
        // Removing the merged menu can take further events, so the bar is polled.
        QTRY_COMPARE_WITH_TIMEOUT(MenuBarTitles(mdi), QStringList{"&File"}, rbtest::kEventWaitMs);
    }

    void helpMenu_contentsAndIndex_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("tab");
        // The data rows give the help tab each item should open.
        QTest::newRow("HContent: contents") << "HContent" << 0;
        QTest::newRow("HIndex: index") << "HIndex" << 1;
    }
    void helpMenu_contentsAndIndex() {
        QFETCH(QString, item);
        QFETCH(int, tab);
        TChiForm* w = NewWindow();
        // cleanup closes help windows, so none exists yet.
        QVERIFY(!HelpWindow());
        (item == "HContent" ? w->HContent : w->HIndex)->Action()->trigger();
        THelpWindow* help = HelpWindow();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // The help file lies in the application's directory, compared as an absolute path.
        QCOMPARE(help->FileName(), QFileInfo(QCoreApplication::applicationDirPath() + "/Tavrin2001Help.chm")
                                       .absoluteFilePath());
        QCOMPARE(help->Tabs()->currentIndex(), tab);
        // Some topic is shown in the opened help window.
        QVERIFY(!help->CurrentTopic().isEmpty());
    }

    // What the items hand the help entry point: the help file without a
    // window type, the command and the value 0.
    void helpMenu_callsHtmlHelp_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<unsigned>("command");
        QTest::newRow("HContent") << "HContent" << 1u;
        QTest::newRow("HIndex") << "HIndex" << 2u;
    }
    void helpMenu_callsHtmlHelp() {
        QFETCH(QString, item);
        QFETCH(unsigned, command);
        struct Call {
            QString file;
            unsigned command, data;
        };
        QList<Call> calls;
        // Replaces the help entry, so every call is recorded and no help window opens.
        analysis::SetHtmlHelpEntry([&](const QString& f, unsigned c, unsigned d) { calls.append({f, c, d}); });
        TChiForm* w = NewWindow();
        (item == "HContent" ? w->HContent : w->HIndex)->Click();
        // Cleared before any check can fail and return early. Otherwise a failed check would leave
        // the hook pointing at a list that no longer exists.
        analysis::SetHtmlHelpEntry({});
        QCOMPARE(calls.size(), 1);
        // The path is passed exactly as the window builds it, double slash included.
        QCOMPARE(calls[0].file, QCoreApplication::applicationDirPath() + "//Tavrin2001Help.chm");
        QCOMPARE(calls[0].command, command);
        QCOMPARE(calls[0].data, 0u);
        QVERIFY(!HelpWindow());
    }

    void helpMenu_ctrlH_opensTheContents() {
        TChiForm* w = NewWindow();
        // The shortcut only works in an active frame whose active child is this window.
        mdi->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mdi, rbtest::kEventWaitMs));
        QCOMPARE(mdi->ActiveMDIChild(), static_cast<TForm*>(w));
        // Sent to an edit field in the window: the Ctrl+H shortcut still reaches the Contents
        // item.
        QTest::keyClick(w->edt_anaman, Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(HelpWindow() && HelpWindow()->isVisible(), rbtest::kEventWaitMs);
        // Ctrl+H opens the contents tab, as the Contents item does.
        QCOMPARE(HelpWindow()->Tabs()->currentIndex(), 0);
    }

    void helpMenu_aboutAsksTheFrame() {
        TChiForm* w = NewWindow();
        // About asks the frame to show its about box once and opens no help window.
        w->HAbout->Action()->trigger();
        QCOMPARE(navFrame->aboutShown, 1);
        QVERIFY(!HelpWindow());
    }
};

RB_GUI_TEST_MAIN(TestAnalysisNavigation)
#include "test_analysis_navigation.moc"
