// The frame's report output, Edit, Window and View commands, driven through
// their menu items and tool buttons with real key presses and focus changes
// in an analysis window. Every dialog goes through the scripted service, so
// a command that should do nothing fails the test if it shows anything.
#include "analysis/chiform.h"
#include "core/edition.h"
#include "frame/edit_targets.h"
#include "frame/main_form.h"
#include "frame/webshow.h"
#include "support/frame_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/clipboard.h"
#include "vcl/display.h"
#include "vcl/edit.h"
#include "vcl/updown.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>
#include <memory>

using analysis::TChiForm;
using namespace frame;
using namespace vcl;

namespace {

// Linear search by pointer identity, used to tell whether a given box is among the Edit targets.
bool Contains(const std::vector<TEdit*>& v, TEdit* e) { return std::find(v.begin(), v.end(), e) != v.end(); }

}  // namespace

// Each test starts through startFrameTest in init and ends through endFrameTest in cleanup; the
// report tests and the View tests also run in the Velmore edition.
class TestFrameCommands : public QObject, public rbtest::FrameFixture {
    Q_OBJECT

    TMainForm* MakeFrame() {
        // Making the frame the active window lets key presses such as Ctrl+P and focus changes in
        // its children reach it.
        newFrame();
        frame->resize(1000, 700);
        frame->Show();
        QApplication::setActiveWindow(frame);
        return frame;
    }
    // A child that is no analysis window (as a browser window is).
    TForm* OtherChild(const QString& caption) {
        auto* child = new TForm(app.get(), fsMDIChild);
        child->SetCaption(caption);
        child->Show();
        // As a browser window does when it opens.
        frame->ShowChildCommands(false);
        return child;
    }
    // All four Cut and Copy controls enabled, both menu items and both tool buttons; a mixed state
    // makes this false.
    bool CutCopyEnabled() const {
        return frame->EditCutItem->Enabled() && frame->EditCopyItem->Enabled() && frame->sbtn_cut->Enabled() &&
               frame->sbtn_copy->Enabled();
    }
    // All four disabled; a mixed state fails both this and CutCopyEnabled.
    bool CutCopyDisabled() const {
        return !frame->EditCutItem->Enabled() && !frame->EditCopyItem->Enabled() && !frame->sbtn_cut->Enabled() &&
               !frame->sbtn_copy->Enabled();
    }
    // The MDI subwindow's rectangle inside the area's viewport, which the tiling checks compare
    // against the viewport size.
    static QRect Geometry(TForm* child) { return child->SubWindow()->geometry(); }
    // Shared data for the tests that run in both editions: one row with Velmore off and one with
    // it on.
    static void Editions() {
        QTest::addColumn<bool>("velmore");
        QTest::newRow("roundabout") << false;
        QTest::newRow("velmore") << true;
    }

private slots:
    // Copies the shipped data once, before any test in this class runs.
    void initTestCase() { rbtest::copyShippedData(); }
    void init() { startFrameTest(); }
    void cleanup() { endFrameTest(); }

    // ---- report output ----------------------------------------------------

    // Through the menu item's action, the tool button or Ctrl+P pressed in
    // the box that has the focus.
    void output_goesToTheAnalysisWindowsBrowser_data() {
        // item names a menu item or tool button by its Name, or is the literal "Ctrl+P"; kind is
        // the DialogKind the command must show.
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("kind");
        QTest::newRow("preview") << "FilePreviewItem" << int(DialogKind::PrintPreview);
        QTest::newRow("print") << "FilePrintItem" << int(DialogKind::Print);
        QTest::newRow("export") << "FileOutItem" << int(DialogKind::SavePage);
        QTest::newRow("print button") << "sbtn_print" << int(DialogKind::Print);
        QTest::newRow("print Ctrl+P") << "Ctrl+P" << int(DialogKind::Print);
    }
    void output_goesToTheAnalysisWindowsBrowser() {
        QFETCH(QString, item);
        QFETCH(int, kind);
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(w);
        QVERIFY(Focus(w->edt_anaman));
        // Picks the route: Ctrl+P goes to the focused widget, a name that FindComponent resolves
        // to a speed button is clicked with the mouse, and any other name triggers the action of
        // the menu item with that Name.
        auto run = [&] {
            if (item == "Ctrl+P") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
            } else if (auto* b = dynamic_cast<TSpeedButton*>(frame->FindComponent(item))) {
                QTest::mouseClick(b, Qt::LeftButton);
            } else {
                for (TMenuItem* i : {frame->FilePreviewItem, frame->FilePrintItem, frame->FileOutItem})
                    if (i->Name == item) i->Action()->trigger();
            }
        };
        // Exactly one dialog of the row's kind is expected and answered with IDCANCEL, so the
        // command runs no further than the dialog.
        dialogs->expect({DialogKind(kind), {}, {}, 0, false, DialogAnswer{IDCANCEL, {}, 1}, {}, {}});
        run();
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        // Only that one dialog appeared.
        QCOMPARE(dialogs->seen.size(), 1);

        // A browser window active: nothing at all. Export is still offered.
        frame->ViewBrowser->Action()->trigger();
        auto* browser = dynamic_cast<TWebshow*>(frame->ActiveMDIChild());
        QVERIFY(browser);
        // With focus in the browser control, Ctrl+P is pressed there and not in an analysis box.
        QVERIFY(Focus(browser->CWebbrow));
        run();
        QVERIFY(frame->FileOutItem->Enabled() && frame->FileOutItem->Visible());
        // The same command in a browser window shows no dialog, so the count stays at 1.
        QCOMPARE(dialogs->seen.size(), 1);
    }

    void output_withoutChildDoesNothing() {
        MakeFrame();
        // Export is offered even with no child open.
        QVERIFY(frame->FileOutItem->Enabled() && frame->FileOutItem->Visible());
        for (TMenuItem* i : {frame->FileOutItem, frame->FilePreviewItem, frame->FilePrintItem}) i->Action()->trigger();
        // Ctrl+P goes straight to the frame, since there is no child to take it.
        QTest::keyClick(frame, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(dialogs->seen.isEmpty());
    }

    // In Velmore, Preview is enabled but triggering it shows nothing, while Export still shows its
    // SavePage dialog.
    void output_velmorePreviewItemCarriesNoCommand() {
        core::setEdition(core::EditionId::Velmore);
        MakeFrame();
        QVERIFY(NewWindow());
        QVERIFY(frame->FilePreviewItem->Enabled());
        frame->FilePreviewItem->Action()->trigger();
        QVERIFY(dialogs->seen.isEmpty());
        // Export is expected to bring up the page-save dialog, answered with cancel.
        dialogs->expect({DialogKind::SavePage, {}, {}, 0, false, DialogAnswer{IDCANCEL, {}, 1}, {}, {}});
        frame->FileOutItem->Action()->trigger();
    }

    // ---- the Edit targets -------------------------------------------------

    void editTargets_followLegCountAndMedian_data() {
        // Covers 3 to 7 legs, each with and without a median: ten rows.
        QTest::addColumn<int>("legs");
        QTest::addColumn<bool>("median");
        for (int n = 3; n <= 7; ++n) {
            QTest::addRow("%d legs median", n) << n << true;
            QTest::addRow("%d legs no median", n) << n << false;
        }
    }
    void editTargets_followLegCountAndMedian() {
        QFETCH(int, legs);
        QFETCH(bool, median);
        MakeFrame();
        TChiForm* w = NewWindow();
        // The leg count is set through the up-down control and the median through the check box,
        // which are the inputs EditTargets follows.
        w->UD_icnum->SetPosition(legs);
        w->chk_median->SetChecked(median);
        const std::vector<TEdit*> t = EditTargets(*w);
        // Nine fixed boxes, five per leg, and legs squared flow boxes, doubled with a median; for
        // 4 legs that is 9+20+32=61 with a median and 9+20+16=45 without.
        QCOMPARE(int(t.size()), 9 + 5 * legs + legs * legs * (median ? 2 : 1));
        QCOMPARE(t[0], w->edt_anaman);
        QCOMPARE(t[8], w->edt_icnum);
        // After the nine fixed boxes, the lane, width and grade boxes of each leg come in turn,
        // starting at index 9.
        QCOMPARE(t[9], w->edt_lane[0]);
        QCOMPARE(t[10], w->edt_width[0]);
        QCOMPARE(t[11], w->edt_grade[0]);
        // Those three per-leg boxes fill 3*legs places, so the first PHF box is at 9+3*legs, e.g.
        // 21 for 4 legs.
        QCOMPARE(t[9 + 3 * legs], w->edt_phf[0]);
        // The last target is the last leg's flow box in the last row in use: for 4 legs, row
        // 2*3+1=7 with a median and row 6 without, column 3.
        QCOMPARE(t.back(), w->edt_flow[size_t(2 * (legs - 1) + (median ? 1 : 0))][size_t(legs - 1)]);
        QVERIFY(Contains(t, w->edt_lane[size_t(legs - 1)]));
        QVERIFY(Contains(t, w->edt_ped[size_t(legs - 1)]));
        // Row 1, the second row of the first leaving leg, is a target only with a median.
        QVERIFY(Contains(t, w->edt_flow[1][0]) == median);
        // Boxes for legs beyond the count are left out; that can only be checked below the maximum
        // of seven.
        if (legs < 7) {
            QVERIFY(!Contains(t, w->edt_lane[size_t(legs)]));
            QVERIFY(!Contains(t, w->edt_flow[0][size_t(legs)]));
            QVERIFY(!Contains(t, w->edt_flow[size_t(2 * legs)][0]));
        }
        // The area factor box is never a target.
        QVERIFY(!Contains(t, w->edt_fp));
        // With the leg-count box emptied only the nine boxes remain.
        w->edt_icnum->SetText(QString());
        // Without a leg count only the nine fixed boxes count, with no per-leg or flow boxes.
        QCOMPARE(int(EditTargets(*w).size()), 9);
    }

    // ---- Undo -------------------------------------------------------------

    void undo_withMedianRestoresTheSlowLaneBox() {
        MakeFrame();
        TChiForm* w = NewWindow();
        w->UD_icnum->SetPosition(4);
        w->chk_median->SetChecked(true);
        // The layout is arranged for 4 legs with a median, so the slow-lane rows are in use.
        w->ArrangeDataControls(4, true);
        TEdit* slow = w->edt_flow[2 * 2 + 1][0];  // slow lane of leaving leg 3, entering leg 1
        const QString before = slow->Text();
        QVERIFY(Type(slow, "321"));
        QVERIFY(frame->EditUndoItem->Enabled());
        QVERIFY(frame->sbtn_undo->Enabled());
        // The typed change marks the window as unsaved.
        QCOMPARE(w->Tag, 1);
        frame->EditUndoItem->Action()->trigger();
        QCOMPARE(slow->Text(), before);
        // After one undo there is nothing left to take back, so the item and the button go grey.
        QVERIFY(!frame->EditUndoItem->Enabled());
        QVERIFY(!frame->sbtn_undo->Enabled());
        QCOMPARE(w->Tag, 1);  // still unsaved
        QVERIFY(dialogs->seen.isEmpty());
    }

    void undo_withoutMedianLeavesTheHiddenSlowLaneBoxes() {
        MakeFrame();
        TChiForm* w = NewWindow();
        w->UD_icnum->SetPosition(4);
        w->chk_median->SetChecked(false);
        // Without a median the odd flow rows are not in use, so box [7][1] is outside the targets.
        w->ArrangeDataControls(4, false);
        TEdit* mixed = w->edt_flow[6][1];  // leaving leg 4, entering leg 2
        TEdit* hidden = w->edt_flow[7][1];
        const QString before = mixed->Text();
        QVERIFY(Type(mixed, "77"));
        // A hidden box with an edit of its own is no target.
        hidden->insert("9");
        const QString hiddenText = hidden->Text();
        // The hidden box really has an edit of its own, so leaving it alone shows that undo
        // skipped it.
        QVERIFY(hidden->Modified());
        // Undo through the tool button instead of the menu.
        QTest::mouseClick(frame->sbtn_undo, Qt::LeftButton);
        QCOMPARE(mixed->Text(), before);
        QCOMPARE(hidden->Text(), hiddenText);
        QVERIFY(!frame->sbtn_undo->Enabled());
    }

    void undo_takesBackTheLastEditInEveryBox() {
        MakeFrame();
        TChiForm* w = NewWindow();
        TEdit* name = w->edt_anaman;
        TEdit* lanes = w->edt_lane[1];
        const QString nameBefore = name->Text(), lanesBefore = lanes->Text();
        QVERIFY(Type(name, "Wang"));
        QVERIFY(Type(lanes, "2"));  // leaving the name box checks nothing there
        QCOMPARE(name->Text(), QString("Wang"));
        // A single undo takes back the latest edit in both boxes, not only in the one edited last.
        frame->EditUndoItem->Action()->trigger();
        QCOMPARE(name->Text(), nameBefore);
        QCOMPARE(lanes->Text(), lanesBefore);
        QVERIFY(!frame->EditUndoItem->Enabled());
        // The next change offers it again.
        QVERIFY(Type(lanes, "3"));
        QVERIFY(frame->EditUndoItem->Enabled());
    }

    void undo_otherChildActiveDoesNothing() {
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(Type(w->edt_lane[0], "2"));
        QVERIFY(frame->EditUndoItem->Enabled());
        OtherChild("browser");
        // The item is switched on again with the other child active, so the trigger reaches the
        // command instead of a disabled item.
        frame->EnableSaveAndUndo();
        frame->EditUndoItem->Action()->trigger();
        // The command did nothing: the analysis box keeps its typed "2" and Undo stays enabled.
        QCOMPARE(w->edt_lane[0]->Text(), QString("2"));
        QVERIFY(frame->EditUndoItem->Enabled());
    }

    // ---- Cut, Copy, Paste -------------------------------------------------

    void cut_movesTheSelectionAndKeepsCutCopy() {
        MakeFrame();
        TChiForm* w = NewWindow();
        TEdit* box = w->edt_prodescript;
        QVERIFY(Type(box, "north ramp"));
        // Selects the first six characters, "north ".
        box->setSelection(0, 6);  // "north "
        // The clipboard is set to "old" first, so finding the selection there shows that the cut
        // wrote it.
        QApplication::clipboard()->setText("old");
        SetCutCopy(true);
        QTest::mouseClick(frame->sbtn_cut, Qt::LeftButton);
        // "north ramp" with "north " cut away leaves "ramp".
        QCOMPARE(box->Text(), QString("ramp"));
        QCOMPARE(QApplication::clipboard()->text(), QString("north "));
        // Cut and Copy stay enabled after a cut.
        QVERIFY(CutCopyEnabled());
    }

    void copy_copiesTheFocusedBoxOnly() {
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(Type(w->edt_compan, "Harnfeld"));
        // Selects "Harn", the first four characters.
        w->edt_compan->setSelection(0, 4);
        QApplication::clipboard()->setText("old");
        SetCutCopy(true);
        frame->EditCopyItem->Action()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("Harn"));
        // Copy leaves the box's text as it was.
        QCOMPARE(w->edt_compan->Text(), QString("Harnfeld"));
        QVERIFY(CutCopyEnabled());
        // A box that is no target (the area factor) is left alone.
        QVERIFY(Focus(w->edt_fp));
        w->edt_fp->selectAll();
        frame->EditCopyItem->Action()->trigger();
        // The clipboard still holds "Harn", so copying from the area factor box did nothing.
        QCOMPARE(QApplication::clipboard()->text(), QString("Harn"));
    }

    void paste_replacesTheSelectionAndDisablesCutCopy() {
        MakeFrame();
        TChiForm* w = NewWindow();
        TEdit* lanes = w->edt_lane[0];  // section "I"
        QVERIFY(Focus(lanes));
        // The whole text is selected, so the paste replaces it.
        lanes->selectAll();
        QApplication::clipboard()->setText("3");
        SetCutCopy(true);
        frame->EditPasteItem->Action()->trigger();
        QCOMPARE(lanes->Text(), QString("3"));
        // Paste turns all four Cut and Copy controls off.
        QVERIFY(CutCopyDisabled());
        QVERIFY(dialogs->seen.isEmpty());  // the command checks nothing
    }

    void paste_withoutFocusedTargetStillDisablesCutCopy() {
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(Focus(w->edt_fp));
        const QString fp = w->edt_fp->Text();
        QApplication::clipboard()->setText("9");
        SetCutCopy(true);
        frame->EditPasteItem->Action()->trigger();
        // Paste into a box that is no target leaves its text unchanged, but Cut and Copy are still
        // turned off.
        QCOMPARE(w->edt_fp->Text(), fp);
        QVERIFY(CutCopyDisabled());
    }

    void editCommands_otherChildActiveDoNothing() {
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(Type(w->edt_anaman, "abc"));
        OtherChild("browser");
        QApplication::clipboard()->setText("zz");
        SetCutCopy(true);
        // With a non-browser child active, Paste and Cut must change neither the analysis box nor
        // the clipboard.
        frame->EditPasteItem->Action()->trigger();
        frame->EditCutItem->Action()->trigger();
        // Cut and Copy also keep the enabled state they had before.
        QVERIFY(CutCopyEnabled());
        QCOMPARE(w->edt_anaman->Text(), QString("abc"));
        QCOMPARE(QApplication::clipboard()->text(), QString("zz"));
    }

    // ---- Window commands --------------------------------------------------

    void window_tileVerticallyPutsColumnsSideBySide() {
        MakeFrame();
        TForm* a = OtherChild("a");
        TForm* b = OtherChild("b");
        TForm* c = OtherChild("c");
        // The sbtn_title button tiles vertically and records that mode.
        QTest::mouseClick(frame->sbtn_title, Qt::LeftButton);
        QCOMPARE(frame->TileMode, tbVertical);
        QList<QRect> r{Geometry(a), Geometry(b), Geometry(c)};
        // Sorted by left edge so the columns can be compared in order, whatever order the MDI area
        // placed them in.
        std::sort(r.begin(), r.end(), [](const QRect& x, const QRect& y) { return x.left() < y.left(); });
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(r[i].top(), 0);
            QCOMPARE(r[i].height(), frame->MdiArea()->viewport()->height());
            // QRect::right() is left+width-1, so >= allows columns that touch but do not overlap.
            if (i) QVERIFY(r[i].left() >= r[i - 1].right());
        }
    }

    void window_tileHorizontallyPutsBandsOneAboveTheOther() {
        MakeFrame();
        TForm* a = OtherChild("a");
        TForm* b = OtherChild("b");
        // The WindowTitleHor menu item tiles horizontally and records that mode.
        frame->WindowTitleHor->Action()->trigger();
        QCOMPARE(frame->TileMode, tbHorizontal);
        QList<QRect> r{Geometry(a), Geometry(b)};
        std::sort(r.begin(), r.end(), [](const QRect& x, const QRect& y) { return x.top() < y.top(); });
        QCOMPARE(r[0].left(), 0);
        QCOMPARE(r[1].left(), 0);
        QCOMPARE(r[0].width(), frame->MdiArea()->viewport()->width());
        // The second band starts at or below the bottom of the first.
        QVERIFY(r[1].top() >= r[0].bottom());
    }

    void window_velmoreTileHorizontallyDoesNothing() {
        core::setEdition(core::EditionId::Velmore);
        MakeFrame();
        // The item's Name is checked in the spelling the Velmore frame gives it.
        QCOMPARE(frame->WindowTitleHor->Name, QString("WindowTiltleHor"));
        TForm* a = OtherChild("a");
        TForm* b = OtherChild("b");
        // The mode is set to vertical first, so a change to horizontal would show.
        frame->TileMode = tbVertical;
        const QRect ga = Geometry(a), gb = Geometry(b);
        frame->WindowTitleHor->Action()->trigger();
        QCOMPARE(frame->TileMode, tbVertical);
        QCOMPARE(Geometry(a), ga);
        // Neither the mode nor either window moved.
        QCOMPARE(Geometry(b), gb);
    }

    void window_cascadeStaggersTheWindows() {
        MakeFrame();
        TForm* a = OtherChild("a");
        TForm* b = OtherChild("b");
        // Tiling first puts the windows side by side, so the cascade has to move them.
        frame->WindowTitleVer->Action()->trigger();
        frame->WindowCascadeItem->Action()->trigger();
        const QRect ra = Geometry(a), rb = Geometry(b);
        QVERIFY(ra.topLeft() != rb.topLeft());
        // The windows must be offset both across and down.
        QCOMPARE(qAbs(ra.left() - rb.left()) > 0, true);
        QCOMPARE(qAbs(ra.top() - rb.top()) > 0, true);
    }

    void window_arrangeLinesUpMinimisedWindows() {
        MakeFrame();
        TForm* a = OtherChild("a");
        TForm* b = OtherChild("b");
        TForm* c = OtherChild("c");
        // Two windows are minimised and scattered; c stays normal.
        a->SubWindow()->showMinimized();
        b->SubWindow()->showMinimized();
        a->SubWindow()->move(300, 40);
        b->SubWindow()->move(120, 200);
        const QRect normal = Geometry(c);
        QTest::mouseClick(frame->sbtn_arrange, Qt::LeftButton);
        const int bottom = frame->MdiArea()->viewport()->height();
        // QRect::bottom() is top+height-1, so bottom+1 equal to the viewport height means the icon
        // sits on the lower edge.
        QCOMPARE(Geometry(a).bottom() + 1, bottom);
        QCOMPARE(Geometry(b).bottom() + 1, bottom);
        // The two icons are lined up without overlapping.
        QVERIFY(!Geometry(a).intersects(Geometry(b)));
        // Arrange leaves the normal window where it was.
        QCOMPARE(Geometry(c), normal);
    }

    // ---- View commands ----------------------------------------------------

    // The View items are chosen through their menu actions: Qt flips a
    // checkable action's mark before the handler reads it.
    void view_toolbarGoesAndComesBackAsItWas_data() { Editions(); }
    // Hides and shows the tool bar in both editions and checks that each button comes back in the
    // state it had before.
    void view_toolbarGoesAndComesBackAsItWas() {
        QFETCH(bool, velmore);
        if (velmore) core::setEdition(core::EditionId::Velmore);
        MakeFrame();
        NewWindow();
        QVERIFY(frame->ViewToolbar->Checked());
        // Undo is set off and Save on before hiding, so the restore can be checked against both
        // states.
        frame->sbtn_undo->SetEnabled(false);
        frame->sbtn_save->SetEnabled(true);
        frame->ViewToolbar->Action()->trigger();
        QVERIFY(!frame->ViewToolbar->Checked());
        QVERIFY(!frame->ViewToolbar->Action()->isChecked());
        // Hidden means not visible and not enabled either; its buttons go with it.
        QVERIFY(!frame->SpeedBar->Visible());
        QVERIFY(!frame->SpeedBar->Enabled());
        QVERIFY(!frame->sbtn_save->isVisible());
        frame->ViewToolbar->Action()->trigger();
        QVERIFY(frame->ViewToolbar->Checked());
        QVERIFY(frame->ViewToolbar->Action()->isChecked());
        QVERIFY(frame->SpeedBar->Visible());
        QVERIFY(frame->SpeedBar->Enabled());
        // Save comes back enabled, Undo disabled, and New enabled, just as they were before
        // hiding.
        QVERIFY(frame->sbtn_save->Enabled());
        QVERIFY(!frame->sbtn_undo->Enabled());
        QVERIFY(frame->sbtn_new->Enabled());
        QVERIFY(!frame->cbo_url->Visible());  // put away before, still put away
    }

    void view_statusBarTakesTheProgressBarAlong_data() { Editions(); }
    // Hides and shows the status bar in both editions; the progress bar goes away and comes back
    // with it.
    void view_statusBarTakesTheProgressBarAlong() {
        QFETCH(bool, velmore);
        if (velmore) core::setEdition(core::EditionId::Velmore);
        MakeFrame();
        QVERIFY(frame->ViewStatusbar->Checked());
        QVERIFY(frame->StatusProgress->isVisible());
        frame->ViewStatusbar->Action()->trigger();
        QVERIFY(!frame->ViewStatusbar->Checked());
        QVERIFY(!frame->ViewStatusbar->Action()->isChecked());
        QVERIFY(!frame->StatusLine->Visible());
        QVERIFY(!frame->StatusLine->Enabled());
        // The progress bar is hidden together with the status line.
        QVERIFY(!frame->StatusProgress->isVisible());
        frame->ViewStatusbar->Action()->trigger();
        QVERIFY(frame->ViewStatusbar->Checked());
        QVERIFY(frame->ViewStatusbar->Action()->isChecked());
        QVERIFY(frame->StatusLine->Visible());
        // Both come back when the item is chosen again.
        QVERIFY(frame->StatusProgress->isVisible());
    }
};

RB_GUI_TEST_MAIN(TestFrameCommands)
#include "test_frame_commands.moc"
