// The Edit commands as the user reaches them: the menu item, the tool button
// and the shortcut pressed in the box that has the focus must all do the
// same, wherever the focus is in the analysis window. The shortcut goes to
// QApplication::focusWidget() as a key event, so the focused line edit gets
// its chance to take the key as it would for a real key press.
#include "analysis/chiform.h"
#include "core/edition.h"
#include "frame/main_form.h"
#include "frame/webshow.h"
#include "support/frame_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/display.h"
#include "vcl/edit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>

using analysis::TChiForm;
using namespace frame;
using namespace vcl;

namespace {

enum Route { ByMenu, ByButton, ByKey };
enum Case {
    UndoTwoDescriptiveBoxes,  // typed in 分析人員, then in 機關/公司
    UndoFlowCell,             // typed in a slow-lane flow cell
    CutSelection,
    CutWhileDisabled,
    CopySelection,
    CopyFromNoTarget,  // the area factor box is no Edit target
    PasteIntoGridCell,
    PasteIntoNoTarget,
};
enum Command { Undo, Cut, Copy, Paste };

Command CommandOf(Case c) {
    switch (c) {
        case UndoTwoDescriptiveBoxes:
        case UndoFlowCell: return Undo;
        case CutSelection:
        case CutWhileDisabled: return Cut;
        case CopySelection:
        case CopyFromNoTarget: return Copy;
        default: return Paste;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Case)

class TestFrameEditRoutes : public QObject, public rbtest::FrameFixture {
    Q_OBJECT

    void MakeFrame() {
        newFrame();
        frame->resize(1024, 740);
        frame->Show();
        // The window manager makes the frame the active window.
        QApplication::setActiveWindow(frame);
        QVERIFY(QTest::qWaitForWindowActive(frame, rbtest::kEventWaitMs));
    }
    bool CutCopyAre(bool on) const {
        return frame->EditCutItem->Enabled() == on && frame->EditCopyItem->Enabled() == on &&
               frame->sbtn_cut->Enabled() == on && frame->sbtn_copy->Enabled() == on;
    }
    void Run(Command c, Route r) {
        TMenuItem* items[] = {frame->EditUndoItem, frame->EditCutItem, frame->EditCopyItem, frame->EditPasteItem};
        TSpeedButton* buttons[] = {frame->sbtn_undo, frame->sbtn_cut, frame->sbtn_copy, frame->sbtn_paste};
        const Qt::Key keys[] = {Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V};
        switch (r) {
            case ByMenu: items[c]->Action()->trigger(); break;
            case ByButton: QTest::mouseClick(buttons[c], Qt::LeftButton); break;
            case ByKey: {
                QWidget* focused = QApplication::focusWidget();
                QVERIFY(focused);
                QTest::keyClick(focused, keys[c], Qt::ControlModifier);
                break;
            }
        }
    }

private slots:
    void initTestCase() { rbtest::copyShippedData(); }
    void init() {
        startFrameTest();
        // Text on the clipboard before the window opens: Paste is offered.
        QApplication::clipboard()->setText("old");
    }
    void cleanup() { endFrameTest(); }

    void editCommand_sameByMenuButtonAndKey_data() {
        QTest::addColumn<bool>("velmore");
        QTest::addColumn<Case>("which");
        QTest::addColumn<Route>("route");
        const QList<QPair<const char*, Case>> cases{
            {"undo after two descriptive boxes", UndoTwoDescriptiveBoxes},
            {"undo in a flow cell", UndoFlowCell},
            {"cut a selection", CutSelection},
            {"cut while disabled", CutWhileDisabled},
            {"copy a selection", CopySelection},
            {"copy from the area factor", CopyFromNoTarget},
            {"paste into a lane cell", PasteIntoGridCell},
            {"paste into the area factor", PasteIntoNoTarget},
        };
        for (const auto& c : cases) {
            QTest::addRow("%s, menu", c.first) << false << c.second << ByMenu;
            QTest::addRow("%s, button", c.first) << false << c.second << ByButton;
            QTest::addRow("%s, Ctrl key", c.first) << false << c.second << ByKey;
            QTest::addRow("velmore, %s, Ctrl key", c.first) << true << c.second << ByKey;
        }
    }
    void editCommand_sameByMenuButtonAndKey() {
        QFETCH(bool, velmore);
        QFETCH(Case, which);
        QFETCH(Route, route);
        if (velmore) core::setEdition(core::EditionId::Velmore);
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(w);
        QClipboard* clip = QApplication::clipboard();
        TEdit* box = nullptr;
        QString before, other, otherBefore;
        switch (which) {
            case UndoTwoDescriptiveBoxes:
                before = w->edt_compan->Text();
                otherBefore = w->edt_anaman->Text();
                QVERIFY(Type(w->edt_anaman, "Wang"));
                QVERIFY(Type(w->edt_compan, "Harnfeld"));
                box = w->edt_compan;
                QVERIFY(frame->EditUndoItem->Enabled() && frame->sbtn_undo->Enabled());
                break;
            case UndoFlowCell:
                box = w->edt_flow[2 * 2 + 1][0];  // slow lane of leaving leg 3, entering leg 1
                before = box->Text();
                QVERIFY(Type(box, "321"));
                break;
            case CutSelection:
            case CutWhileDisabled:
                box = w->edt_prodescript;
                QVERIFY(Type(box, "north ramp"));
                box->setSelection(0, 6);
                SetCutCopy(which == CutSelection);
                break;
            case CopySelection:
                box = w->edt_compan;
                QVERIFY(Type(box, "Harnfeld"));
                box->setSelection(0, 4);
                SetCutCopy(true);
                break;
            case CopyFromNoTarget:
            case PasteIntoNoTarget:
                box = w->edt_fp;
                before = box->Text();
                QVERIFY(Focus(box));
                box->selectAll();
                SetCutCopy(true);
                break;
            case PasteIntoGridCell:
                box = w->edt_lane[0];  // section "I"
                QVERIFY(Focus(box));
                box->selectAll();
                SetCutCopy(true);
                break;
        }
        if (CommandOf(which) == Paste) clip->setText(which == PasteIntoGridCell ? "3" : "9");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));

        Run(CommandOf(which), route);

        switch (which) {
            case UndoTwoDescriptiveBoxes:
                QCOMPARE(w->edt_anaman->Text(), otherBefore);
                [[fallthrough]];
            case UndoFlowCell:
                QCOMPARE(box->Text(), before);
                QVERIFY(!frame->EditUndoItem->Enabled());
                QVERIFY(!frame->sbtn_undo->Enabled());
                QCOMPARE(w->Tag, 1);  // still unsaved
                break;
            case CutSelection:
                QCOMPARE(box->Text(), QString("ramp"));
                QCOMPARE(clip->text(), QString("north "));
                QVERIFY(CutCopyAre(true));
                break;
            case CutWhileDisabled:
                QCOMPARE(box->Text(), QString("north ramp"));
                QCOMPARE(clip->text(), QString("old"));
                break;
            case CopySelection:
                QCOMPARE(clip->text(), QString("Harn"));
                QCOMPARE(box->Text(), QString("Harnfeld"));
                QVERIFY(CutCopyAre(true));
                break;
            case CopyFromNoTarget:
                QCOMPARE(clip->text(), QString("old"));
                QVERIFY(CutCopyAre(true));
                break;
            case PasteIntoGridCell:
                QCOMPARE(box->Text(), QString("3"));
                QVERIFY(CutCopyAre(false));
                break;
            case PasteIntoNoTarget:
                QCOMPARE(box->Text(), before);
                QVERIFY(CutCopyAre(false));
                break;
        }
        // The command checks nothing and shows nothing.
        QVERIFY(dialogs->seen.isEmpty());
    }

    // A second Ctrl+Z while Undo is disabled does nothing, as the disabled
    // menu item does: the box does not take back an edit on its own.
    void undoKey_whileUndoIsDisabledDoesNothing() {
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(Type(w->edt_anaman, "Wang"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!frame->EditUndoItem->Enabled());
        const QString undone = w->edt_anaman->Text();
        QVERIFY(undone != "Wang");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->edt_anaman->Text(), undone);
        // Typing offers Undo again, and the key then works again.
        QTest::keyClicks(w->edt_anaman, "x");
        QVERIFY(frame->EditUndoItem->Enabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->edt_anaman->Text(), undone);
    }

    // With a browser window active the Edit keys do nothing, neither in
    // the browser nor in the analysis window behind it; the address box on
    // the tool bar keeps its own keys. Back in the analysis window, the keys
    // run the frame's commands again.
    void editKeys_actOnlyWhileAnAnalysisWindowIsActive() {
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(Type(w->edt_anaman, "Wang"));
        frame->ViewBrowser->Action()->trigger();
        auto* browser = dynamic_cast<TWebshow*>(frame->ActiveMDIChild());
        QVERIFY(browser);
        QVERIFY(Focus(browser->CWebbrow));
        SetCutCopy(true);
        frame->EditUndoItem->SetEnabled(true);
        QApplication::clipboard()->setText("clip");
        for (Qt::Key k : {Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V})
            QTest::keyClick(QApplication::focusWidget(), k, Qt::ControlModifier);
        QCOMPARE(w->edt_anaman->Text(), QString("Wang"));
        QVERIFY(CutCopyAre(true));
        QVERIFY(frame->EditUndoItem->Enabled());
        QCOMPARE(QApplication::clipboard()->text(), QString("clip"));

        QLineEdit* address = frame->cbo_url->lineEdit();
        QVERIFY(Focus(address));
        address->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(address->text(), QString("clip"));
        QVERIFY(CutCopyAre(true));

        // The user picks the analysis window from the Window menu.
        frame->MdiArea()->setActiveSubWindow(w->SubWindow());
        QVERIFY(Focus(w->edt_compan));
        w->edt_compan->selectAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->edt_compan->Text(), QString("clip"));
        QVERIFY(CutCopyAre(false));
    }
};

RB_GUI_TEST_MAIN(TestFrameEditRoutes)
#include "test_frame_edit_routes.moc"
