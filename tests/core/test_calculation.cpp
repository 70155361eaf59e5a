/*
 * Checks the calculation: CalculateFlows turns each visible hourly flow into a 15-minute text and
 * adds up a per-leg total, then CalculateSections reads those texts with the fixture factor
 * tables, an area factor and an edition to fill every section's result rows and the roundabout's
 * capacity, V/C and LOS. Each test builds a sheet from the calc_sheet.h defaults, runs the two
 * steps in that order through runAll, and compares the resulting texts. Data-driven cases expect
 * the same texts from both editions. Other cases pin down partial results after a conversion
 * error, hidden cells, cells beyond the leg count, and repeat runs.
 */
#include "calc_sheet.h"
#include "core/calculation.h"
#include "core/convert.h"

using namespace core;
using namespace calctest;

// Registers EditionId with Qt's meta-type system; the data tables below still carry the edition as
// an int and cast it back.
Q_DECLARE_METATYPE(EditionId)

namespace {

// The 5-leg analysis with unequal flows: hourly flows 20 + 9x + 13e on the
// fast lanes and 5 + 3x + 2e on the slow lane (leaving x, entering e), a
// different PHF, pedestrian count, lane count and factor text per leg, area
// factor 0.9. Its expected texts were worked out by hand, apart from this
// code.
AnalysisSheet fiveLegSheet(bool median, int fastBase = 20, int fastX = 9, int fastE = 13,
                           int slowBase = 5, int slowX = 3, int slowE = 2) {
    // The defaults bring the lane widths and the visibility flags from layOut; only the flows and
    // the per-leg texts are replaced.
    AnalysisSheet s = defaultSheet(5, median);
    for (int R = 0; R < FlowRows; ++R)
        for (int e = 0; e < MaxLegs; ++e) {
            // Each pair of rows belongs to one leaving leg x: even rows are fast lanes, odd rows
            // the slow lane. For example, R = 3, e = 2 gives 5 + 3·1 + 2·2 = 12, and 12 / 0.90
            // shows as 13 in lightFlowq.
            const int x = R / 2;
            s.flow[R][e] = QString::number(R % 2 == 0 ? fastBase + fastX * x + fastE * e
                                                      : slowBase + slowX * x + slowE * e);
        }
    // Each list gives legs 0 to 4 one value. The pedestrian counts run from 0 to 1700, the top of
    // the right-turn table's p range, and 255 falls between two table steps.
    const QStringList phf = {"0.80", "0.85", "0.90", "0.95", "1.00"};
    const QStringList ped = {"0", "100", "255", "500", "1700"};
    const QStringList lane = {"3", "4", "2", "4", "3"};
    const QStringList fw = {"0.933", "1.0", "0.967", "0.867", "1.0"};
    const QStringList fg = {"1.0", "0.99", "1.01", "0.98", "1.0"};
    // Columns 5 and 6 keep their defaults but stay hidden, because layOut only shows columns below
    // the leg count.
    for (int i = 0; i < 5; ++i) {
        s.phf[i] = phf[i];
        s.ped[i] = ped[i];
        s.lane[i] = lane[i];
        s.fw[i] = fw[i];
        s.fg[i] = fg[i];
    }
    return s;
}

// Flows must come first because the sections read the 15-minute texts, not the hourly ones. The
// tables are loaded again from the fixture files on every run.
void runAll(AnalysisSheet& s, float areaFactor, EditionId ed) {
    CalculateFlows(s);
    CalculateSections(s, calcTables(), areaFactor, ed);
}

}  // namespace

class TestCalculation : public QObject {
    Q_OBJECT
private slots:
    // The expected q is flow / PHF rounded half up: 450 / 0.80 = 562.5 gives 563, and 1 / 0.40 =
    // 2.5 gives 3.
    void fifteenMinuteFlow_data() {
        QTest::addColumn<double>("flow");
        QTest::addColumn<double>("phf");
        QTest::addColumn<int>("q");
        QTest::newRow("300 / 0.90") << 300.0 << 0.90 << 333;
        QTest::newRow("100 / 0.90") << 100.0 << 0.90 << 111;
        QTest::newRow("450 / 0.80 half up") << 450.0 << 0.80 << 563;
        QTest::newRow("6000 / 0.50") << 6000.0 << 0.50 << 12000;
        QTest::newRow("1 / 0.40 half up") << 1.0 << 0.40 << 3;
        QTest::newRow("0") << 0.0 << 0.90 << 0;
        QTest::newRow("1900 / 0.25") << 1900.0 << 0.25 << 7600;
        QTest::newRow("299 / 0.95") << 299.0 << 0.95 << 315;  // 314.74
    }
    // FifteenMinuteFlow returns a whole number, so each row is compared exactly.
    void fifteenMinuteFlow() {
        QFETCH(double, flow);
        QFETCH(double, phf);
        QFETCH(int, q);
        QCOMPARE(FifteenMinuteFlow(flow, phf), q);
    }

    void fifteenMinuteTextsAndTotals() {
        // With 4 legs and a median, rows 0 to 7 of columns 0 to 3 are all visible, so each legq is
        // the sum of its column of eight cells.
        AnalysisSheet s = defaultSheet(4, true);
        s.flow[0][0] = "450";
        s.phf[0] = "0.80";
        s.flow[3][2] = "6000";
        s.phf[2] = "0.50";
        CalculateFlows(s);
        QCOMPARE(s.flowq[0][0], QString("563"));
        QCOMPARE(s.flowq[1][0], QString("125"));  // 100 / 0.8
        QCOMPARE(s.flowq[3][2], QString("12000"));
        // An untouched slow cell shows 100 / 0.90 = 111.1 as 111.
        QCOMPARE(s.flowq[7][3], QString("111"));
        QCOMPARE(s.legq[0], QString::number(563 + 3 * 375 + 4 * 125));
        QCOMPARE(s.legq[1], QString("1776"));
        QCOMPARE(s.legq[2], QString::number(4 * 600 + 3 * 200 + 12000));
    }

    // Without a median the slow rows are still turned into 15-minute texts
    // but, hidden, they do not count.
    void totalsCountVisibleCellsOnly() {
        // Without a median, layOut hides the odd (slow) rows, so each total is 4 × 333 = 1332.
        AnalysisSheet s = defaultSheet(4, false);
        CalculateFlows(s);
        for (int e = 0; e < 4; ++e) QCOMPARE(s.legq[e], QString("1332"));
        QCOMPARE(s.flowq[1][0], QString("111"));
        QCOMPARE(s.flowq[7][3], QString("111"));
        // A cell hidden for another reason is left out as well.
        s.flowqVisible[2][1] = false;
        // With row 2 of column 1 hidden, that column's total drops by 333 to 999.
        CalculateFlows(s);
        QCOMPARE(s.legq[1], QString("999"));
    }

    // Rows and columns beyond the leg count keep their texts.
    void cellsBeyondTheLegCountKeepTheirTexts() {
        // With 3 legs, only rows 0 to 5 and columns 0 to 2 take part. Row 6 (leg 3) and columns 3
        // and up must keep whatever they held.
        AnalysisSheet s = defaultSheet(3, true);
        s.flowq[6][0] = "keep";
        s.flowq[0][3] = "keep";
        s.legq[3] = "keep";
        s.secres[2][3] = "keep";
        s.secres[15][6] = "keep";
        runAll(s, 1.0f, EditionId::Roundabout);
        QCOMPARE(s.flowq[6][0], QString("keep"));
        QCOMPARE(s.flowq[0][3], QString("keep"));
        QCOMPARE(s.legq[3], QString("keep"));
        QCOMPARE(s.secres[2][3], QString("keep"));
        QCOMPARE(s.secres[15][6], QString("keep"));
        // This cell lies inside the range, so it is still rewritten to 100 / 0.90.
        QCOMPARE(s.flowq[5][2], QString("111"));
    }

    // Every input at its default; with the test right-turn table the factor
    // for 50 pedestrians is 0.93 at r = 0.4 and 0.92 at r = 0.5.
    void workedExamples_data() {
        // Section lists follow ResultRowOrder: Vn1, Vn2, Vwa, Vwb, V, r, fR, C, K, KVw2, Cw, V/C,
        // LOS.
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("median");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("Q");
        QTest::addColumn<QStringList>("section");
        QTest::addColumn<QStringList>("roundabout");
        // V adds the four flows: 333 + 111 + 2331 + 1665 = 4440. Also C = 1900 × 4 × 0.93 = 7068,
        // KVw2 = 2.0 × 1665 = 3330, Cw = 7068 − 3330 = 3738, and V/C = 4440 / 3738 = 1.19, which
        // is LOS F.
        const QStringList four = {"333", "111", "2331", "1665", "4440", "0.4", "0.93",
                                  "7068", "2.0", "3330", "3738", "1.19", "F"};
        const QStringList fourNoMedian = {"333", "333", "1665", "999", "3330", "0.4", "0.93",
                                          "7068", "2.0", "1998", "5070", "0.657", "B"};
        const QStringList three = {"0", "111", "1332", "1221", "2664", "0.5", "0.92",
                                   "6992", "2.0", "2442", "4550", "0.585", "A"};
        const QStringList seven = {"3330", "111", "5328", "2997", "11766", "0.264", "0.96",
                                   "7296", "2.0", "5994", "1302", "9.04", "F"};
        // Both editions are given the same expected texts for each layout.
        for (EditionId ed : {EditionId::Roundabout, EditionId::Velmore}) {
            const char* e = ed == EditionId::Roundabout ? "roundabout" : "velmore";
            QTest::addRow("4 legs, median, %s", e) << 4 << true << int(ed) << "1776" << four
                                                   << QStringList{"5980.8", "1.2", "F"};
            QTest::addRow("4 legs, no median, %s", e) << 4 << false << int(ed) << "1332"
                                                      << fourNoMedian
                                                      << QStringList{"8112", "0.66", "B"};
            QTest::addRow("3 legs, median, %s", e) << 3 << true << int(ed) << "1332" << three
                                                   << QStringList{"6825", "0.59", "A"};
            QTest::addRow("7 legs, median, %s", e) << 7 << true << int(ed) << "3108" << seven
                                                   << QStringList{"2407.5", "9", "F"};
        }
    }
    // Every shown leg gets the same total and the same section texts, since the default flows and
    // factors are equal on all legs.
    void workedExamples() {
        QFETCH(int, n);
        QFETCH(bool, median);
        QFETCH(int, edition);
        QFETCH(QString, Q);
        QFETCH(QStringList, section);
        QFETCH(QStringList, roundabout);
        AnalysisSheet s = defaultSheet(n, median);
        runAll(s, 1.0f, EditionId(edition));
        for (int i = 0; i < n; ++i) {
            QCOMPARE(s.legq[i], Q);
            QCOMPARE(sectionTexts(s, i), section);
        }
        QCOMPARE((QStringList{s.cap, s.vc, s.los}), roundabout);
    }

    // In these sections C works out as 1900 × lanes × fw × fg × fR × area factor. For section 0
    // that is 1900 × 3 × 0.933 × 1.0 × 0.96 × 0.9 = 4594.9, shown as 4595.
    void fiveLegs_data() {
        QTest::addColumn<bool>("median");
        QTest::addColumn<int>("fastBase");
        QTest::addColumn<int>("fastX");
        QTest::addColumn<int>("fastE");
        QTest::addColumn<int>("slowBase");
        QTest::addColumn<int>("slowX");
        QTest::addColumn<int>("slowE");
        QTest::addColumn<QStringList>("flowq");  // rows 0..9, legs 0..4, row by row
        QTest::addColumn<QStringList>("Q");
        QTest::addColumn<QList<QStringList>>("sections");
        QTest::addColumn<QStringList>("roundabout");
        const QStringList lightFlowq = {
            "25", "39", "51", "62", "72",  "6",  "8",  "10", "12", "13",
            "36", "49", "61", "72", "81",  "10", "12", "13", "15", "16",
            "48", "60", "71", "81", "90",  "14", "15", "17", "18", "19",
            "59", "71", "81", "91", "99",  "18", "19", "20", "21", "22",
            "70", "81", "91", "100", "108", "21", "22", "23", "24", "25"};
        // lightFlowq lists rows 0 to 9 for legs 0 to 4. A cell is flow / that leg's PHF, so row 0
        // of leg 0 is 20 / 0.80 = 25.
        QTest::newRow("median") << true << 20 << 9 << 13 << 5 << 3 << 2 << lightFlowq
            << QStringList{"307", "376", "438", "496", "545"}
            << QList<QStringList>{
                   {"243", "10", "662", "355", "1270", "0.287", "0.96", "4595", "2.0", "710", "3885", "0.327", "A"},
                   {"298", "15", "546", "418", "1277", "0.339", "0.94", "6365", "2.0", "836", "5529", "0.231", "A"},
                   {"203", "20", "579", "481", "1283", "0.39", "0.91", "3040", "2.0", "962", "2078", "0.617", "B"},
                   {"113", "24", "613", "541", "1291", "0.438", "0.87", "5056", "2.0", "1082", "3974", "0.325", "A"},
                   {"181", "13", "787", "285", "1266", "0.235", "0.85", "4360", "2.0", "570", "3790", "0.334", "A"}}
            << QStringList{"6518.2", "0.33", "A"};
        // The no-median rows share the same 15-minute texts; only the totals and sections change,
        // because the odd rows no longer count.
        QTest::newRow("no median") << false << 20 << 9 << 13 << 5 << 3 << 2 << lightFlowq
            << QStringList{"238", "300", "355", "406", "450"}
            << QList<QStringList>{
                   {"243", "36", "499", "263", "1041", "0.287", "0.96", "4595", "2.0", "526", "4069", "0.256", "A"},
                   {"298", "60", "394", "290", "1042", "0.336", "0.94", "6365", "2.0", "580", "5785", "0.18", "A"},
                   {"203", "81", "443", "320", "1047", "0.383", "0.92", "3073", "2.0", "640", "2433", "0.43", "A"},
                   {"113", "100", "489", "350", "1052", "0.428", "0.88", "5114", "2.0", "700", "4414", "0.238", "A"},
                   {"181", "72", "622", "177", "1052", "0.237", "0.85", "4360", "2.0", "354", "4006", "0.263", "A"}}
            << QStringList{"6919.5", "0.25", "A"};
        // Heavy flows: one weaving capacity turns negative; its ratio is
        // shown, its LOS is empty.
        QTest::newRow("median, overloaded") << true << 100 << 37 << 53 << 20 << 11 << 7 << QStringList()
            << QStringList{"1351", "1626", "1866", "2084", "2280"}
            << QList<QStringList>{
                   {"1051", "39", "2793", "1535", "5418", "0.291", "0.96", "4595", "2.0", "3070", "1525", "3.55", "F"},
                   {"1272", "58", "2341", "1784", "5455", "0.338", "0.94", "6365", "2.0", "3568", "2797", "1.95", "F"},
                   {"895", "74", "2476", "2035", "5480", "0.385", "0.91", "3040", "2.0", "4070", "-1030", "-5.32", ""},
                   {"529", "89", "2597", "2288", "5503", "0.432", "0.88", "5114", "2.0", "4576", "538", "10.2", "F"},
                   {"805", "48", "3278", "1257", "5388", "0.242", "0.85", "4360", "2.0", "2514", "1846", "2.92", "F"}}
            << QStringList{"1918.2", "4.8", "F"};
    }
    void fiveLegs() {
        QFETCH(bool, median);
        QFETCH(int, fastBase);
        QFETCH(int, fastX);
        QFETCH(int, fastE);
        QFETCH(int, slowBase);
        QFETCH(int, slowX);
        QFETCH(int, slowE);
        QFETCH(QStringList, flowq);
        QFETCH(QStringList, Q);
        QFETCH(QList<QStringList>, sections);
        QFETCH(QStringList, roundabout);
        // One data row is checked under both editions, each time on a fresh sheet so that no
        // result carries over.
        for (EditionId ed : {EditionId::Roundabout, EditionId::Velmore}) {
            AnalysisSheet s = fiveLegSheet(median, fastBase, fastX, fastE, slowBase, slowX, slowE);
            runAll(s, 0.9f, ed);
            QStringList gotFlowq;
            // The isEmpty test skips the cell comparison entirely for rows that give no expected
            // cells.
            for (int R = 0; R < 10 && !flowq.isEmpty(); ++R)
                for (int e = 0; e < 5; ++e) gotFlowq << s.flowq[R][e];
            QCOMPARE(gotFlowq, flowq);
            // Only the five shown legs are compared; the hidden legq entries are not part of the
            // expectation.
            QCOMPARE(QStringList(s.legq.begin(), s.legq.begin() + 5), Q);
            for (int i = 0; i < 5; ++i) QCOMPARE(sectionTexts(s, i), sections[i]);
            QCOMPARE((QStringList{s.cap, s.vc, s.los}), roundabout);
        }
    }

    // A second run over its own output must give identical texts, so no result may feed back into
    // the inputs.
    void calculatingTwiceGivesTheSameTexts() {
        AnalysisSheet s = fiveLegSheet(true);
        runAll(s, 0.9f, EditionId::Roundabout);
        const AnalysisSheet first = s;
        runAll(s, 0.9f, EditionId::Roundabout);
        QCOMPARE(s.flowq, first.flowq);
        QCOMPARE(s.legq, first.legq);
        QCOMPARE(s.secres, first.secres);
        QCOMPARE((QStringList{s.cap, s.vc, s.los}), (QStringList{first.cap, first.vc, first.los}));
    }

    // The capacity multiplies the factor as shown: 0.934 looked up, 0.93 used.
    void capacityUsesTheShownFactor() {
        // Row 9 of secres is fR and row 10 is C; row 0 of the default sheet gets r = 0.4 and 50
        // pedestrians.
        AnalysisSheet s = defaultSheet(4, true);
        runAll(s, 1.0f, EditionId::Roundabout);
        QCOMPARE(s.secres[9][0], QString("0.93"));
        QCOMPARE(s.secres[10][0], QString("7068"));  // 1900 * 4 * 0.93, not 7101.5
    }

    // Cw is worked out from the C and KVw2 texts as shown.
    void weavingCapacityFromShownTexts() {
        // The first sheet shows that C enters Cw as its rounded text. With C at 7600, Cw = 7600 −
        // 3330 = 4270.
        AnalysisSheet s = defaultSheet(4, true);
        // Lanes 4, fw 1.0, fg 1.0, fp 1.0, fR 0.93 shown: C 7068.
        // Area factor 7600 / 7068 makes C 7600 after rounding to 4 digits.
        runAll(s, float(7600.0 / 7068.0), EditionId::Roundabout);
        QCOMPARE(s.secres[10][0], QString("7600"));
        QCOMPARE(s.secres[12][0], QString("3330"));
        QCOMPARE(s.secres[13][0], QString("4270"));
        // And C 7600 with KVw2 1000 gives Cw 6600: Vwb 500 needs the flows
        // that leave at leg 2 to add up to 500 apart from the one from leg 1.
        AnalysisSheet t = defaultSheet(4, true);
        // Rows 2 and 3 hold the flows that leave at leg 1. Zeroing them and setting one fast cell
        // gives leg 0 a Vwb of exactly 500.
        for (int e = 0; e < 4; ++e) {
            t.flow[2][e] = "0";
            t.flow[3][e] = "0";
        }
        t.flow[2][3] = "450";  // 4 -> 2: 15-minute 500
        // r = 500 / 3164 gives fR 0.97 for 50 pedestrians; fp = 1 / 0.97
        // makes C 1900 * 4 = 7600.
        runAll(t, float(1.0 / 0.97), EditionId::Roundabout);
        // Then KVw2 = 2.0 × 500 = 1000 and Cw = 7600 − 1000 = 6600. The area factor 1 / 0.97
        // cancels the shown fR.
        QCOMPARE(t.secres[6][0], QString("500"));
        QCOMPARE(t.secres[7][0], QString("3164"));
        QCOMPARE(t.secres[9][0], QString("0.97"));
        QCOMPARE(t.secres[12][0], QString("1000"));
        QCOMPARE(t.secres[10][0], QString("7600"));
        QCOMPARE(t.secres[13][0], QString("6600"));
    }

    // The window does the flows, shows the 15-minute page, then the rest:
    // the two halves give what one run gives.
    void sectionsReadTheFlowTextsOnly() {
        // After the flow step, every hourly text is overwritten. Section 2 still gets V = 4440,
        // because only flowq and legq are read.
        AnalysisSheet s = defaultSheet(4, true);
        CalculateFlows(s);
        for (int R = 0; R < FlowRows; ++R)
            for (int e = 0; e < MaxLegs; ++e) s.flow[R][e] = "not read";
        CalculateSections(s, calcTables(), 1.0f, EditionId::Roundabout);
        QCOMPARE(s.secres[7][2], QString("4440"));
    }

    // A cell that does not convert stops the calculation there with the
    // conversion error; what was written before stays.
    void nonNumberStopsWithPartialResults() {
        // An empty pedestrian text on leg 2 fails once section 2 reaches fR. r, K and KVw2 are
        // worked out before that point.
        AnalysisSheet s = defaultSheet(4, true);
        s.ped[2] = "";
        CalculateFlows(s);
        try {
            CalculateSections(s, calcTables(), 1.0f, EditionId::Roundabout);
            QFAIL("no conversion error");
        } catch (const EConvertError& e) {
            QCOMPARE(e.Message(), QString("'' is not a valid floating point value"));
        }
        // Sections 0 and 1 complete, section 2 up to KVw2, section 3 only
        // from the first pass; the roundabout untouched.
        QCOMPARE(s.secres[15][1], QString("F"));
        // Row 8 is r, 11 is K and 12 is KVw2, all written before the failure; rows 9 and 10 (fR
        // and C) stay empty.
        QCOMPARE(s.secres[8][2], QString("0.4"));
        QCOMPARE(s.secres[11][2], QString("2.0"));
        QCOMPARE(s.secres[12][2], QString("3330"));
        QCOMPARE(s.secres[9][2], QString());
        QCOMPARE(s.secres[10][2], QString());
        // Section 3 holds Vn2 but not Vwa. The sections are filled in two passes, and the error
        // comes during the second.
        QCOMPARE(s.secres[3][3], QString("111"));
        QCOMPARE(s.secres[5][3], QString());
        // The roundabout step is not reached, so cap reads "0".
        QCOMPARE(s.cap, QString("0"));
    }

    void nonNumberFlowKeepsEarlierFlows() {
        AnalysisSheet s = defaultSheet(4, true);
        // The letter O makes the text fail to convert. Cells are converted row by row, so row 0
        // and row 1 up to column 1 already hold their texts.
        s.flow[1][2] = "3OO";
        try {
            CalculateFlows(s);
            QFAIL("no conversion error");
        } catch (const EConvertError& e) {
            QCOMPARE(e.Message(), QString("'3OO' is not a valid floating point value"));
        }
        QCOMPARE(s.flowq[0][3], QString("333"));
        QCOMPARE(s.flowq[1][1], QString("111"));
        QCOMPARE(s.flowq[1][2], QString());
        // The totals come only after every cell converts, so no leg total is written.
        QCOMPARE(s.legq[0], QString());
    }

    void nonNumberLegCount() {
        AnalysisSheet s = defaultSheet(4, true);
        s.icnum = "";
        // An empty leg count fails in both steps. The second call leaves out the edition and so
        // uses its default argument.
        QVERIFY_THROWS_EXCEPTION(EConvertError, CalculateFlows(s));
        QVERIFY_THROWS_EXCEPTION(EConvertError, CalculateSections(s, calcTables(), 1.0f));
    }

    void nonNumberFactorText() {
        AnalysisSheet s = defaultSheet(3, true);
        // A comma decimal separator does not convert.
        s.fg[0] = "1,0";
        CalculateFlows(s);
        try {
            CalculateSections(s, calcTables(), 1.0f, EditionId::Velmore);
            QFAIL("no conversion error");
        } catch (const EConvertError& e) {
            QCOMPARE(e.Message(), QString("'1,0' is not a valid floating point value"));
        }
        // With 3 legs, r is 0.5, and section 0's fR (0.92) is written before fg is read. C, which
        // needs fg, stays empty.
        QCOMPARE(s.secres[9][0], QString("0.92"));
        QCOMPARE(s.secres[10][0], QString());
    }
};

// TestCalculation is declared in this source with Q_OBJECT, so the moc output included after this
// line supplies its meta-object code.
RB_CORE_TEST_MAIN(TestCalculation)
#include "test_calculation.moc"
