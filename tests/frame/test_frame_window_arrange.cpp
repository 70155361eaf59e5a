// Window > Tile, Cascade and Arrange with the real child windows in the
// states the user has them in: analysis windows open maximised, a browser
// window opens maximised over them, windows get minimised. Every command
// goes through its menu item's action or its tool button; what a window
// manager's buttons do (maximise, minimise) is driven through the matching
// Qt call on the child's frame window.
#include "analysis/chiform.h"
#include "core/edition.h"
#include "frame/main_form.h"
#include "frame/webshow.h"
#include "support/frame_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/display.h"
#include "vcl/edit.h"
#include "vcl/pagecontrol.h"
#include "vcl/scrollbox.h"
#include "vcl/statusbar.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <memory>

using namespace frame;
using namespace vcl;

namespace {

enum Command { TileVerMenu, TileVerButton, TileHorMenu, CascadeMenu, CascadeButton };
// A = analysis window, B = browser window, a = analysis window minimised
// after it opened; opened in this order, the last one active.
using Layout = QString;

}  // namespace

Q_DECLARE_METATYPE(Command)

class TestFrameWindowArrange : public QObject, public rbtest::FrameFixture {
    Q_OBJECT

    void MakeFrame(QSize size = QSize(1280, 1024)) {
        newFrame();
        frame->resize(size);
        frame->Show();
        QVERIFY(QTest::qWaitForWindowExposed(frame, rbtest::kEventWaitMs));
        // The window manager makes the frame the active window.
        QApplication::setActiveWindow(frame);
        QVERIFY(QTest::qWaitForWindowActive(frame, rbtest::kEventWaitMs));
    }
    QWidget* Viewport() const { return frame->MdiArea()->viewport(); }
    // Opens the windows as the user does, through File > New and the browse
    // command; an "a" is minimised as soon as it opens (the minimise button
    // of the maximised window, at the right of the menu bar).
    QList<QMdiSubWindow*> Open(const Layout& layout) {
        QList<QMdiSubWindow*> out;
        for (QChar k : layout) {
            if (k.toLower() == 'a') frame->FileNewItem->Action()->trigger();
            else frame->ViewBrowser->Action()->trigger();
            TForm* child = frame->ActiveMDIChild();
            if (!child || !child->SubWindow()) return {};
            out << child->SubWindow();
            if (k == 'a') out.last()->showMinimized();
        }
        return out;
    }
    void Run(Command c) {
        switch (c) {
            case TileVerMenu: frame->WindowTitleVer->Action()->trigger(); break;
            case TileVerButton: QTest::mouseClick(frame->sbtn_title, Qt::LeftButton); break;
            case TileHorMenu: frame->WindowTitleHor->Action()->trigger(); break;
            case CascadeMenu: frame->WindowCascadeItem->Action()->trigger(); break;
            case CascadeButton: QTest::mouseClick(frame->sbtn_caste, Qt::LeftButton); break;
        }
    }
    // The child window drawn at a point of the area (the topmost one there).
    QMdiSubWindow* On(const QPoint& p) const {
        for (QWidget* w = Viewport()->childAt(p); w; w = w->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
        return nullptr;
    }
    QPoint TitleBar(QMdiSubWindow* w) const { return w->geometry().topLeft() + QPoint(w->width() / 2, 6); }
    // A normal window, whole inside the area, large enough to work in, with
    // its own title bar showing and the form filling its frame.
    void CheckUsable(QMdiSubWindow* w) const {
        const QString name = w->widget()->windowTitle();
        QVERIFY2(!w->isMaximized() && !w->isMinimized(), qPrintable(name));
        QVERIFY2(Viewport()->rect().contains(w->geometry()), qPrintable(name));
        QVERIFY2(w->width() >= 300 && w->height() >= 200, qPrintable(name));
        QVERIFY2(w->widget()->isVisible(), qPrintable(name));
        QVERIFY2(w->widget()->width() >= w->width() - 16 && w->widget()->height() >= w->height() - 40,
                 qPrintable(name));
        QVERIFY2(On(TitleBar(w)) == w, qPrintable(name));
    }
    // The control the user hits at the middle of `c` as the screen shows it.
    QWidget* AtMiddleOf(QWidget* c) const {
        return frame->childAt(frame->mapFromGlobal(c->mapToGlobal(c->rect().center())));
    }
    // A click on the bar right of its slider: one page on.
    static void PageOn(QScrollBar* bar) {
        QStyleOptionSlider o;
        o.initFrom(bar);
        o.orientation = bar->orientation();
        if (o.orientation == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
        o.minimum = bar->minimum();
        o.maximum = bar->maximum();
        o.sliderPosition = o.sliderValue = bar->value();
        o.singleStep = bar->singleStep();
        o.pageStep = bar->pageStep();
        const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarAddPage, bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
    }
    // Pages sbox_main's horizontal bar on until `c` shows, then clicks it
    // where it shows.
    bool ScrollToAndClick(analysis::TChiForm* w, QWidget* c) {
        QScrollBar* bar = w->sbox_main->horizontalScrollBar();
        for (int pages = 0; AtMiddleOf(c) != c && bar->value() < bar->maximum() && pages < 10; ++pages)
            PageOn(bar);
        if (AtMiddleOf(c) != c) return false;
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
        return true;
    }
    static QRect InView(QWidget* c, QAbstractScrollArea* box) {
        return QRect(c->mapTo(box->viewport(), QPoint(0, 0)), c->size());
    }
    static bool WhollyShown(QWidget* c, QAbstractScrollArea* box) {
        return box->viewport()->rect().contains(InView(c, box));
    }
    // Left and right edges in view (a low window scrolls down to the rest).
    static bool ShownAcross(QWidget* c, QAbstractScrollArea* box) {
        const QRect r = InView(c, box);
        return r.left() >= 0 && r.right() <= box->viewport()->rect().right();
    }
    // Maximised (its frame's maximise button): the whole area, in front.
    void CheckWholeWhenMaximised(QMdiSubWindow* w) const {
        w->showMaximized();
        QCOMPARE(w->geometry(), Viewport()->rect());
        QCOMPARE(w->widget()->size(), Viewport()->size());
        QCOMPARE(On(Viewport()->rect().center()), w);
        QCOMPARE(On(QPoint(2, 2)), w);
    }

private slots:
    void initTestCase() { rbtest::copyShippedData(); }
    void init() { startFrameTest(); }
    void cleanup() { endFrameTest(); }

    void tileAndCascade_leaveEveryWindowUsable_data() {
        QTest::addColumn<bool>("velmore");
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<Command>("command");
        const QList<QPair<const char*, Layout>> layouts{
            {"two maximised analysis windows", "AA"},
            {"browser over an analysis window", "AB"},
            {"analysis window over a browser", "BA"},
            {"one of three minimised", "aAA"},
        };
        const QList<QPair<const char*, Command>> commands{
            {"tile vertically (menu)", TileVerMenu},     {"tile vertically (button)", TileVerButton},
            {"tile horizontally (menu)", TileHorMenu},   {"cascade (menu)", CascadeMenu},
            {"cascade (button)", CascadeButton},
        };
        for (const auto& l : layouts)
            for (const auto& c : commands)
                QTest::addRow("%s, %s", l.first, c.first) << false << l.second << c.second;
        // velmore's Tile Horizontally carries no command.
        QTest::newRow("velmore, browser over an analysis window, tile vertically") << true << Layout("AB") << TileVerMenu;
        QTest::newRow("velmore, two maximised analysis windows, cascade") << true << Layout("AA") << CascadeButton;
    }
    void tileAndCascade_leaveEveryWindowUsable() {
        QFETCH(bool, velmore);
        QFETCH(Layout, layout);
        QFETCH(Command, command);
        if (velmore) core::setEdition(core::EditionId::Velmore);
        MakeFrame();
        const QList<QMdiSubWindow*> all = Open(layout);
        QCOMPARE(all.size(), layout.size());
        QMdiSubWindow* active = all.last();
        QVERIFY(active->isMaximized());

        Run(command);

        QList<QMdiSubWindow*> windows, icons;
        for (QMdiSubWindow* w : all) (w->isMinimized() ? icons : windows) << w;
        QCOMPARE(icons.size(), int(layout.count('a')));
        for (QMdiSubWindow* w : windows) CheckUsable(w);
        for (QMdiSubWindow* icon : icons) {
            QCOMPARE(On(icon->geometry().center()), icon);  // no window covers it
            QCOMPARE(icon->geometry().bottom(), Viewport()->rect().bottom());
        }
        QCOMPARE(frame->ActiveMDIChild()->SubWindow(), active);
        if (command == CascadeMenu || command == CascadeButton) {
            QCOMPARE(On(active->geometry().center()), active);  // in front
            for (QMdiSubWindow* w : windows) {
                QCOMPARE(w->size(), active->size());
                if (w != active) QVERIFY(w->pos() != active->pos());
            }
        } else {
            // Side by side, together filling the area above the icons.
            qint64 covered = 0;
            for (QMdiSubWindow* w : windows) {
                covered += qint64(w->width()) * w->height();
                for (QMdiSubWindow* o : windows)
                    if (o != w) QVERIFY(!w->geometry().intersects(o->geometry()));
                if (command == TileHorMenu) QCOMPARE(w->width(), Viewport()->width());
                else QCOMPARE(w->y(), 0);
            }
            const int iconRows = icons.isEmpty() ? 0 : icons.first()->height();
            QCOMPARE(covered, qint64(Viewport()->width()) * (Viewport()->height() - iconRows));
        }
        // Each of them maximised again is whole.
        for (QMdiSubWindow* w : windows) CheckWholeWhenMaximised(w);
    }

    // Tiled or cascaded, an analysis window is narrower than its contents:
    // its horizontal bar scrolls to the right-hand project data and
    // Calculate, which take clicks there, with the data area's own bar in
    // view. Maximised again it is laid out as it was before.
    void narrowWindow_scrollsToTheRightOfItsDataArea_data() {
        QTest::addColumn<bool>("velmore");
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<Command>("command");
        const QSize small(1024, 768), large(1280, 1024);
        QTest::newRow("tile vertically (menu), 1024x768") << false << small << TileVerMenu;
        QTest::newRow("tile vertically (button), 1280x1024") << false << large << TileVerButton;
        QTest::newRow("tile horizontally (menu), 1024x768") << false << small << TileHorMenu;
        QTest::newRow("cascade (menu), 1024x768") << false << small << CascadeMenu;
        QTest::newRow("cascade (button), 1280x1024") << false << large << CascadeButton;
        QTest::newRow("velmore, tile vertically (button), 1024x768") << true << small << TileVerButton;
        QTest::newRow("velmore, cascade (menu), 1280x1024") << true << large << CascadeMenu;
    }
    void narrowWindow_scrollsToTheRightOfItsDataArea() {
        QFETCH(bool, velmore);
        QFETCH(QSize, frameSize);
        QFETCH(Command, command);
        if (velmore) core::setEdition(core::EditionId::Velmore);
        MakeFrame(frameSize);
        const QList<QMdiSubWindow*> all = Open("AA");
        QCOMPARE(all.size(), 2);
        auto* w = dynamic_cast<analysis::TChiForm*>(frame->ActiveMDIChild());
        QVERIFY(w);
        Run(command);
        QVERIFY(!all.last()->isMaximized());
        QScrollBar* bar = w->sbox_main->horizontalScrollBar();
        QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), rbtest::kEventWaitMs);
        // The left column in view at first.
        QCOMPARE(bar->value(), 0);
        QCOMPARE(AtMiddleOf(w->cbo_fast), static_cast<QWidget*>(w->cbo_fast));
        QVERIFY(ShownAcross(w->panel_file, w->sbox_main));
        QVERIFY(ShownAcross(w->page_los, w->sbox_main));

        // The right-most project-data box takes the click and the typing.
        QVERIFY(ScrollToAndClick(w, w->edt_anayear));
        QTRY_VERIFY_WITH_TIMEOUT(w->edt_anayear->hasFocus(), rbtest::kEventWaitMs);
        QTest::keyClicks(w->edt_anayear, "2030");
        QCOMPARE(w->edt_anayear->Text(), QString("2030"));

        // Calculate takes the click and calculates.
        QVERIFY(ScrollToAndClick(w, w->btn_end));
        QCOMPARE(w->page_flow->ActivePage(), w->tab_p15);
        QCOMPARE(frame->StatusLine->PanelText(1), core::tx("analysis.status.done"));

        // All the way right, the data area's vertical bar is in view.
        while (bar->value() < bar->maximum()) PageOn(bar);
        QScrollBar* dataBar = w->sbox_data->verticalScrollBar();
        QVERIFY(dataBar->isVisible());
        QVERIFY(WhollyShown(dataBar, w->sbox_main));

        // Maximised: no horizontal bar, the data area at the right edge.
        all.last()->showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), rbtest::kEventWaitMs);
        QCOMPARE(w->sbox_main->widget()->pos(), QPoint(0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(w->sbox_data->geometry().right(), w->sbox_main->viewport()->rect().right(), rbtest::kEventWaitMs);
        QVERIFY(WhollyShown(dataBar, w->sbox_main));
    }

    // velmore's Tile Horizontally item is there but does nothing.
    void velmoreTileHorizontally_leavesTheWindowsAlone() {
        core::setEdition(core::EditionId::Velmore);
        MakeFrame();
        const QList<QMdiSubWindow*> all = Open("AA");
        QCOMPARE(all.size(), 2);
        const QRect before = all[1]->geometry();
        frame->WindowTitleHor->Action()->trigger();
        QVERIFY(all[1]->isMaximized());
        QCOMPARE(all[1]->geometry(), before);
    }

    void arrange_linesUpTheIconsAndLeavesTheRest_data() {
        QTest::addColumn<bool>("button");
        QTest::newRow("menu") << false;
        QTest::newRow("button") << true;
    }
    void arrange_linesUpTheIconsAndLeavesTheRest() {
        QFETCH(bool, button);
        MakeFrame();
        const QList<QMdiSubWindow*> all = Open("aaA");
        QCOMPARE(all.size(), 3);
        // Icons dragged somewhere by the user.
        all[0]->move(400, 100);
        all[1]->move(40, 300);
        if (button) QTest::mouseClick(frame->sbtn_arrange, Qt::LeftButton);
        else frame->WindowArrangeItem->Action()->trigger();
        for (QMdiSubWindow* icon : {all[0], all[1]}) {
            QVERIFY(icon->isMinimized());
            QCOMPARE(icon->geometry().bottom(), Viewport()->rect().bottom());
        }
        QVERIFY(!all[0]->geometry().intersects(all[1]->geometry()));
        QCOMPARE(qMin(all[0]->x(), all[1]->x()), 0);
        QVERIFY(all[2]->isMaximized());
        QCOMPARE(all[2]->geometry(), Viewport()->rect());
        // Restored from its icon (its restore button), an icon comes back as
        // the active window, maximised like the one before it, and whole.
        all[0]->showNormal();
        QCOMPARE(frame->ActiveMDIChild()->SubWindow(), all[0]);
        CheckWholeWhenMaximised(all[0]);
        // Tiled after that, every window has a usable place again.
        frame->WindowTitleVer->Action()->trigger();
        CheckUsable(all[0]);
        CheckUsable(all[2]);
    }

    // The restore button of a window that opened maximised gives it its
    // designed size inside the area, not a sliver.
    void restore_givesTheDesignedSizeInsideTheArea() {
        MakeFrame();
        const QList<QMdiSubWindow*> all = Open("AA");
        QCOMPARE(all.size(), 2);
        all[1]->showNormal();
        CheckUsable(all[1]);
        QCOMPARE(all[1]->widget()->size(), QSize(1016, 740));
    }
};

RB_GUI_TEST_MAIN(TestFrameWindowArrange)
#include "test_frame_window_arrange.moc"
