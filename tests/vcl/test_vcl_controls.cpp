/*
 * Covers the layer's component ownership, its visibility flag, key events, edit limits and
 * modified flag, exit, click and change events, handler exceptions, and hints. Every case starts
 * from a fresh form holding a 300 by 200 group box. Each case runs under scripted dialogs, and
 * cleanup fails it when a dialog was unexpected or never came. Cleanup also fails it when any
 * top-level window is still visible after the form is deleted.
 */
#include "core/convert.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/combobox.h"
#include "vcl/edit.h"
#include "vcl/form.h"
#include "vcl/groupbox.h"
#include "vcl/label.h"

#include <algorithm>
#include <memory>

using namespace vcl;

class TestVclControls : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;
    TForm* form = nullptr;
    TGroupBox* box = nullptr;

private slots:
    // This title is the caption the error box must carry in the handler-exception case.
    void initTestCase() { app = std::make_unique<TApplication>(); app->Title = "Ovanta"; }
    void init() {
        dialogs = std::make_unique<rbtest::ScriptedDialogs>();
        form = new TForm(app.get());
        box = new TGroupBox(form);
        box->SetParent(form);
        box->SetBounds(0, 0, 300, 200);
        form->resize(320, 240);
    }
    void cleanup() {
        // Verified before the form goes, so that a dialog a case expected but never got fails that
        // case.
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        delete form;
        form = nullptr;
        dialogs.reset();
        // Once the form is deleted, no top-level window may still be visible; this catches a
        // dialog or form a case left up.
        const auto tops = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(tops.begin(), tops.end(), [](QWidget* w) { return w->isVisible(); }));
    }

    void componentIndex_followsCreationOrderWithinOwner() {
        TEdit* a = new TEdit(box);
        TLabel* b = new TLabel(box);
        TEdit* c = new TEdit(box);
        // Indices follow creation order within the owner box: 0, 1, 2.
        QCOMPARE(a->ComponentIndex(), 0);
        QCOMPARE(b->ComponentIndex(), 1);
        QCOMPARE(c->ComponentIndex(), 2);
        QCOMPARE(box->ComponentCount(), 3);
        // Deleting b moves c from index 2 to index 1.
        delete b;  // a freed component leaves its owner's list
        QCOMPARE(c->ComponentIndex(), 1);
        QCOMPARE(box->Components(1), static_cast<TComponent*>(c));
    }
    void ownerFreesComponents_andQtParentDeletionIsSafe() {
        // The inner box is owned by the form but has the box as its Qt parent, so deleting the box
        // takes it and its edit along through Qt.
        auto* inner = new TGroupBox(form);
        inner->SetParent(box);
        auto* e = new TEdit(inner);
        e->SetParent(inner);
        QPointer<QLineEdit> watch(e);
        delete box;  // Qt deletes the inner box and its edit with it
        box = nullptr;
        QVERIFY(watch.isNull());
        // Both boxes have left the form's list, so no stale entries point at deleted objects.
        QCOMPARE(form->ComponentCount(), 0);
    }
    void visible_isTheControlsOwnFlag() {
        auto* e = new TEdit(box);
        e->SetParent(box);
        // Visible reports the control's own flag, not whether it is on screen, so hiding or
        // showing the parent box never changes it.
        QVERIFY(e->Visible());         // form not shown yet: still its own flag
        box->SetVisible(false);
        QVERIFY(e->Visible());
        e->SetVisible(false);
        box->SetVisible(true);
        QVERIFY(!e->Visible());
    }
    void keyDown_givesVirtualKeyCodes() {
        auto* e = new TEdit(box);
        e->SetParent(box);
        QList<int> keys;
        e->OnKeyDown = [&](TObject* s, WORD& k, TShiftState) {
            // The sender is the edit itself, seen through its TControl base.
            QCOMPARE(s, static_cast<TObject*>(static_cast<TControl*>(e)));
            keys << k;
        };
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form, rbtest::kEventWaitMs));
        e->SetFocus();
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClick(e, Qt::Key_F1);
        QTest::keyClick(e, Qt::Key_5);
        QTest::keyClick(e, Qt::Key_Period);
        // Return gives 13, F1 gives 112, a digit gives its own character code, and the period
        // gives 190, which are the Windows virtual-key codes; the keys still reach the edit, so
        // its text becomes "5.".
        QCOMPARE(keys, (QList<int>{13, 112, '5', 190}));
        QCOMPARE(e->Text(), QString("5."));
    }
    void keyDown_zeroKeySwallowsIt() {
        auto* e = new TEdit(box);
        e->SetParent(box);
        // Setting the key to 0 swallows it; a typed lowercase a arrives with the code 'A', so
        // typing "bab" leaves "bb".
        e->OnKeyDown = [](TObject*, WORD& k, TShiftState) { if (k == 'A') k = 0; };
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form, rbtest::kEventWaitMs));
        e->SetFocus();
        QTest::keyClicks(e, "bab");
        QCOMPARE(e->Text(), QString("bb"));
        QVERIFY(e->Modified());
        // Text set by the program clears the modified flag.
        e->SetText("x");  // the program's text clears the flag
        QVERIFY(!e->Modified());
    }
    void maxLength_limitsTypingNotTheProgramsText() {
        auto* e = new TEdit(box);
        e->SetParent(box);
        e->SetMaxLength(4);
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form, rbtest::kEventWaitMs));
        e->SetFocus();
        // Only the first four typed characters are taken.
        QTest::keyClicks(e, "123456");
        QCOMPARE(e->Text(), QString("1234"));
        // The limit does not cut text set by the program, even though this one is far longer than
        // 4.
        e->SetText("a value read from a file");  // kept whole
        QCOMPARE(e->Text(), QString("a value read from a file"));
        // Moves the cursor to the end without selecting, so the keys below act on the last
        // character.
        e->end(false);
        QTest::keyClick(e, Qt::Key_Backspace);  // a long text may still shrink
        QCOMPARE(e->Text(), QString("a value read from a fil"));
        // At 23 characters, which is above the limit of 4, a typed character is refused.
        QTest::keyClick(e, Qt::Key_X);          // but not grow
        QCOMPARE(e->Text(), QString("a value read from a fil"));
    }
    // The box's own undo (Ctrl+Z) is a change by the user: the box stays
    // modified, also when the undo brings back the program's text, as the
    // box's Undo operation keeps it.
    void ownUndoKey_leavesTheBoxModified() {
        auto* e = new TEdit(box);
        e->SetParent(box);
        e->SetText("Ring road");
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form, rbtest::kEventWaitMs));
        e->SetFocus();
        e->end(false);
        QTest::keyClicks(e, "x");
        QVERIFY(e->Modified());
        // Ctrl+Z removes the typed x and brings back the program's text, yet the flag stays set.
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->Text(), QString("Ring road"));
        QVERIFY(e->Modified());
        // Keys that change nothing leave the flag as the program set it.
        e->SetText("Ring road");
        // After SetText, Ctrl+Z and Home leave the text as the program set it, so the flag stays
        // clear.
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Home);
        QVERIFY(!e->Modified());
    }
    void onExit_whenFocusMovesToAnotherControl() {
        auto* a = new TEdit(box);
        a->SetParent(box);
        auto* b = new TEdit(box);
        b->SetParent(box);
        b->SetTop(40);
        int exits = 0;
        // Only the first edit's exits are counted.
        a->OnExit = [&](TObject*) { ++exits; };
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form, rbtest::kEventWaitMs));
        a->SetFocus();
        QTRY_VERIFY_WITH_TIMEOUT(a->Focused(), rbtest::kEventWaitMs);
        b->SetFocus();
        QTRY_VERIFY_WITH_TIMEOUT(b->Focused(), rbtest::kEventWaitMs);
        // Moving the focus from a to b fires a's OnExit exactly once.
        QCOMPARE(exits, 1);
        a->SetFocus();
        QTest::keyClick(a, Qt::Key_Tab);
        // Tab from a moves the focus onward; the count is read right after the key, without a
        // wait, so this exit has already been handled.
        QCOMPARE(exits, 2);
    }
    void checkBox_clickOnEveryChange_comboChangeOnlyFromUser() {
        auto* chk = new TCheckBox(box);
        chk->SetParent(box);
        auto* cbo = new TComboBox(box);
        cbo->SetParent(box);
        cbo->SetTop(40);
        cbo->SetItems({"one", "two"});
        int clicks = 0, changes = 0;
        chk->OnClick = [&](TObject*) { ++clicks; };
        cbo->OnChange = [&](TObject*) { ++changes; };
        chk->SetChecked(true);
        chk->SetChecked(false);
        // OnClick fires on SetChecked by the program in both directions, so the count is 2.
        QCOMPARE(clicks, 2);
        cbo->SetItemIndex(1);
        // SetItemIndex by the program does not fire OnChange.
        QCOMPARE(changes, 0);
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form, rbtest::kEventWaitMs));
        cbo->setFocus();
        // Up from index 1 selects index 0; this change comes from the user, so OnChange fires
        // once.
        QTest::keyClick(cbo, Qt::Key_Up);
        QCOMPARE(cbo->ItemIndex(), 0);
        QCOMPARE(changes, 1);
    }
    void handlerException_showsErrorBoxAndGoesOn() {
        auto* btn = new TButton(box);
        btn->SetParent(box);
        bool after = false;
        btn->OnClick = [&](TObject*) {
            // StrToInt("x") throws before after is set; the layer catches the throw and shows an
            // error box with the application's title and a stop icon.
            core::StrToInt("x");
            after = true;
        };
        // Scripted before the click because the box comes up during the click.
        dialogs->expectMessage("Ovanta", "'x' is not a valid integer value.", MB_OK | MB_ICONSTOP, IDOK);
        btn->click();
        // The click returns normally, yet the rest of the handler was skipped.
        QVERIFY(!after);
    }
    void hint_shortAndLongParts() {
        auto* e = new TEdit(box);
        e->SetHint("short|long");
        e->SetShowHint(true);
        QCOMPARE(e->toolTip(), QString("short"));
        // GetLongHint gives the part after '|', or the whole text when there is no '|'.
        QCOMPARE(GetLongHint(e->Hint()), QString("long"));
        QCOMPARE(GetLongHint("both"), QString("both"));
    }
    void scriptedDialogs_reportUnexpectedAndMissing() {
        // Constructing it installs it as the dialog service, so the calls below reach it and not
        // the fixture's instance.
        rbtest::ScriptedDialogs inner;  // takes over the service for this case
        // An unscripted dialog gets IDCANCEL and is recorded as an error.
        QCOMPARE(ShowMessageBox("surprise", "X", MB_OK), int(IDCANCEL));
        QVERIFY(!inner.verify());
        QVERIFY(inner.report().contains("unexpected dialog message \"X\": \"surprise\""));
        // reset clears the recorded errors and the pending expectations, so the next check starts
        // empty.
        inner.reset();
        inner.expectMessage("Y", "never shown");
        QVERIFY(!inner.verify());
        // An expectation still pending at verify time is reported as never having come.
        QVERIFY(inner.report().contains("never came"));
        inner.reset();
        // Gives the service back to the fixture's scripted dialogs, which inner had taken over.
        SetDialogService(dialogs.get());
    }
};

RB_GUI_TEST_MAIN(TestVclControls)
#include "test_vcl_controls.moc"
