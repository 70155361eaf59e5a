/*
 * Tests for the menu wrapper. They cover how shortcuts pack into integers and key sequences, and
 * how a menu item's click, enabled, checked and visible state and its separator form behave. They
 * also cover item hints reaching the application, shortcuts fired through a form's menu bar, and
 * MDI frames, where the active child's menu merges into the frame's bar by group index and a
 * window menu lists the open children. One TApplication made in initTestCase serves every test,
 * and each test builds and frees its own forms. Each MDI test sets app->MainForm to its frame and
 * clears it again before deleting that frame.
 */
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/edit.h"
#include "vcl/groupbox.h"
#include "vcl/form.h"
#include "vcl/menu.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QPointer>
#include <memory>

using namespace vcl;

namespace {
// Reads the captions of the menu-bar actions that are visible, in bar order, so the merge checks
// compare what the bar shows rather than every action it holds.
QStringList BarTexts(TForm* f) {
    QStringList out;
    for (QAction* a : f->menuBar()->actions())
        if (a->isVisible()) out << a->text();
    return out;
}
// The form passed as owner goes to the item's constructor, so the tests never free items
// themselves; item_flagsAndClick is the one exception. GroupIndex defaults to 0 and only matters
// to the MDI merge test.
TMenuItem* MakeItem(TComponent* owner, const QString& caption, int group = 0) {
    auto* it = new TMenuItem(owner);
    it->SetCaption(caption);
    it->GroupIndex = group;
    return it;
}
}  // namespace

class TestVclMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;

private slots:
    // Created once before any test; every form here takes it as owner, and the hint test reads its
    // Hint().
    void initTestCase() { app = std::make_unique<TApplication>(); }

    void shortCut_packsCtrlAndLetter() {
        // A shortcut is one packed integer: the character code of 'N' OR'd with the scCtrl bit.
        QCOMPARE(ShortCut('N', TShiftFlag::Ctrl), scCtrl | 'N');
        QCOMPARE(ToKeySequence(ShortCut('Q', TShiftFlag::Ctrl)), QKeySequence(Qt::CTRL | Qt::Key_Q));
        // A zero shortcut means none and maps to an empty sequence.
        QCOMPARE(ToKeySequence(0), QKeySequence());
    }

    void item_flagsAndClick() {
        auto f = std::make_unique<TForm>(app.get());
        auto* file = MakeItem(f.get(), "&File");
        auto* open = MakeItem(f.get(), "&Open");
        file->Add(open);
        int clicks = 0;
        open->OnClick = [&](TObject* s) {
            QCOMPARE(s, static_cast<TObject*>(open));
            ++clicks;
        };
        // Triggering the item's QAction runs OnClick with the item itself as sender.
        open->Action()->trigger();
        QCOMPARE(clicks, 1);
        open->SetEnabled(false);
        // Click() on a disabled item does not reach OnClick, so the count stays at 1.
        open->Click();
        QCOMPARE(clicks, 1);
        QVERIFY(!open->Checked());
        open->SetChecked(true);
        QVERIFY(open->Checked());
        open->SetVisible(false);
        QVERIFY(!open->Visible());
        QCOMPARE(open->Parent(), file);
        QCOMPARE(file->Count(), 1);
        // A caption of "-" turns the item's action into a separator.
        auto* line = MakeItem(f.get(), "-");
        file->Add(line);
        QVERIFY(line->Action()->isSeparator());
        // Before this delete the menu holds open and the separator (2 items). Freeing open while
        // its parent lives takes it out of the item list and its action out of the submenu,
        // leaving 1 in both.
        delete open;  // an item freed first leaves its menu
        QCOMPARE(file->Count(), 1);
        QCOMPARE(file->SubMenu()->actions().size(), 1);
    }

    void hint_goesToTheApplicationWhenHighlighted() {
        auto f = std::make_unique<TForm>(app.get());
        auto* item = MakeItem(f.get(), "Print");
        item->SetHint("Print|Prints the report");
        // Hovering the action stands in for highlighting it. The part of the hint after '|'
        // becomes the application hint: "Print|Prints the report" gives "Prints the report".
        item->Action()->hover();
        QCOMPARE(app->Hint(), QString("Prints the report"));
    }

    void shortCut_firesFromTheMenuBar() {
        auto* f = new TForm(app.get());
        auto* menu = new TMainMenu(f);
        auto* file = MakeItem(f, "&File");
        auto* open = MakeItem(f, "&Open");
        open->SetShortCut(ShortCut('O', TShiftFlag::Ctrl));
        int clicks = 0;
        open->OnClick = [&](TObject*) { ++clicks; };
        menu->Add(file);
        file->Add(open);
        f->SetMenu(menu);
        f->Show();
        // The key click below is sent only after the window is active, so the menu-bar shortcut
        // can reach it.
        QVERIFY(QTest::qWaitForWindowActive(f, rbtest::kEventWaitMs));
        QTest::keyClick(f, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(clicks, 1);
        // A disabled item's shortcut no longer runs its handler.
        open->SetEnabled(false);
        QTest::keyClick(f, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(clicks, 1);
        delete f;
    }

    // Choosing a checked item runs its handler with the mark as it was; the
    // mark changes only when the handler sets it.
    void checkedItem_markFollowsItsHandlerOnly_data() {
        // With the flip, the handler sees true and then false. Without it, the handler sees true
        // twice. Either way the mark ends as true, which shows that trigger() itself never toggled
        // it.
        QTest::addColumn<bool>("handlerFlips");
        QTest::newRow("handler flips the mark") << true;
        QTest::newRow("handler leaves the mark") << false;
    }
    void checkedItem_markFollowsItsHandlerOnly() {
        QFETCH(bool, handlerFlips);
        auto f = std::make_unique<TForm>(app.get());
        auto* view = MakeItem(f.get(), "&View");
        auto* bar = MakeItem(f.get(), "&Toolbar");
        view->Add(bar);
        bar->SetChecked(true);
        QList<bool> seen;
        bar->OnClick = [&](TObject*) {
            seen << bar->Checked();
            if (handlerFlips) bar->SetChecked(!bar->Checked());
        };
        bar->Action()->trigger();
        bar->Action()->trigger();
        QCOMPARE(seen, handlerFlips ? (QList<bool>{true, false}) : (QList<bool>{true, true}));
        QCOMPARE(bar->Checked(), true);
        // The action's own checked state must agree with the item's, since the menu is drawn from
        // the action.
        QCOMPARE(bar->Action()->isChecked(), true);  // what the menu draws
    }

    // Inside an MDI child the frame's menu shortcut comes before the focused
    // edit box's own key; an item that cannot run (disabled, or in a disabled
    // menu) leaves the key to the box. A box on the frame itself and a box of
    // a separate window keep their own keys.
    void childShortcut_comesBeforeTheFocusedBoxsOwnKey() {
        auto* frame = new TForm(app.get(), fsMDIForm);
        app->MainForm = frame;
        frame->resize(800, 600);
        auto* fm = new TMainMenu(frame);
        auto* edit = MakeItem(frame, "&Edit");
        auto* undo = MakeItem(frame, "&Undo");
        undo->SetShortCut(ShortCut('Z', TShiftFlag::Ctrl));
        auto* paste = MakeItem(frame, "&Paste");
        paste->SetShortCut(ShortCut('V', TShiftFlag::Ctrl));
        // Paste is disabled, so Ctrl+V must fall through to the focused box, which pastes the
        // clipboard.
        paste->SetEnabled(false);
        int undos = 0;
        undo->OnClick = [&](TObject*) { ++undos; };
        edit->Add(undo);
        edit->Add(paste);
        fm->Add(edit);
        frame->SetMenu(fm);
        // onFrame sits on a panel in the frame's top bar: it is a box on the frame itself, not
        // inside an MDI child.
        auto* onFrame = new TEdit(frame);
        auto* bar = new TPanel(frame);
        onFrame->SetParent(bar);
        frame->AddTopBar(bar);
        frame->Show();
        QVERIFY(QTest::qWaitForWindowActive(frame, rbtest::kEventWaitMs));
        auto* child = new TForm(app.get(), fsMDIChild);
        auto* box = new TEdit(child);
        box->SetParent(child);
        child->Show();
        // A known clipboard text makes each paste show up in the box text.
        QApplication::clipboard()->setText("pasted");

        // Sends Ctrl plus the key to whatever widget holds focus at that moment.
        auto press = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k, Qt::ControlModifier); };
        box->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), rbtest::kEventWaitMs);
        QTest::keyClicks(box, "abc");
        // Ctrl+Z runs the frame's undo item instead of the box's own undo, so "abc" is untouched.
        press(Qt::Key_Z);
        QCOMPARE(undos, 1);
        QCOMPARE(box->Text(), QString("abc"));
        press(Qt::Key_V);
        QCOMPARE(box->Text(), QString("abcpasted"));
        // With the whole Edit menu disabled, Ctrl+Z reaches the box, which undoes the paste:
        // "abcpasted" goes back to "abc".
        edit->SetEnabled(false);
        press(Qt::Key_Z);
        QCOMPARE(undos, 1);
        QCOMPARE(box->Text(), QString("abc"));
        edit->SetEnabled(true);

        onFrame->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(onFrame->hasFocus(), rbtest::kEventWaitMs);
        // A box on the frame pastes with its own Ctrl+V.
        press(Qt::Key_V);
        QCOMPARE(onFrame->Text(), QString("pasted"));

        auto* other = new TForm(app.get());
        auto* single = new TEdit(other);
        single->SetParent(other);
        other->Show();
        QVERIFY(QTest::qWaitForWindowActive(other, rbtest::kEventWaitMs));
        single->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(single->hasFocus(), rbtest::kEventWaitMs);
        // A box in a separate top-level form keeps its own keys: it pastes, and the frame's undo
        // count stays 1.
        press(Qt::Key_V);
        QCOMPARE(single->Text(), QString("pasted"));
        QCOMPARE(undos, 1);
        delete other;
        // MainForm is cleared before the frame is deleted, so the application never holds the
        // freed frame as its main form.
        app->MainForm = nullptr;
        delete frame;
    }

    void mdiChildMenu_mergedByGroupIndexWhileActive() {
        auto* frame = new TForm(app.get(), fsMDIForm);
        app->MainForm = frame;
        frame->resize(800, 600);
        auto* fm = new TMainMenu(frame);
        fm->Add(MakeItem(frame, "File", 0));
        fm->Add(MakeItem(frame, "Edit", 1));
        fm->Add(MakeItem(frame, "Window", 5));
        frame->SetMenu(fm);
        frame->Show();
        // Without an active child, the bar shows only the frame's items, ordered by group index 0,
        // 1, 5.
        QCOMPARE(BarTexts(frame), (QStringList{"File", "Edit", "Window"}));

        auto* child = new TForm(app.get(), fsMDIChild);
        auto* cm = new TMainMenu(child);
        cm->Add(MakeItem(child, "Help", 9));
        cm->Add(MakeItem(child, "Tools", 1));  // replaces the frame's group 1
        child->SetMenu(cm);
        child->Show();
        QCOMPARE(frame->ActiveMDIChild(), child);
        // The merged bar is File (0), the child's Tools (1) in place of the frame's Edit (1),
        // Window (5), then the child's Help (9).
        QCOMPARE(BarTexts(frame), (QStringList{"File", "Tools", "Window", "Help"}));
        // While merged, the child's own menu bar holds no actions.
        QVERIFY(child->menuBar()->actions().isEmpty());

        auto* plain = new TForm(app.get(), fsMDIChild);
        plain->Show();
        // Activating a child with no menu brings back the frame's own bar.
        QCOMPARE(BarTexts(frame), (QStringList{"File", "Edit", "Window"}));
        // Making the menu child active again restores the merged bar.
        frame->MdiArea()->setActiveSubWindow(child->SubWindow());
        QCOMPARE(BarTexts(frame), (QStringList{"File", "Tools", "Window", "Help"}));

        // QPointer turns null once the child is destroyed, which shows that caFree really freed
        // it.
        QPointer<QWidget> watch(child);
        // Setting caFree in OnClose makes Close() free the form, so the test waits for the
        // destruction instead of checking at once.
        child->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
        plain->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
        child->Close();
        QTRY_VERIFY_WITH_TIMEOUT(watch.isNull(), rbtest::kEventWaitMs);
        plain->Close();
        QTRY_COMPARE_WITH_TIMEOUT(frame->MDIChildCount(), 0, rbtest::kEventWaitMs);
        // With no children left, the bar is back to the frame's items alone.
        QCOMPARE(BarTexts(frame), (QStringList{"File", "Edit", "Window"}));
        app->MainForm = nullptr;
        delete frame;
    }

    void windowMenu_listsTheOpenChildren() {
        auto* frame = new TForm(app.get(), fsMDIForm);
        app->MainForm = frame;
        frame->resize(800, 600);
        auto* fm = new TMainMenu(frame);
        auto* window = MakeItem(frame, "&Window");
        window->Add(MakeItem(frame, "&Cascade"));
        fm->Add(window);
        frame->SetMenu(fm);
        // Registers this item as the one whose submenu gets an entry for each open MDI child.
        frame->SetWindowMenu(window);
        frame->Show();
        auto* a = new TForm(app.get(), fsMDIChild);
        a->SetCaption("ROUNDABOUT1");
        a->Show();
        auto* b = new TForm(app.get(), fsMDIChild);
        b->SetCaption("ROUNDABOUT2");
        b->Show();
        QMenu* menu = window->SubMenu();
        // Each pass emits aboutToShow again. The list must come out the same both times, so it is
        // rebuilt rather than added twice.
        for (int round = 0; round < 2; ++round) {  // the list is rebuilt, not appended twice
            // Emitting aboutToShow stands in for opening the menu, which triggers the rebuild.
            emit menu->aboutToShow();
            QStringList texts;
            QAction* checked = nullptr;
            for (QAction* act : menu->actions()) {
                if (act->isSeparator()) continue;
                texts << act->text();
                if (act->isChecked()) checked = act;
            }
            // Separators are skipped. The frame's own Cascade comes first, then the children
            // numbered from &1 in the order they were shown.
            QCOMPARE(texts, (QStringList{"&Cascade", "&1 ROUNDABOUT1", "&2 ROUNDABOUT2"}));
            QVERIFY(checked);
            // b was shown last, so b is the active child and its entry is the checked one.
            QCOMPARE(checked->text(), QString("&2 ROUNDABOUT2"));
        }
        menu->actions().at(2)->trigger();  // "&1 ROUNDABOUT1"
        // Choosing a child's entry makes that child the active one.
        QCOMPARE(frame->ActiveMDIChild(), a);
        app->MainForm = nullptr;
        delete frame;  // takes its children with it
    }
};

RB_GUI_TEST_MAIN(TestVclMenu)
#include "test_vcl_menu.moc"
