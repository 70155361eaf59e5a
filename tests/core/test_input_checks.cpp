/*
 * Table-driven tests for the per-cell input checks. checkInput takes a kind and the typed text and
 * returns a CheckResult. The fields of that result follow fixed rules that enterPath checks for
 * every row: a bad character still runs the accepted path with the reset text, empty or
 * out-of-range input resets the factor and is not accepted, a second point only beeps, and a lone
 * minus reports a conversion error and keeps the text. Separate tests cover the intersection
 * count, the area and factor labels, and the texts each edition gives for the warning keys.
 */
#include "core/convert.h"
#include "core/edition.h"
#include "core/input_checks.h"
#include "support/testenv.h"

using namespace core;

// Lets InputKind be used as a QTest column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(core::InputKind)

namespace {
// Short names for the outcomes in the tables below.
constexpr auto OK = CheckResult::None;
constexpr auto EMPTY = CheckResult::Empty;
constexpr auto BAD = CheckResult::BadCharacter;
constexpr auto TWO_POINTS = CheckResult::SecondPoint;
constexpr auto RANGE = CheckResult::OutOfRange;
constexpr auto NAN_ = CheckResult::NotANumber;
}  // namespace

class TestInputChecks : public QObject {
    Q_OBJECT
private slots:
    // One row per typed text: what the cell holds afterwards, which warning
    // (text key) or beep came, whether the factor label is reset to "1" or
    // follows the value, and whether the PHF question is due.
    void enterPath_data() {
        QTest::addColumn<InputKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rejection");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("after");
        QTest::addColumn<double>("value");  // value of the accepted path, -99 when it does not run
        QTest::addColumn<bool>("askPhf");

        // Rows for every kind except PHF leave ask at its default false.
        auto row = [](const char* name, InputKind k, const QString& typed, int rej, const QString& warning,
                      const QString& after, double value, bool ask = false) {
            QTest::newRow(name) << k << typed << rej << warning << after << value << ask;
        };
        // This sentinel marks rows where the accepted path does not run. enterPath compares value
        // against -99 to know whether r.accepted should be true.
        const double none = -99;
        using K = InputKind;

        row("lanes 1", K::Lanes, "1", OK, "", "1", 1);
        row("lanes 6", K::Lanes, "6", OK, "", "6", 6);
        // Out-of-range input replaces the text with the reset text "4" and does not accept it, so
        // value is none.
        row("lanes 0", K::Lanes, "0", RANGE, "checks.lanes.range", "4", none);
        row("lanes 7", K::Lanes, "7", RANGE, "checks.lanes.range", "4", none);
        row("lanes empty", K::Lanes, "", EMPTY, "checks.lanes.empty", "4", none);
        // A bad character also restores "4", but the accepted path then runs on that reset text,
        // so the row expects value 4 and not none.
        row("lanes letter", K::Lanes, "a", BAD, "checks.lanes.badchar", "4", 4);
        row("lanes point", K::Lanes, ".", BAD, "checks.lanes.badchar", "4", 4);
        row("lanes minus", K::Lanes, "-", BAD, "checks.lanes.badchar", "4", 4);

        row("width 2.4", K::LaneWidth, "2.4", OK, "", "2.4", 2.4);
        row("width 2.40", K::LaneWidth, "2.40", OK, "", "2.40", 2.4);
        row("width 7", K::LaneWidth, "7", OK, "", "7", 7);
        row("width 7.00", K::LaneWidth, "7.00", OK, "", "7.00", 7);
        // An accepted text is kept exactly as typed, so a trailing point or leading zero stays in
        // the cell while the value is read as 3.
        row("width trailing point kept", K::LaneWidth, "3.", OK, "", "3.", 3);
        row("width leading zero kept", K::LaneWidth, "03.5", OK, "", "03.5", 3.5);
        row("width 2.39", K::LaneWidth, "2.39", RANGE, "checks.width.range", "3.65", none);
        row("width 7.01", K::LaneWidth, "7.01", RANGE, "checks.width.range", "3.65", none);
        // A second point only beeps with no warning key. The text falls back to "3.65" and that
        // value is accepted.
        row("width two points", K::LaneWidth, "3..5", TWO_POINTS, "", "3.65", 3.65);
        row("width letter", K::LaneWidth, "3a", BAD, "checks.width.badchar", "3.65", 3.65);
        // The bad character is reported even though two points follow, so characters are checked
        // before points are counted.
        row("width letter before two points", K::LaneWidth, "a..", BAD, "checks.width.badchar", "3.65", 3.65);
        row("width minus", K::LaneWidth, "-3", BAD, "checks.width.badchar", "3.65", 3.65);
        // A lone point converts to 0 (see cellNumber(".") below), which is under the 2.4 minimum,
        // so it is a range error rather than a bad character.
        row("width single point", K::LaneWidth, ".", RANGE, "checks.width.range", "3.65", none);
        row("width empty", K::LaneWidth, "", EMPTY, "checks.width.empty", "3.65", none);

        row("grade -6", K::Grade, "-6", OK, "", "-6", -6);
        row("grade 6", K::Grade, "6", OK, "", "6", 6);
        row("grade -2.5", K::Grade, "-2.5", OK, "", "-2.5", -2.5);
        row("grade 0 trailing point", K::Grade, "0.", OK, "", "0.", 0);
        // "-." converts to 0, which lies inside -6..6, so it is accepted as typed.
        row("grade minus point", K::Grade, "-.", OK, "", "-.", 0);
        row("grade minus zero kept", K::Grade, "-0", OK, "", "-0", 0);
        row("grade -7", K::Grade, "-7", RANGE, "checks.grade.range", "0", none);
        row("grade 6.01", K::Grade, "6.01", RANGE, "checks.grade.range", "0", none);
        // For grade, the first character may only be a minus or a digit. A plus or a leading point
        // gets the separate badfirstchar key.
        row("grade plus", K::Grade, "+3", BAD, "checks.grade.badfirstchar", "0", 0);
        row("grade leading point", K::Grade, ".5", BAD, "checks.grade.badfirstchar", "0", 0);
        // A minus anywhere after the first character falls under the ordinary badchar key.
        row("grade inner minus", K::Grade, "3-", BAD, "checks.grade.badchar", "0", 0);
        row("grade two minus", K::Grade, "--1", BAD, "checks.grade.badchar", "0", 0);
        row("grade later letter", K::Grade, "-x", BAD, "checks.grade.badchar", "0", 0);
        // Unlike width and PHF, the grade reset text "0" is used after a second point, with value
        // 0.
        row("grade two points", K::Grade, "-1.2.", TWO_POINTS, "", "0", 0);
        row("grade empty", K::Grade, "", EMPTY, "checks.grade.empty", "0", none);
        // A lone minus cannot be converted. It keeps the typed text, is not accepted, resets
        // nothing, and carries an error message instead of a warning key.
        row("grade minus alone", K::Grade, "-", NAN_, "", "-", none);

        row("phf 0.75 no question", K::Phf, "0.75", OK, "", "0.75", 0.75, false);
        // PHF values from 0.25 up to but not including 0.75 are accepted, but they also set
        // askPhf. The question text names 0.75~1.00 as the recommended range.
        row("phf 0.74 asks", K::Phf, "0.74", OK, "", "0.74", 0.74, true);
        row("phf 0.25 asks", K::Phf, "0.25", OK, "", "0.25", 0.25, true);
        row("phf 1.00", K::Phf, "1.00", OK, "", "1.00", 1.0);
        row("phf 1", K::Phf, "1", OK, "", "1", 1.0);
        row("phf 0.24", K::Phf, "0.24", RANGE, "checks.phf.range", "0.9", none);
        row("phf 1.01", K::Phf, "1.01", RANGE, "checks.phf.range", "0.9", none);
        row("phf single point", K::Phf, ".", RANGE, "checks.phf.range", "0.9", none);
        row("phf two points", K::Phf, "0..8", TWO_POINTS, "", "0.9", 0.9);
        // Only a point counts as the decimal separator, so a comma is a bad character.
        row("phf letter", K::Phf, "0,8", BAD, "checks.phf.badchar", "0.9", 0.9);
        row("phf empty", K::Phf, "", EMPTY, "checks.phf.empty", "0.9", none);

        row("ped 0", K::Pedestrians, "0", OK, "", "0", 0);
        row("ped 1700", K::Pedestrians, "1700", OK, "", "1700", 1700);
        row("ped 1701", K::Pedestrians, "1701", RANGE, "checks.ped.range", "50", none);
        // Pedestrian counts are whole numbers, so a point is a bad character here and not a
        // decimal separator.
        row("ped point", K::Pedestrians, "1.5", BAD, "checks.ped.badchar", "50", 50);
        row("ped empty", K::Pedestrians, "", EMPTY, "checks.ped.empty", "50", none);

        row("flow 0", K::Flow, "0", OK, "", "0", 0);
        row("flow 1900", K::Flow, "1900", OK, "", "1900", 1900);
        row("flow 1901", K::Flow, "1901", RANGE, "checks.flow.range", "300", none);
        row("flow 2000", K::Flow, "2000", RANGE, "checks.flow.range", "300", none);
        row("flow minus", K::Flow, "-1", BAD, "checks.flow.badchar", "300", 300);
        row("flow empty", K::Flow, "", EMPTY, "checks.flow.empty", "300", none);

        row("slow 0", K::SlowFlow, "0", OK, "", "0", 0);
        row("slow 2000", K::SlowFlow, "2000", OK, "", "2000", 2000);
        row("slow 6000", K::SlowFlow, "6000", OK, "", "6000", 6000);
        row("slow 6001", K::SlowFlow, "6001", RANGE, "checks.slowflow.range", "100", none);
        // A blank between digits is a bad character and is not skipped.
        row("slow blank", K::SlowFlow, "1 0", BAD, "checks.slowflow.badchar", "100", 100);
        row("slow empty", K::SlowFlow, "", EMPTY, "checks.slowflow.empty", "100", none);
    }
    void enterPath() {
        QFETCH(InputKind, kind);
        QFETCH(QString, typed);
        QFETCH(int, rejection);
        QFETCH(QString, warning);
        QFETCH(QString, after);
        QFETCH(double, value);
        QFETCH(bool, askPhf);

        const CheckResult r = checkInput(kind, typed);
        QCOMPARE(int(r.rejection), rejection);
        QCOMPARE(r.warningKey, warning);
        // beepOnly is true exactly for a second point, whatever the kind.
        QCOMPARE(r.beepOnly, rejection == TWO_POINTS);
        QCOMPARE(r.text, after);
        // The factor label is reset only for empty and out-of-range input. For a bad character it
        // follows the reset value instead.
        QCOMPARE(r.resetFactor, rejection == EMPTY || rejection == RANGE);
        QCOMPARE(r.accepted, value != -99);
        if (r.accepted) QCOMPARE(r.value, value);
        QCOMPARE(r.askPhf, askPhf);
        // An error message appears only for the not-a-number case. Every other rejection speaks
        // through warningKey or a beep.
        QCOMPARE(r.errorMessage.isEmpty(), rejection != NAN_);
    }

    void minusAlone_reportsTheText() {
        const CheckResult r = checkInput(InputKind::Grade, "-");
        QCOMPARE(r.errorMessage, QString("'-' is not a valid floating point value"));
        // cellNumber throws on "-" and "" but reads "-." and "." as 0. Among the grade rows this
        // leaves the lone minus as the only not-a-number case, because empty text is caught first
        // as EMPTY.
        QVERIFY_THROWS_EXCEPTION(EConvertError, cellNumber("-"));
        QVERIFY_THROWS_EXCEPTION(EConvertError, cellNumber(""));
        QCOMPARE(cellNumber("-."), 0.0);
        QCOMPARE(cellNumber("."), 0.0);
        QCOMPARE(cellNumber("-2.5"), -2.5);
        QCOMPARE(cellNumber("3."), 3.0);
    }

    // Every reset text is itself accepted without a question, so a rejected
    // cell never leads to a second box.
    void resetTexts_passTheirOwnCheck() {
        // Walks every InputKind by index, so each new kind added before InputKindCount is covered
        // automatically.
        for (int i = 0; i < InputKindCount; ++i) {
            const InputKindInfo& k = kindInfo(InputKind(i));
            const CheckResult r = checkInput(k.kind, QString::fromLatin1(k.resetText));
            // The kind's textStem is the failure message, so it names which kind's reset text
            // failed.
            QVERIFY2(r.accepted && !r.askPhf && r.rejection == CheckResult::None, k.textStem);
        }
    }

    void legCount_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("legs");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("beepOnly");
        QTest::newRow("3") << "3" << true << 3 << "" << false;
        QTest::newRow("5") << "5" << true << 5 << "" << false;
        QTest::newRow("7") << "7" << true << 7 << "" << false;
        // A leading zero is allowed as long as the text has at most two characters.
        QTest::newRow("leading zero") << "07" << true << 7 << "" << false;
        QTest::newRow("0") << "0" << false << 4 << "checks.icnum.range" << false;
        QTest::newRow("2") << "2" << false << 4 << "checks.icnum.range" << false;
        QTest::newRow("8") << "8" << false << 4 << "checks.icnum.range" << false;
        QTest::newRow("9") << "9" << false << 4 << "checks.icnum.range" << false;
        QTest::newRow("10") << "10" << false << 4 << "checks.icnum.range" << false;
        // "005" holds the value 5 but has three characters, and it is refused with the range
        // warning.
        QTest::newRow("three digits") << "005" << false << 4 << "checks.icnum.range" << false;
        QTest::newRow("empty") << "" << false << 4 << "checks.icnum.empty" << false;
        // Letters only beep, with no warning text, and the count stays at its default 4.
        QTest::newRow("letter") << "a" << false << 4 << "" << true;
        QTest::newRow("letter after digits") << "123x" << false << 4 << "" << true;
    }
    void legCount() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(int, legs);
        QFETCH(QString, warning);
        QFETCH(bool, beepOnly);
        const LegCountCheck r = checkLegCount(typed);
        QCOMPARE(r.accepted, accepted);
        QCOMPARE(r.legCount, legs);
        QCOMPARE(r.warningKey, warning);
        QCOMPARE(r.beepOnly, beepOnly);
    }

    void areaFactor() {
        // Only the argument 0 gives 0.9 here; 1 and -1 both give 1.0.
        QCOMPARE(areaFactorFor(0), 0.9f);
        QCOMPARE(areaFactorFor(1), 1.0f);
        QCOMPARE(areaFactorFor(-1), 1.0f);
        // The text drops trailing zeros, so 1.0 prints as "1" and 0.9 as "0.9".
        QCOMPARE(areaFactorText(areaFactorFor(0)), QString("0.9"));
        QCOMPARE(areaFactorText(areaFactorFor(1)), QString("1"));
    }

    void factorLabels_data() {
        QTest::addColumn<InputKind>("kind");
        QTest::addColumn<float>("factor");
        QTest::addColumn<QString>("label");
        // Width labels keep three significant digits, so 0.96751 gives "0.968".
        QTest::newRow("width 3 digits") << InputKind::LaneWidth << 0.96751f << "0.968";
        QTest::newRow("width trailing zeros") << InputKind::LaneWidth << 0.9f << "0.9";
        QTest::newRow("width one") << InputKind::LaneWidth << 1.0f << "1";
        QTest::newRow("width below table") << InputKind::LaneWidth << -1.0f << "-1";
        QTest::newRow("width from last key") << InputKind::LaneWidth << 2.0f << "2";
        // Grade labels keep four significant digits: 0.97123 gives "0.9712", and 1.01251 rounds to
        // "1.013".
        QTest::newRow("grade 4 digits") << InputKind::Grade << 0.97123f << "0.9712";
        QTest::newRow("grade rounds up") << InputKind::Grade << 1.01251f << "1.013";
        QTest::newRow("grade one") << InputKind::Grade << 1.0f << "1";
        QTest::newRow("grade outside") << InputKind::Grade << -1.0f << "-1";
        // PHF has no factor label, so any factor gives an empty text.
        QTest::newRow("no label") << InputKind::Phf << 0.9f << "";
    }
    void factorLabels() {
        QFETCH(InputKind, kind);
        QFETCH(float, factor);
        QFETCH(QString, label);
        QCOMPARE(factorLabelText(kind, factor), label);
    }

    void texts_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("roundabout");
        QTest::addColumn<QString>("velmore");
        QTest::newRow("caption") << "checks.warning.caption" << "警告訊息視窗" << "Warning";
        QTest::newRow("question caption") << "checks.question.caption" << "Warning" << "Warning";
        QTest::newRow("prompt") << "checks.prompt" << "請按計算鈕進行計算!"
                                << "Please Click \"Calculate\" Button to analyze!";
        QTest::newRow("lanes prompt") << "checks.prompt.lanes" << "請按計算鈕進行計算!"
                                      << "Please Click \"Calculae\" Button to analyze!";
        QTest::newRow("phf question") << "checks.phf.question" << "超過建議值域(0.75~1.00)，是否確定繼續?"
                                      << "Out of Recommandation (0.75~1.00),Continue?";
        // The trailing blank in the Velmore text is part of the expected value.
        QTest::newRow("grade range blank") << "checks.grade.range" << "坡度範圍: -6%~6%" << "Grade Range: -6%~6% ";
        QTest::newRow("grade first char") << "checks.grade.badfirstchar" << "請輸入數值" << "Please Enter avalible value!";
        // badfirstchar and badchar are separate keys, and each edition gives each its own text.
        QTest::newRow("grade later char") << "checks.grade.badchar" << "請輸入數值" << "Please Enter available value!";
        QTest::newRow("ped bad char") << "checks.ped.badchar" << "請輸入正整數" << "Please Enter integer!";
        QTest::newRow("ped range") << "checks.ped.range" << "行人衝突數範圍: 0~1700"
                                   << "Pedestrian Conflict Volume Range: 0~1700(pps).";
        QTest::newRow("icnum range") << "checks.icnum.range" << "路口數範圍：3 ～ 7" << "No. of Intersection Range：3 ～ 7";
        QTest::newRow("icnum empty") << "checks.icnum.empty" << "輸入路口數" << "Please Enter No. of Intersections!";
    }
    void texts() {
        QFETCH(QString, key);
        QFETCH(QString, roundabout);
        QFETCH(QString, velmore);
        QCOMPARE(Edition(EditionId::Roundabout).text(key), roundabout);
        QCOMPARE(Edition(EditionId::Velmore).text(key), velmore);
    }

    // Every warning any check can name exists in both editions.
    void everyWarningKeyExists() {
        const Edition r(EditionId::Roundabout), v(EditionId::Velmore);
        for (int i = 0; i < InputKindCount; ++i) {
            // All four suffixes are checked for every kind, including kinds that never raise some
            // of them, so each edition must define every combination.
            for (const char* what : {"empty", "badchar", "badfirstchar", "range"}) {
                const QString key = QStringLiteral("checks.%1.%2").arg(kindInfo(InputKind(i)).textStem, what);
                QVERIFY2(r.hasText(key) && v.hasText(key), qPrintable(key));
            }
        }
    }
};

RB_CORE_TEST_MAIN(TestInputChecks)
#include "test_input_checks.moc"
