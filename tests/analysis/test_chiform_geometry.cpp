// The geometry box of the analysis window, driven with keys and focus
// changes: the leg count with its up-down, the median and the area type.

#include "analysis/checks_fixture.h"

#include "core/edition.h"
#include "vcl/checkbox.h"
#include "vcl/combobox.h"
#include "vcl/edit.h"
#include "vcl/image.h"
#include "vcl/label.h"
#include "vcl/updown.h"

#include <QImage>
#include <QToolButton>

using namespace vcl;

// Every slot gets a freshly opened window from init and loses it in cleanup, and cleanup also sets
// the edition back to Roundabout so that the Velmore slot at the end leaves nothing behind; the
// fixture itself is started and stopped once for the whole case.
class TestChiFormGeometry : public QObject {
    Q_OBJECT
    rbtest::ChecksFixture fx;

    // How many columns of the grid show, checked across its tables.
    int shownColumns() {
        auto* w = fx.window;
        // n counts lane boxes shown from the left and stops at the first hidden one or at seven;
        // with lanes 0 to 4 visible and lane 5 hidden, n is 5.
        int n = 0;
        while (n < 7 && w->edt_lane[n]->Visible()) ++n;
        // Each other table must agree column by column: columns below n shown, the rest hidden; a
        // single mismatch, such as a width box still showing in column 5 when n is 5, returns -1,
        // so a QCOMPARE against any count fails.
        for (int c = 0; c < 7; ++c) {
            const bool shown = c < n;
            if (w->edt_width[c]->Visible() != shown || w->edt_phf[c]->Visible() != shown ||
                w->edt_flow[0][c]->Visible() != shown || w->lab_fw[c]->Visible() != shown)
                return -1;
        }
        return n;
    }
    bool showsPicture(int legs, bool median) {
        // A null expected image, from a missing or unreadable file, fails the check instead of
        // letting two empty images compare equal.
        const QImage expected(fx.frame->LegPicturePath(legs, median));
        const QImage shown = fx.window->img_rb->Picture()->Pixmap().toImage();
        // Both images are converted to RGB32 so that a difference in pixel format alone does not
        // count as a different picture.
        return !expected.isNull() &&
               shown.convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32);
    }
    // Types a leg count and presses Enter, with the dialogs the caller expects.
    void enterLegCount(const QString& text) {
        TEdit* box = fx.window->edt_icnum;
        QVERIFY(fx.focus(box));
        // Ctrl+A then Backspace empties the box first, so the typed text replaces the current
        // count instead of being appended to it; with empty text, Enter is pressed on an empty
        // box.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QToolButton* arrow(bool up) {
        // The arrows are found among the up-down's tool-button children by arrow type; nullptr
        // comes back when none matches, which the arrow test checks before clicking.
        const auto buttons = fx.window->UD_icnum->findChildren<QToolButton*>();
        for (QToolButton* b : buttons)
            if ((b->arrowType() == Qt::UpArrow) == up) return b;
        return nullptr;
    }

private slots:
    void initTestCase() { fx.start(); }
    void init() { QVERIFY(fx.openWindow()); }
    void cleanup() {
        fx.closeWindow();
        // The edition is reset after the window is closed, so the next slot's window opens under
        // Roundabout again.
        core::setEdition(core::EditionId::Roundabout);
    }
    void cleanupTestCase() { fx.stop(); }

    void newWindow_showsFourLegsWithMedian() {
        QCOMPARE(shownColumns(), 4);
        QVERIFY(showsPicture(4, true));
        QVERIFY(fx.window->lab_tip->Visible());
    }

    void enterWithoutTyping_doesNothingButF1Helps() {
        auto* w = fx.window;
        rbtest::ScriptedDialogs dialogs;
        QVERIFY(fx.focus(w->edt_icnum));
        // The report file is removed first so that reportWritten can tell whether this keystroke
        // wrote a new one.
        QVERIFY(fx.removeReport());
        // Enter on an untouched box must write no report, set no Tag, enable no saving and show no
        // prompt.
        QTest::keyClick(w->edt_icnum, Qt::Key_Return);
        QVERIFY(!fx.reportWritten());
        QCOMPARE(w->Tag, 0);
        QCOMPARE(fx.frame->saveEnabled, 0);
        QVERIFY(fx.prompt().isNull());
        // F1 still works here and records exactly one help request, with data 10011, without
        // marking the window.
        QTest::keyClick(w->edt_icnum, Qt::Key_F1);
        QCOMPARE(fx.help.size(), 1);
        QCOMPARE(int(fx.help[0].data), 10011);
        QCOMPARE(w->Tag, 0);
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
    }

    void legCountFive_laysOutFiveColumns() {
        auto* w = fx.window;
        rbtest::ScriptedDialogs dialogs;
        QVERIFY(fx.removeReport());
        // A valid count followed by Enter lays out the grid, writes the report, moves the up-down
        // to match, clears the box's Modified flag and sets Tag to 1 without setting any change
        // mark.
        enterLegCount("5");
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        QVERIFY(fx.reportWritten());
        QCOMPARE(shownColumns(), 5);
        QVERIFY(showsPicture(5, true));
        QCOMPARE(w->UD_icnum->Position(), 5);
        QCOMPARE(fx.prompt(), QString("請按計算鈕進行計算!"));
        QVERIFY(!w->edt_icnum->Modified());
        QCOMPARE(w->Tag, 1);
        // No change mark for the leg count.
        for (bool f : w->ChangeFlags) QVERIFY(!f);
        // Leaving the box now has nothing left to do.
        fx.frame->status.clear();
        QVERIFY(fx.removeReport());
        // Enter has already cleared Modified, so leaving the box runs nothing: no prompt, no
        // report, same layout.
        QVERIFY(fx.moveFocusTo(w->edt_lane[0]));
        QVERIFY(fx.prompt().isNull());
        QVERIFY(!fx.reportWritten());
        QCOMPARE(shownColumns(), 5);
    }

    void legCountRejected_resetsToFour_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        // A null warning, as in the letter row, means that no dialog is expected and only the beep
        // occurs.
        QTest::newRow("2") << "2" << "路口數範圍：3 ～ 7";
        QTest::newRow("8") << "8" << "路口數範圍：3 ～ 7";
        QTest::newRow("9") << "9" << "路口數範圍：3 ～ 7";
        QTest::newRow("0") << "0" << "路口數範圍：3 ～ 7";
        QTest::newRow("empty") << "" << "輸入路口數";
        QTest::newRow("letter beeps only") << "a" << QString();
    }
    void legCountRejected_resetsToFour() {
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        auto* w = fx.window;
        {
            // The window is first set to 6 under its own scripted dialogs, which go out of scope
            // before the real script starts; 6 is used because the reset target 4 is also the
            // default and would prove nothing.
            rbtest::ScriptedDialogs dialogs;
            enterLegCount("6");
            QCOMPARE(shownColumns(), 6);
        }
        fx.frame->status.clear();
        rbtest::ScriptedDialogs dialogs;
        if (!warning.isNull()) dialogs.expectMessage("警告訊息視窗", warning, MB_ICONEXCLAMATION, IDOK);
        QVERIFY(fx.removeReport());
        enterLegCount(typed);
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        QVERIFY(fx.reportWritten());
        // Every row, including the letter, beeps exactly once with the exclamation sound, whether
        // or not a message box is shown.
        QCOMPARE(dialogs.beeps, QList<unsigned>{MB_ICONEXCLAMATION});
        // After any rejection the text, the up-down, the columns and the picture all go back to 4,
        // not to the previous 6.
        QCOMPARE(w->edt_icnum->Text(), QString("4"));
        QCOMPARE(w->UD_icnum->Position(), 4);
        QCOMPARE(shownColumns(), 4);
        QVERIFY(showsPicture(4, true));
        QVERIFY(fx.prompt().isNull());
        QVERIFY(!w->edt_icnum->Modified());
    }

    // Down from 7 to 3 and up again with the arrows: no wrap at either end,
    // and the seven-leg layout comes back exactly.
    void upDown_sevenToThreeAndBack() {
        auto* w = fx.window;
        rbtest::ScriptedDialogs dialogs;
        enterLegCount("7");
        QCOMPARE(shownColumns(), 7);
        QList<QRect> seven;
        // The boxes of lane row 0 and flow row 13 in every column are recorded at seven legs,
        // together with a label's top, so the layout can be compared after the round trip.
        for (int c = 0; c < 7; ++c) seven << w->edt_lane[c]->geometry() << w->edt_flow[13][c]->geometry();
        const int legqTop = w->lab_legq[0]->Top();

        QToolButton* up = arrow(true);
        QToolButton* down = arrow(false);
        QVERIFY(up && down);
        fx.frame->status.clear();
        // Up at 7 does not wrap around: the text stays 7, and with the status cleared no prompt
        // appears.
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(w->edt_icnum->Text(), QString("7"));
        QVERIFY(fx.prompt().isNull());  // no step, no click

        for (int legs = 6; legs >= 3; --legs) {
            QVERIFY(fx.removeReport());
            // Each down step writes the report and relays out, but it leaves Modified set, unlike
            // Enter, which clears it.
            QTest::mouseClick(down, Qt::LeftButton);
            QVERIFY(fx.reportWritten());
            QCOMPARE(w->edt_icnum->Text(), QString::number(legs));
            QCOMPARE(shownColumns(), legs);
            QVERIFY(showsPicture(legs, true));
            QVERIFY(w->edt_icnum->Modified());
        }
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(w->edt_icnum->Text(), QString("3"));
        QCOMPARE(fx.prompt(), QString("請按計算鈕進行計算!"));

        // Four up clicks take the count from 3 back to 7.
        for (int legs = 4; legs <= 7; ++legs) QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(shownColumns(), 7);
        QVERIFY(showsPicture(7, true));
        QList<QRect> back;
        for (int c = 0; c < 7; ++c) back << w->edt_lane[c]->geometry() << w->edt_flow[13][c]->geometry();
        QCOMPARE(back, seven);
        QCOMPARE(w->lab_legq[0]->Top(), legqTop);

        // The arrows marked the box: leaving it runs the Enter path once.
        // (A click on an arrow hands the focus to the data area, so the box
        // is clicked into again first.)
        QVERIFY(fx.focus(w->edt_icnum));
        // The status is cleared so that the prompt seen next comes from leaving the box, which
        // runs the Enter path because the arrows left Modified set.
        fx.frame->status.clear();
        QVERIFY(fx.moveFocusTo(w->edt_lane[0]));
        QCOMPARE(fx.prompt(), QString("請按計算鈕進行計算!"));
        QVERIFY(!w->edt_icnum->Modified());
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
    }

    void upDownKeysInTheBox_stepAsTheArrows() {
        auto* w = fx.window;
        QVERIFY(fx.focus(w->edt_icnum));
        // From the default of 4, the Up key gives 5 and sets Tag; the two Down keys that follow
        // take the count from 5 to 3.
        QTest::keyClick(w->edt_icnum, Qt::Key_Up);
        QCOMPARE(w->edt_icnum->Text(), QString("5"));
        QCOMPARE(shownColumns(), 5);
        QCOMPARE(w->Tag, 1);
        QTest::keyClick(w->edt_icnum, Qt::Key_Down);
        QTest::keyClick(w->edt_icnum, Qt::Key_Down);
        QCOMPARE(shownColumns(), 3);
    }

    void median_hidesAndShowsSlowLanes() {
        auto* w = fx.window;
        rbtest::ScriptedDialogs dialogs;
        QVERIFY(fx.focus(w->chk_median));
        QVERIFY(fx.removeReport());
        // Space turns the median off: the report is written, the tip hides, and for each of the
        // four legs the even flow rows stay while the odd rows and their labels hide; change mark
        // 7 is set.
        QTest::keyClick(w->chk_median, Qt::Key_Space);
        QVERIFY(fx.reportWritten());
        QVERIFY(!w->chk_median->Checked());
        QVERIFY(!w->lab_tip->Visible());
        QVERIFY(showsPicture(4, false));
        for (int x = 0; x < 4; ++x) {
            QVERIFY(w->edt_flow[2 * x][0]->Visible());
            QVERIFY(!w->edt_flow[2 * x + 1][0]->Visible());
            QVERIFY(!w->lab_flowq[2 * x + 1][0]->Visible());
        }
        QVERIFY(w->ChangeFlags[7]);
        QCOMPARE(w->Tag, 1);
        QCOMPARE(fx.prompt(), QString("請按計算鈕進行計算!"));

        // A second Space brings the median back; the odd rows show again in column 3, the last of
        // the four columns.
        QTest::keyClick(w->chk_median, Qt::Key_Space);
        QVERIFY(w->chk_median->Checked());
        QVERIFY(w->lab_tip->Visible());
        QVERIFY(showsPicture(4, true));
        for (int x = 0; x < 4; ++x) QVERIFY(w->edt_flow[2 * x + 1][3]->Visible());
        QCOMPARE(shownColumns(), 4);
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
    }

    void areaType_setsFactorAndItsText() {
        auto* w = fx.window;
        rbtest::ScriptedDialogs dialogs;
        QVERIFY(fx.focus(w->cbo_position));
        QVERIFY(fx.removeReport());
        // Up moves the area type to index 0, which sets the factor and its text to 0.9, sets mark
        // 8 and Tag, and writes no report.
        QTest::keyClick(w->cbo_position, Qt::Key_Up);
        QVERIFY(!fx.reportWritten());  // the new factor waits for the next rewrite
        QCOMPARE(w->cbo_position->ItemIndex(), 0);
        QCOMPARE(w->edt_fp->Text(), QString("0.9"));
        QCOMPARE(w->AreaFactor, 0.9f);
        QVERIFY(w->ChangeFlags[8]);
        QCOMPARE(w->Tag, 1);
        QVERIFY(fx.prompt().isNull());
        QTest::keyClick(w->cbo_position, Qt::Key_Down);
        // The handler writes the text as "1", while the freshly opened window holds "1.0".
        QCOMPARE(w->edt_fp->Text(), QString("1"));
        QCOMPARE(w->AreaFactor, 1.0f);
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
    }

    void areaTypeSetByProgram_changesNothing() {
        auto* w = fx.window;
        // Setting the index from code does not run the key handler, so the factor, the text and
        // mark 8 keep their opening values.
        w->cbo_position->SetItemIndex(0);
        QCOMPARE(w->AreaFactor, 1.0f);
        QCOMPARE(w->edt_fp->Text(), QString("1.0"));
        QVERIFY(!w->ChangeFlags[8]);
    }

    void geometryF1_opensGeneralTopic_andOtherKeysMarkNothing() {
        auto* w = fx.window;
        QWidget* controls[] = {w->chk_median, w->cbo_position, w->edt_fp};
        for (QWidget* c : controls) {
            QVERIFY(fx.focus(c));
            // Each of the three controls records a help request with command 15 and data 10011.
            QTest::keyClick(c, Qt::Key_F1);
        }
        QCOMPARE(fx.help.size(), 3);
        for (const auto& h : fx.help) {
            QCOMPARE(h.command, 15u);
            QCOMPARE(h.data, 10011u);
        }
        QVERIFY(fx.focus(w->edt_fp));
        // A typed character is only appended to the text; it sets neither Tag nor a new factor.
        QTest::keyClicks(w->edt_fp, "x");
        QCOMPARE(w->edt_fp->Text(), QString("1.0x"));
        QCOMPARE(w->Tag, 0);
        QCOMPARE(w->AreaFactor, 1.0f);
    }

    void velmoreEdition_legCountTexts() {
        // The window is closed and reopened after the switch so that the new window opens with
        // Velmore set; cleanup restores Roundabout.
        fx.closeWindow();
        core::setEdition(core::EditionId::Velmore);
        QVERIFY(fx.openWindow());
        rbtest::ScriptedDialogs dialogs;
        // Both messages are expected in this order: the range warning for 8, then the request for
        // a number for the empty box.
        dialogs.expectMessage("Warning", "No. of Intersection Range：3 ～ 7", MB_ICONEXCLAMATION, IDOK);
        dialogs.expectMessage("Warning", "Please Enter No. of Intersections!", MB_ICONEXCLAMATION, IDOK);
        enterLegCount("8");
        enterLegCount("");
        // Rejected inputs leave no prompt; only the valid 3 that follows shows the calculate
        // prompt.
        QVERIFY(fx.prompt().isNull());
        enterLegCount("3");
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        QCOMPARE(fx.prompt(), QString("Please Click \"Calculate\" Button to analyze!"));
        QCOMPARE(shownColumns(), 3);
        QVERIFY(showsPicture(3, true));
    }
};

RB_GUI_TEST_MAIN(TestChiFormGeometry)
#include "test_chiform_geometry.moc"
