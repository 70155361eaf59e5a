// The checks of the analysis window's input cells, driven as a user drives
// them: keys typed into the cells, Enter, and the focus moved away; every
// message box answered through the scripted dialog service.

#include "analysis/checks_fixture.h"

#include "core/edition.h"
#include "core/input_checks.h"
#include "vcl/edit.h"
#include "vcl/htmlhelp.h"
#include "vcl/label.h"

using core::InputKind;
using namespace vcl;

// Registers InputKind with the meta-type system so a QTest data column can carry it; enterPath,
// the F1 tests and the edition tests all fetch it with QFETCH.
Q_DECLARE_METATYPE(core::InputKind)

namespace {
// The two ways a row leaves a cell: the Enter key pressed in the cell itself, or the focus moved
// to another cell so that the check runs on leaving.
enum How { ByEnter, ByLeaving };
}
// The same registration for How, which the "how" column of enterPath_data carries.
Q_DECLARE_METATYPE(How)

class TestChiFormChecks : public QObject {
    Q_OBJECT
    rbtest::ChecksFixture fx;

    // Maps a kind and a column to the window's edit cell. Single-row kinds are indexed by column
    // alone. Flow cells sit in a two-dimensional table whose first index interleaves the leaving
    // leg, so leg 3, column 2 gives edt_flow[6][2] for Flow and edt_flow[7][2] for SlowFlow.
    // leavingLeg defaults to 0 and is ignored by the other kinds.
    TEdit* cell(InputKind kind, int column, int leavingLeg = 0) {
        auto* w = fx.window;
        switch (kind) {
            case InputKind::Lanes: return w->edt_lane[column];
            case InputKind::LaneWidth: return w->edt_width[column];
            case InputKind::Grade: return w->edt_grade[column];
            case InputKind::Phf: return w->edt_phf[column];
            case InputKind::Pedestrians: return w->edt_ped[column];
            case InputKind::Flow: return w->edt_flow[2 * leavingLeg][column];
            case InputKind::SlowFlow: return w->edt_flow[2 * leavingLeg + 1][column];
        }
        // Reached only when kind matches none of the listed cases.
        return nullptr;
    }
    // Only lane width and grade have a per-column factor label. Every other kind gets null, and
    // enterPath then skips the caption check.
    TLabel* factorLabel(InputKind kind, int column) {
        if (kind == InputKind::LaneWidth) return fx.window->lab_fw[column];
        if (kind == InputKind::Grade) return fx.window->lab_fg[column];
        return nullptr;
    }

private slots:
    // The fixture is started once for the whole class and stopped only in cleanupTestCase.
    void initTestCase() { fx.start(); }
    // Each test function and each data row gets a newly opened window, so Tag, ChangeFlags and the
    // cell texts start from their defaults. The tabbing test asserts this start state: Tag 0 and
    // every flag clear.
    void init() { QVERIFY(fx.openWindow()); }
    // Teardown order matters: the window closes, then HH_CLOSE_ALL shuts any help viewer opened by
    // f1_reachesTheHelpViewer, then recordHelp runs. The edition is reset last, because the
    // edition tests switch it before reopening and later tests would otherwise open under their
    // edition.
    void cleanup() {
        fx.closeWindow();
        vcl::HtmlHelp(nullptr, QString(), vcl::HH_CLOSE_ALL, 0);
        fx.recordHelp();
        core::setEdition(core::EditionId::Roundabout);
    }
    void cleanupTestCase() { fx.stop(); }

    // One row per edge of a kind: the text typed, how the cell is left
    // (Enter or moving the focus), the warning (none, or its text in the
    // `roundabout` edition), the warning beep, the cell's text afterwards and
    // its section's factor label (null: the kind has none).
    void enterPath_data() {
        // leavingLeg matters only for the two flow kinds. A null warning means no box is expected.
        // A null factor means no label is checked. A true prompt means the calculate prompt must
        // be showing afterwards.
        QTest::addColumn<InputKind>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("leavingLeg");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<How>("how");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("beep");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<bool>("prompt");
        using K = InputKind;
        // A null QString. enterPath decides whether a box is expected with warning.isNull(), so
        // this is what "no warning" means in every row.
        const QString none;
        // Converts the UTF-8 literals for typed and after. Warning and factor are passed as
        // QStrings already, so none stays null.
        auto row = [](const char* name, K k, int col, int leg, const char* typed, How how, const QString& warning,
                      bool beep, const char* after, const QString& factor, bool prompt) {
            QTest::newRow(name) << k << col << leg << QString::fromUtf8(typed) << how << warning << beep
                                << QString::fromUtf8(after) << factor << prompt;
        };
        const QString lanesRange = "車道數範圍: 1~6";
        // Lanes accept 1 to 6. Every rejected entry restores 4, and only the non-integer row still
        // expects the prompt afterwards.
        row("lanes 1", K::Lanes, 0, 0, "1", ByEnter, none, false, "1", none, true);
        row("lanes 6 leaving", K::Lanes, 3, 0, "6", ByLeaving, none, false, "6", none, true);
        row("lanes 0", K::Lanes, 1, 0, "0", ByEnter, lanesRange, true, "4", none, false);
        row("lanes 7 leaving", K::Lanes, 2, 0, "7", ByLeaving, lanesRange, true, "4", none, false);
        row("lanes letter", K::Lanes, 0, 0, "x", ByEnter, "請輸入正整數", true, "4", none, true);
        row("lanes empty", K::Lanes, 0, 0, "", ByEnter, "請輸入車道數", true, "4", none, false);

        const QString widthRange = "車道寬範圍: 2.40~7.00";
        // The width is accepted at both range ends. The text stays exactly as typed, and the
        // factor label follows the value.
        row("width 2.4", K::LaneWidth, 0, 0, "2.4", ByEnter, none, false, "2.4", "0.867", true);
        row("width 2.40 leaving", K::LaneWidth, 1, 0, "2.40", ByLeaving, none, false, "2.40", "0.867", true);
        row("width 7", K::LaneWidth, 2, 0, "7", ByEnter, none, false, "7", "1", true);
        // "03." passes and is not normalised. The factor 0.933 is the one for the value 3.
        row("width 3 kept as typed", K::LaneWidth, 3, 0, "03.", ByEnter, none, false, "03.", "0.933", true);
        // Out-of-range widths restore 3.65, and the factor label shows 1 again.
        row("width 2.39", K::LaneWidth, 0, 0, "2.39", ByEnter, widthRange, true, "3.65", "1", false);
        row("width 7.01 leaving", K::LaneWidth, 3, 0, "7.01", ByLeaving, widthRange, true, "3.65", "1", false);
        // A second decimal point only beeps: no box appears, the cell resets, and the prompt still
        // shows.
        row("width two points", K::LaneWidth, 1, 0, "3..5", ByEnter, none, true, "3.65", "1", true);
        row("width letter", K::LaneWidth, 2, 0, "3a", ByEnter, "請輸入數值", true, "3.65", "1", true);
        // A lone point counts as a range failure, not a character error, so no prompt follows.
        row("width single point", K::LaneWidth, 0, 0, ".", ByEnter, widthRange, true, "3.65", "1", false);
        row("width empty leaving", K::LaneWidth, 0, 0, "", ByLeaving, "請輸入車道寬", true, "3.65", "1", false);

        const QString gradeRange = "坡度範圍: -6%~6%";
        // Grade accepts -6 to 6. The factor moves with the sign, for example 1.03 at -6 and 0.97
        // at 6.
        row("grade -6", K::Grade, 0, 0, "-6", ByEnter, none, false, "-6", "1.03", true);
        row("grade 6 leaving", K::Grade, 1, 0, "6", ByLeaving, none, false, "6", "0.97", true);
        row("grade -2.5", K::Grade, 2, 0, "-2.5", ByEnter, none, false, "-2.5", "1.013", true);
        // "0." and "-." both pass without a warning, stay as typed and leave the factor at 1.
        row("grade trailing point", K::Grade, 3, 0, "0.", ByEnter, none, false, "0.", "1", true);
        row("grade minus point", K::Grade, 0, 0, "-.", ByEnter, none, false, "-.", "1", true);
        row("grade -7", K::Grade, 1, 0, "-7", ByEnter, gradeRange, true, "0", "1", false);
        // A plus sign, a leading point (even when leaving the cell) and a minus sign after the
        // first character are rejected as characters. They restore 0 and keep the prompt.
        row("grade plus", K::Grade, 2, 0, "+1", ByEnter, "請輸入數值", true, "0", "1", true);
        row("grade leading point", K::Grade, 3, 0, ".5", ByLeaving, "請輸入數值", true, "0", "1", true);
        row("grade inner minus", K::Grade, 0, 0, "1-", ByEnter, "請輸入數值", true, "0", "1", true);
        // As with width, a doubled point only beeps and resets.
        row("grade two points", K::Grade, 1, 0, "1.2.", ByEnter, none, true, "0", "1", true);
        row("grade empty", K::Grade, 2, 0, "", ByEnter, "請輸入坡度", true, "0", "1", false);

        const QString phfRange = "尖峰小時係數範圍: 0.25~1.00(建議:0.75~1.0)";
        // Accepted PHF values stay at 0.75 or above, because values from 0.25 up to 0.75 raise the
        // yes/no question that is tested separately.
        row("phf 0.75", K::Phf, 0, 0, "0.75", ByEnter, none, false, "0.75", none, true);
        row("phf 1.00 leaving", K::Phf, 1, 0, "1.00", ByLeaving, none, false, "1.00", none, true);
        row("phf 0.24", K::Phf, 2, 0, "0.24", ByEnter, phfRange, true, "0.9", none, false);
        row("phf 1.01", K::Phf, 3, 0, "1.01", ByEnter, phfRange, true, "0.9", none, false);
        row("phf single point", K::Phf, 0, 0, ".", ByEnter, phfRange, true, "0.9", none, false);
        row("phf two points", K::Phf, 1, 0, "0..8", ByEnter, none, true, "0.9", none, true);
        // The first character is the letter o, not zero, so the character check rejects it.
        row("phf letter", K::Phf, 2, 0, "o.8", ByEnter, "請輸入數值", true, "0.9", none, true);
        row("phf empty", K::Phf, 3, 0, "", ByEnter, "請輸入尖峰小時係數", true, "0.9", none, false);

        const QString pedRange = "行人衝突數範圍: 0~1700";
        // The pedestrian count is an integer from 0 to 1700. Rejected entries restore 50.
        row("ped 0", K::Pedestrians, 0, 0, "0", ByEnter, none, false, "0", none, true);
        row("ped 1700", K::Pedestrians, 1, 0, "1700", ByEnter, none, false, "1700", none, true);
        row("ped 1701 leaving", K::Pedestrians, 2, 0, "1701", ByLeaving, pedRange, true, "50", none, false);
        // A decimal point fails the integer check and gives the character message, not the range
        // message.
        row("ped point", K::Pedestrians, 3, 0, "1.5", ByEnter, "請輸入正整數", true, "50", none, true);
        row("ped empty", K::Pedestrians, 0, 0, "", ByEnter, "請輸入行人衝突數", true, "50", none, false);

        const QString flowRange = "尖峰小時流率範圍: 0~1900";
        // The flow rows vary leavingLeg so that the checks reach different rows of edt_flow.
        // Rejected entries restore 300.
        row("flow 0", K::Flow, 0, 1, "0", ByEnter, none, false, "0", none, true);
        row("flow 1900", K::Flow, 1, 2, "1900", ByEnter, none, false, "1900", none, true);
        row("flow 1901", K::Flow, 2, 3, "1901", ByEnter, flowRange, true, "300", none, false);
        row("flow 2000 leaving", K::Flow, 3, 0, "2000", ByLeaving, flowRange, true, "300", none, false);
        // A minus sign fails the integer check rather than the range check.
        row("flow minus", K::Flow, 0, 0, "-5", ByEnter, "請輸入正整數", true, "300", none, true);
        row("flow empty", K::Flow, 1, 1, "", ByEnter, "請輸入尖峰小時流率", true, "300", none, false);

        const QString slowRange = "尖峰小時慢車道流率範圍: 0~6000";
        // The slow-lane flow allows up to 6000. Rejected entries restore 100.
        row("slow 0", K::SlowFlow, 0, 1, "0", ByEnter, none, false, "0", none, true);
        row("slow 2000", K::SlowFlow, 3, 0, "2000", ByEnter, none, false, "2000", none, true);
        row("slow 6000 leaving", K::SlowFlow, 1, 2, "6000", ByLeaving, none, false, "6000", none, true);
        row("slow 6001", K::SlowFlow, 2, 3, "6001", ByEnter, slowRange, true, "100", none, false);
        // Exponent notation is rejected as a non-integer.
        row("slow letter", K::SlowFlow, 3, 3, "1e3", ByEnter, "請輸入正整數", true, "100", none, true);
        row("slow empty", K::SlowFlow, 0, 0, "", ByEnter, "請輸入尖峰小時慢車道流率", true, "100", none, false);
    }
    void enterPath() {
        QFETCH(InputKind, kind);
        QFETCH(int, column);
        QFETCH(int, leavingLeg);
        QFETCH(QString, typed);
        QFETCH(How, how);
        QFETCH(QString, warning);
        QFETCH(bool, beep);
        QFETCH(QString, after);
        QFETCH(QString, factor);
        QFETCH(bool, prompt);

        TEdit* c = cell(kind, column, leavingLeg);
        TLabel* f = factorLabel(kind, column);
        // Another cell of the same column, to hold its own text throughout.
        TEdit* neighbour = cell(kind == InputKind::Lanes ? InputKind::Pedestrians : InputKind::Lanes, column);
        const QString neighbourText = neighbour->Text();

        // Expects one box with an exact caption, text and flags. When the box shows, the action
        // captures the cell's text and the number of beeps so far, then answers OK.
        rbtest::ScriptedDialogs dialogs;
        QString textWhileShown;
        int beepsBeforeBox = -1;
        if (!warning.isNull()) {
            rbtest::ExpectedDialog d;
            d.caption = "警告訊息視窗";
            d.text = warning;
            d.flags = MB_ICONEXCLAMATION;
            d.checkFlags = true;
            d.act = [&](const DialogRequest&) {
                textWhileShown = c->Text();
                beepsBeforeBox = int(dialogs.beeps.size());
                DialogAnswer a;
                a.result = IDOK;
                return a;
            };
            dialogs.expect(d);
        }
        // Status and report are cleared after typing but before Enter or leaving. prompt() and
        // reportWritten() then reflect only the check itself.
        QVERIFY(fx.typeInto(c, typed));
        fx.frame->status.clear();
        QVERIFY(fx.removeReport());
        if (how == ByEnter)
            QTest::keyClick(c, Qt::Key_Return);
        else
            QVERIFY(fx.moveFocusTo(neighbour));

        // On failure the message is the dialog service's own report of expected and actual boxes.
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        if (!warning.isNull()) {
            // The beep, then the box; the cell is reset once it is closed.
            QCOMPARE(beepsBeforeBox, 1);
            QCOMPARE(textWhileShown, typed);
        }
        // Exactly one exclamation beep or none. The two-point rows therefore beep with no box at
        // all.
        QCOMPARE(dialogs.beeps, beep ? QList<unsigned>{MB_ICONEXCLAMATION} : QList<unsigned>{});
        QCOMPARE(c->Text(), after);
        if (f) QCOMPARE(f->Caption(), factor);
        // Lanes cells use their own prompt key. Every other kind shares checks.prompt.
        QCOMPARE(fx.prompt(), prompt ? core::tx(kind == InputKind::Lanes ? "checks.prompt.lanes"
                                                                                      : "checks.prompt")
                                                  : QString());
        QCOMPARE(neighbour->Text(), neighbourText);
        // Every outcome in a lanes cell rewrites the report; no other kind does.
        QCOMPARE(fx.reportWritten(), kind == InputKind::Lanes);
        // Tag becomes 1 and the kind's change flag is set, whatever the outcome, even after a
        // rejection and reset.
        QCOMPARE(fx.window->Tag, 1);
        QVERIFY(fx.window->ChangeFlags[size_t(core::kindInfo(kind).changeFlag)]);
    }

    // 0.74 lies inside the allowed range but below the recommended one. A Yes answer keeps the
    // text, and a No answer restores 0.9.
    void phfBelowRecommended_asksAndKeepsOnYes_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("after");
        QTest::newRow("yes keeps") << int(IDYES) << "0.74";
        QTest::newRow("no resets") << int(IDNO) << "0.9";
    }
    void phfBelowRecommended_asksAndKeepsOnYes() {
        QFETCH(int, answer);
        QFETCH(QString, after);
        TEdit* c = fx.window->edt_phf[2];
        rbtest::ScriptedDialogs dialogs;
        // A question box with Yes/No buttons and the question icon, answered with the row's value.
        dialogs.expectMessage("Warning", "超過建議值域(0.75~1.00)，是否確定繼續?", MB_YESNO | MB_ICONQUESTION, answer);
        QVERIFY(fx.typeInto(c, "0.74"));
        QTest::keyClick(c, Qt::Key_Return);
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        // Neither answer beeps, and the calculate prompt shows in both cases.
        QVERIFY(dialogs.beeps.isEmpty());
        QCOMPARE(c->Text(), after);
        QCOMPARE(fx.prompt(), QString("請按計算鈕進行計算!"));
    }

    // A lone minus passes the character check but fails the numeric conversion. The conversion
    // error is shown in a box with the program's own caption. The text stays, the factor does not
    // change and no prompt appears, yet the window is still marked.
    void gradeMinusAlone_failsConversionAndKeepsText() {
        TEdit* c = fx.window->edt_grade[1];
        const QString factorBefore = fx.window->lab_fg[1]->Caption();
        rbtest::ScriptedDialogs dialogs;
        dialogs.expectMessage("Harnfeld ROUNDABOUT", "'-' is not a valid floating point value.");
        QVERIFY(fx.typeInto(c, "-"));
        QTest::keyClick(c, Qt::Key_Return);
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        QCOMPARE(c->Text(), QString("-"));
        QCOMPARE(fx.window->lab_fg[1]->Caption(), factorBefore);
        QVERIFY(fx.prompt().isNull());
        QCOMPARE(fx.window->Tag, 1);
    }

    // Walking through cells with Tab, typing nothing: every cell passed marks
    // the window and its kind, and no text changes.
    void tabbingThroughCells_marksWindowModified() {
        // The window starts unmodified, which init guarantees by reopening it.
        auto* w = fx.window;
        QCOMPARE(w->Tag, 0);
        for (bool f : w->ChangeFlags) QVERIFY(!f);
        rbtest::ScriptedDialogs dialogs;
        QVERIFY(fx.focus(w->edt_lane[0]));
        // Through the section table to the first PHF cell.
        for (int i = 0; i < 40 && QApplication::focusWidget() != w->edt_phf[0]; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->edt_phf[0]));
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        QCOMPARE(w->Tag, 1);
        QVERIFY(fx.frame->saveEnabled > 0);
        // Flags 0 to 2 are set, because the lanes, width and grade cells were each left on the
        // way.
        QVERIFY(w->ChangeFlags[0] && w->ChangeFlags[1] && w->ChangeFlags[2]);
        QVERIFY(!w->ChangeFlags[3]);  // not left yet
        QCOMPARE(w->lab_fw[0]->Caption(), QString("1"));  // 3.65 checked on the way
        // The default lane counts survive being passed through with no box shown.
        for (int s = 0; s < 4; ++s) QCOMPARE(w->edt_lane[s]->Text(), QString("4"));
    }

    // An arrow key marks the window and the pedestrians flag, index 4, without running a check. No
    // box or prompt appears, lanes flag 0 stays clear, and saveEnabled is exactly 1.
    void arrowKey_marksWithoutCheck() {
        auto* w = fx.window;
        TEdit* c = w->edt_ped[0];
        QVERIFY(fx.focus(c));
        rbtest::ScriptedDialogs dialogs;
        QTest::keyClick(c, Qt::Key_Left);
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        QCOMPARE(w->Tag, 1);
        QCOMPARE(fx.frame->saveEnabled, 1);
        QVERIFY(w->ChangeFlags[4]);
        QVERIFY(!w->ChangeFlags[0]);
        QVERIFY(fx.prompt().isNull());
    }

    // Only the first focus move leaves the invalid width cell. It warns and restores 3.65. The
    // second move leaves a flow cell that still holds its default, so no further box appears.
    void clickingAwayFromInvalidCell_warnsOnceAndResets() {
        auto* w = fx.window;
        rbtest::ScriptedDialogs dialogs;
        dialogs.expectMessage("警告訊息視窗", "車道寬範圍: 2.40~7.00");
        QVERIFY(fx.typeInto(w->edt_width[0], "9"));
        QVERIFY(fx.moveFocusTo(w->edt_flow[0][1]));
        QVERIFY(fx.moveFocusTo(w->edt_flow[0][2]));
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        QCOMPARE(w->edt_width[0]->Text(), QString("3.65"));
    }

    // Lanes, width, grade and pedestrians share one topic number. The two flow kinds share
    // another.
    void f1_opensTheKindsTopic_data() {
        QTest::addColumn<InputKind>("kind");
        QTest::addColumn<int>("topic");
        QTest::newRow("lanes") << InputKind::Lanes << 10011;
        QTest::newRow("width") << InputKind::LaneWidth << 10011;
        QTest::newRow("grade") << InputKind::Grade << 10011;
        QTest::newRow("phf") << InputKind::Phf << 10071;
        QTest::newRow("ped") << InputKind::Pedestrians << 10011;
        QTest::newRow("flow") << InputKind::Flow << 10040;
        QTest::newRow("slow flow") << InputKind::SlowFlow << 10040;
    }
    void f1_opensTheKindsTopic() {
        QFETCH(InputKind, kind);
        QFETCH(int, topic);
        // Column 1 and leg 1 are used, so the flow kinds reach edt_flow[2][1] and edt_flow[3][1].
        TEdit* c = cell(kind, 1, 1);
        QVERIFY(fx.focus(c));
        rbtest::ScriptedDialogs dialogs;
        QTest::keyClick(c, Qt::Key_F1);
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        // Exactly one help call is recorded, with the file suffix, command and topic number
        // checked as given. Pressing F1 also sets the kind's change flag.
        QCOMPARE(fx.help.size(), 1);
        QVERIFY(fx.help[0].file.endsWith("Tavrin2001Help.chm>Main"));
        QCOMPARE(fx.help[0].command, 15u);
        QCOMPARE(int(fx.help[0].data), topic);
        QVERIFY(fx.window->ChangeFlags[size_t(core::kindInfo(kind).changeFlag)]);
    }

    // F1 through the real help viewer: the help file beside the program
    // opens at the kind's topic.
    void f1_reachesTheHelpViewer_data() {
        QTest::addColumn<InputKind>("kind");
        QTest::addColumn<QString>("topic");
        QTest::newRow("grade") << InputKind::Grade << "/geometry.htm";
        QTest::newRow("phf") << InputKind::Phf << "/phf.htm";
        QTest::newRow("slow flow") << InputKind::SlowFlow << "/flows.htm";
    }
    void f1_reachesTheHelpViewer() {
        QFETCH(InputKind, kind);
        QFETCH(QString, topic);
        // The help entry is cleared before F1, so the key reaches the real viewer rather than the
        // recorded help calls that the other F1 test inspects.
        analysis::SetHtmlHelpEntry({});
        TEdit* c = cell(kind, 0, 0);
        QVERIFY(fx.focus(c));
        QTest::keyClick(c, Qt::Key_F1);
        // The viewer must exist, have the help file open and show the kind's page.
        QVERIFY(vcl::HelpWindow());
        QVERIFY(vcl::HelpWindow()->FileName().endsWith("/Tavrin2001Help.chm"));
        QCOMPARE(vcl::HelpWindow()->CurrentTopic(), topic);
    }

    // The English edition's own wording, caption and prompts.
    void velmoreEdition_texts_data() {
        // A null warning means no box is expected. A null prompt means the prompt stays empty, as
        // in the range and empty rows. Character errors still show the prompt.
        QTest::addColumn<InputKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("prompt");
        const QString calculate = "Please Click \"Calculate\" Button to analyze!";
        QTest::newRow("lanes accepted") << InputKind::Lanes << "2" << QString()
                                        << "Please Click \"Calculae\" Button to analyze!";
        QTest::newRow("lanes range") << InputKind::Lanes << "7" << "No. of Lane Range: 1~6" << QString();
        QTest::newRow("width accepted") << InputKind::LaneWidth << "3" << QString() << calculate;
        QTest::newRow("width empty") << InputKind::LaneWidth << "" << "Please Enter Lane Width." << QString();
        // Separate wordings are fixed for a rejected first character and a rejected later
        // character.
        QTest::newRow("grade first char") << InputKind::Grade << "+1" << "Please Enter avalible value!" << calculate;
        QTest::newRow("grade later char") << InputKind::Grade << "1-" << "Please Enter available value!" << calculate;
        QTest::newRow("grade range") << InputKind::Grade << "-7" << "Grade Range: -6%~6% " << QString();
        QTest::newRow("ped range") << InputKind::Pedestrians << "1701"
                                   << "Pedestrian Conflict Volume Range: 0~1700(pps)." << QString();
        QTest::newRow("ped char") << InputKind::Pedestrians << "x" << "Please Enter integer!" << calculate;
        QTest::newRow("slow range") << InputKind::SlowFlow << "6001"
                                    << "Peak Hour Flow Rate of Slow Traffic Lane Range: 0~6000(vph)" << QString();
    }
    void velmoreEdition_texts() {
        QFETCH(InputKind, kind);
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        QFETCH(QString, prompt);
        // The edition is switched between closing and reopening, so the new window is built under
        // it. cleanup switches it back.
        fx.closeWindow();
        core::setEdition(core::EditionId::Velmore);
        QVERIFY(fx.openWindow());
        // Column 0 and leg 1, so the slow-flow row reaches edt_flow[3][0].
        TEdit* c = cell(kind, 0, 1);
        rbtest::ScriptedDialogs dialogs;
        if (!warning.isNull()) dialogs.expectMessage("Warning", warning, MB_ICONEXCLAMATION, IDOK);
        QVERIFY(fx.typeInto(c, typed));
        QTest::keyClick(c, Qt::Key_Return);
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        QCOMPARE(fx.prompt(), prompt);
    }

    // In this edition the below-recommended question answered No still restores the PHF default of
    // 0.9.
    void velmoreEdition_phfQuestion() {
        fx.closeWindow();
        core::setEdition(core::EditionId::Velmore);
        QVERIFY(fx.openWindow());
        rbtest::ScriptedDialogs dialogs;
        dialogs.expectMessage("Warning", "Out of Recommandation (0.75~1.00),Continue?", MB_YESNO | MB_ICONQUESTION, IDNO);
        QVERIFY(fx.typeInto(fx.window->edt_phf[0], "0.5"));
        QTest::keyClick(fx.window->edt_phf[0], Qt::Key_Return);
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        QCOMPARE(fx.window->edt_phf[0]->Text(), QString("0.9"));
    }
};

RB_GUI_TEST_MAIN(TestChiFormChecks)
#include "test_chiform_checks.moc"
