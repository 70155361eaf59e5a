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
#include "vcl/label.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The box a key goes to: a descriptive box, a grid cell (both Edit
// targets) or the area factor box (no target).
enum KeyBox { Descriptive, GridCell, AreaFactor };

}  // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(KeyBox)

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
                if (route == ByKey) {
                    // The disabled item leaves Ctrl+X to the box, which cuts.
                    QCOMPARE(box->Text(), QString("ramp"));
                    QCOMPARE(clip->text(), QString("north "));
                } else {
                    QCOMPARE(box->Text(), QString("north ramp"));
                    QCOMPARE(clip->text(), QString("old"));
                }
                QVERIFY(CutCopyAre(false));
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

    // An Edit key pressed in a box whose text was typed and then selected
    // with the keyboard (Ctrl+A). An enabled item takes the key and runs the
    // frame's command on the focused Edit target; a disabled one leaves it
    // to the box, which copies, cuts, pastes or takes back its own text as
    // a line edit does, whether or not the box is a target.
    void editKey_goesToTheBoxOnlyWhileItsItemIsDisabled_data() {
        QTest::addColumn<bool>("velmore");
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<KeyBox>("where");
        QTest::addColumn<QString>("text");       // after the key; "" also for a cut box
        QTest::addColumn<QString>("clipboard");  // after the key; "old" before it
        QTest::addColumn<bool>("cutCopy");       // Cut and Copy after the key
        struct Row {
            const char* name;
            Command command;
            bool enabled;
            KeyBox where;
            const char* text;
            const char* clipboard;
            bool cutCopy;
        };
        // Typed: "q7" in 分析人員, "2.4" in the lane-width cell of section I,
        // "1.5" in the area factor box ("1.0" before). Undo's "before" is the
        // box's text before typing.
        const Row rows[] = {
            {"Ctrl+C, Copy disabled, descriptive", Copy, false, Descriptive, "q7", "q7", false},
            {"Ctrl+C, Copy enabled, descriptive", Copy, true, Descriptive, "q7", "q7", true},
            {"Ctrl+C, Copy disabled, grid cell", Copy, false, GridCell, "2.4", "2.4", false},
            {"Ctrl+C, Copy enabled, grid cell", Copy, true, GridCell, "2.4", "2.4", true},
            {"Ctrl+C, Copy disabled, area factor", Copy, false, AreaFactor, "1.5", "1.5", false},
            {"Ctrl+C, Copy enabled, area factor", Copy, true, AreaFactor, "1.5", "old", true},
            {"Ctrl+X, Cut disabled, descriptive", Cut, false, Descriptive, "", "q7", false},
            {"Ctrl+X, Cut enabled, descriptive", Cut, true, Descriptive, "", "q7", true},
            {"Ctrl+X, Cut disabled, grid cell", Cut, false, GridCell, "", "2.4", false},
            {"Ctrl+X, Cut enabled, grid cell", Cut, true, GridCell, "", "2.4", true},
            {"Ctrl+X, Cut disabled, area factor", Cut, false, AreaFactor, "", "1.5", false},
            {"Ctrl+X, Cut enabled, area factor", Cut, true, AreaFactor, "1.5", "old", true},
            // Paste starts with Cut and Copy enabled: the frame's Paste
            // disables them, the box's own paste leaves them.
            {"Ctrl+V, Paste disabled, descriptive", Paste, false, Descriptive, "old", "old", true},
            {"Ctrl+V, Paste enabled, descriptive", Paste, true, Descriptive, "old", "old", false},
            {"Ctrl+V, Paste disabled, grid cell", Paste, false, GridCell, "old", "old", true},
            {"Ctrl+V, Paste enabled, grid cell", Paste, true, GridCell, "old", "old", false},
            {"Ctrl+V, Paste disabled, area factor", Paste, false, AreaFactor, "old", "old", true},
            {"Ctrl+V, Paste enabled, area factor", Paste, true, AreaFactor, "1.5", "old", false},
            // In a changed descriptive box or any grid cell the Ctrl key
            // going down marks the window, which offers Undo again; the box
            // that marks nothing shows the rule (and boxEdit_isAnEditLikeTyping
            // a descriptive box after saving).
            {"Ctrl+Z, Undo enabled, descriptive", Undo, true, Descriptive, "before", "old", false},
            {"Ctrl+Z, Undo enabled, grid cell", Undo, true, GridCell, "before", "old", false},
            {"Ctrl+Z, Undo disabled, area factor", Undo, false, AreaFactor, "before", "old", false},
            {"Ctrl+Z, Undo enabled, area factor", Undo, true, AreaFactor, "1.5", "old", false},
        };
        for (const Row& r : rows) {
            QTest::addRow("%s", r.name) << false << r.command << r.enabled << r.where << QString::fromUtf8(r.text)
                                        << QString::fromUtf8(r.clipboard) << r.cutCopy;
            QTest::addRow("velmore, %s", r.name) << true << r.command << r.enabled << r.where
                                                 << QString::fromUtf8(r.text) << QString::fromUtf8(r.clipboard)
                                                 << r.cutCopy;
        }
    }
    void editKey_goesToTheBoxOnlyWhileItsItemIsDisabled() {
        QFETCH(bool, velmore);
        QFETCH(Command, command);
        QFETCH(bool, enabled);
        QFETCH(KeyBox, where);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QFETCH(bool, cutCopy);
        if (velmore) core::setEdition(core::EditionId::Velmore);
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(w);
        TEdit* box = where == Descriptive ? w->edt_anaman : where == GridCell ? w->edt_width[0] : w->edt_fp;
        const QString before = box->Text();
        QVERIFY(Type(box, where == Descriptive ? "q7" : where == GridCell ? "2.4" : "1.5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->SelText(), box->Text());
        // The item states as the window's handlers leave them, then the one
        // under test.
        SetCutCopy(command == Paste || (command != Undo && enabled));
        frame->EditPasteItem->SetEnabled(command != Paste || enabled);
        frame->sbtn_paste->SetEnabled(command != Paste || enabled);
        frame->EditUndoItem->SetEnabled(command == Undo && enabled);
        frame->sbtn_undo->SetEnabled(command == Undo && enabled);
        QCOMPARE(QApplication::clipboard()->text(), QString("old"));

        Run(command, ByKey);

        QCOMPARE(box->Text(), text == "before" ? before : text);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        QCOMPARE(frame->EditCutItem->Enabled(), cutCopy);
        QVERIFY(CutCopyAre(cutCopy));
        QVERIFY(dialogs->seen.isEmpty());
    }

    // A cut, paste or undo that the box does itself is an edit of the box
    // like typing: its key handler runs (a descriptive box marks the window
    // once its text has changed, a grid cell on every key), and leaving the
    // box runs its checks and rewrites the report as after typing.
    void boxEdit_isAnEditLikeTyping_data() {
        QTest::addColumn<bool>("velmore");
        QTest::addColumn<Command>("command");
        QTest::addColumn<KeyBox>("where");
        for (bool velmore : {false, true}) {
            const char* e = velmore ? "velmore" : "roundabout";
            QTest::addRow("%s, paste into a descriptive box", e) << velmore << Paste << Descriptive;
            QTest::addRow("%s, cut from a descriptive box", e) << velmore << Cut << Descriptive;
            QTest::addRow("%s, undo in a descriptive box", e) << velmore << Undo << Descriptive;
            QTest::addRow("%s, paste into a lane-width cell", e) << velmore << Paste << GridCell;
        }
    }
    void boxEdit_isAnEditLikeTyping() {
        QFETCH(bool, velmore);
        QFETCH(Command, command);
        QFETCH(KeyBox, where);
        if (velmore) core::setEdition(core::EditionId::Velmore);
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(w);
        QCOMPARE(w->Tag, 0);
        QVERIFY(!frame->EditUndoItem->Enabled() && !frame->FileSaveItem->Enabled());
        // Text put on the clipboard by another program after the last click:
        // Paste still shows the clipboard as it was then.
        QApplication::clipboard()->setText("3");
        frame->EditPasteItem->SetEnabled(false);
        frame->sbtn_paste->SetEnabled(false);
        auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };

        if (where == Descriptive) {
            TEdit* box = w->edt_FD;
            box->SetText("Ring road");  // as read from a project file
            QVERIFY(Focus(box));
            QString expected;
            if (command == Undo) {
                // Typed, then saved: the box is unchanged again and keeps its
                // own undo. The first Ctrl+Z runs the Edit command, which
                // finds no changed box and disables Undo; the second goes to
                // the box.
                w->ProjectFileName = QDir::current().absoluteFilePath("keys.ROF");
                key(Qt::Key_End, Qt::NoModifier);
                key(Qt::Key_X, Qt::NoModifier);
                key(Qt::Key_S);
                QCOMPARE(w->Tag, 0);
                QVERIFY(QFileInfo::exists(w->ProjectFileName));
                QVERIFY(!box->Modified());
                key(Qt::Key_Z);
                QVERIFY(!frame->EditUndoItem->Enabled());
                QCOMPARE(box->Text(), QString("Ring roadx"));
                expected = "Ring road";
            } else {
                key(Qt::Key_A);
                expected = command == Paste ? "3" : "";
            }
            key(command == Paste ? Qt::Key_V : command == Cut ? Qt::Key_X : Qt::Key_Z);
            QCOMPARE(box->Text(), expected);
            QVERIFY(box->Modified());
            if (command == Cut) QCOMPARE(QApplication::clipboard()->text(), QString("Ring road"));
            // As after the first typed key, the box's change marks the window
            // with the next key or when the box is left.
            QCOMPARE(w->Tag, 0);
            QVERIFY(!frame->FileSaveItem->Enabled());
            QVERIFY(QFile::remove(w->ReportFileName));
            key(Qt::Key_Tab, Qt::NoModifier);
            QVERIFY(!box->hasFocus());
            QCOMPARE(w->Tag, 1);
            QVERIFY(frame->FileSaveItem->Enabled() && frame->EditUndoItem->Enabled());
            QVERIFY(QFileInfo::exists(w->ReportFileName));  // rewritten on leaving
        } else {
            // Pasted into one cell, typed into the next: leaving each checks
            // it the same way.
            TEdit* pasted = w->edt_width[0];
            TEdit* typed = w->edt_width[1];
            // Reached with Tab, which selects the text, so that Ctrl+V is the
            // only key pressed in the cell.
            pasted->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY_WITH_TIMEOUT(pasted->hasFocus(), rbtest::kEventWaitMs);
            QCOMPARE(pasted->SelText(), pasted->Text());
            key(Qt::Key_V);
            QCOMPARE(pasted->Text(), QString("3"));
            QCOMPARE(w->Tag, 1);
            QVERIFY(w->ChangeFlags[1]);  // lane width
            QVERIFY(frame->FileSaveItem->Enabled() && frame->EditUndoItem->Enabled());
            const QString factorBefore = w->lab_fw[0]->Caption();
            key(Qt::Key_Tab, Qt::NoModifier);
            QVERIFY(!pasted->hasFocus());
            QVERIFY(w->lab_fw[0]->Caption() != factorBefore);
            QVERIFY(Type(typed, "3"));
            key(Qt::Key_Tab, Qt::NoModifier);
            QVERIFY(!typed->hasFocus());
            QCOMPARE(w->lab_fw[0]->Caption(), w->lab_fw[1]->Caption());
        }
        QVERIFY2(dialogs->seen.isEmpty(), "nothing to warn about");
    }

    // Every other menu shortcut follows the same rule inside an analysis
    // window: the enabled item runs, a disabled one leaves the key to the
    // focused box, whose key handler then sees it. A key whose item the
    // edition does not have goes to the box too.
    void menuShortcut_disabledItemLeavesTheKeyToTheBox_data() {
        QTest::addColumn<bool>("velmore");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("runs");
        const QList<QPair<const char*, Qt::Key>> items{
            {"FileNewItem", Qt::Key_N},  {"FileOpenItem", Qt::Key_O},  {"FileSaveItem", Qt::Key_S},
            {"FilePrintItem", Qt::Key_P}, {"FileExitItem", Qt::Key_Q}, {"ViewBrowser", Qt::Key_B},
            {"HContent", Qt::Key_H},      {"EditUndoItem", Qt::Key_Z}, {"EditCutItem", Qt::Key_X},
            {"EditCopyItem", Qt::Key_C},  {"EditPasteItem", Qt::Key_V},
        };
        for (bool velmore : {false, true})
            for (const auto& [name, key] : items)
                for (bool enabled : {true, false}) {
                    // velmore's File menu has no New item.
                    const bool runs = enabled && !(velmore && QByteArray(name) == "FileNewItem");
                    QTest::addRow("%s, %s %s", velmore ? "velmore" : "roundabout", name,
                                  enabled ? "enabled" : "disabled")
                        << velmore << QString::fromLatin1(name) << int(key) << enabled << runs;
                }
    }
    void menuShortcut_disabledItemLeavesTheKeyToTheBox() {
        QFETCH(bool, velmore);
        QFETCH(QString, item);
        QFETCH(int, key);
        QFETCH(bool, enabled);
        QFETCH(bool, runs);
        if (velmore) core::setEdition(core::EditionId::Velmore);
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(w);
        auto* menuItem = dynamic_cast<TMenuItem*>(frame->FindComponent(item));
        if (!menuItem) menuItem = dynamic_cast<TMenuItem*>(w->FindComponent(item));
        QVERIFY(menuItem);
        // The command itself is not under test: only whether it is reached.
        int ran = 0;
        menuItem->OnClick = [&ran](TObject*) { ++ran; };
        menuItem->SetEnabled(enabled);
        // An unchanged descriptive box: its handler marks nothing, so the
        // Ctrl key going down first leaves the item states alone.
        TEdit* box = w->edt_anaman;
        QList<WORD> seen;
        const TKeyEvent handler = box->OnKeyDown;
        box->OnKeyDown = [&seen, handler](TObject* s, WORD& k, TShiftState sh) {
            seen << k;
            handler(s, k, sh);
        };
        QVERIFY(Focus(box));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);

        QCOMPARE(ran, runs ? 1 : 0);
        QCOMPARE(seen.contains(WORD(key)), !runs);
        QCOMPARE(w->Tag, 0);
        QCOMPARE(frame->ActiveMDIChild(), static_cast<TForm*>(w));
        QVERIFY(dialogs->seen.isEmpty());
    }

    // A second Ctrl+Z changes nothing more. The box that Undo took back
    // stays changed, so the Ctrl key going down in it offers Undo again (any
    // key there does), and Z runs the frame's Undo, which has nothing left
    // to take back.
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
