// Analyses without a defined ratio, and inputs that make a step impossible.
#include "calc_sheet.h"
#include "core/calc_error.h"
#include "core/calculation.h"

using namespace core;
using namespace calctest;

namespace {

void runAll(AnalysisSheet& s) {
    CalculateFlows(s);
    CalculateSections(s, calcTables(), 1.0f, EditionId::Roundabout);
}

void setAllFlows(AnalysisSheet& s, const QString& text) {
    for (auto& row : s.flow)
        for (auto& cell : row) cell = text;
}

// No cell may ever show a value that is not a number or a negative zero.
bool allTextsClean(const AnalysisSheet& s) {
    QStringList texts = {s.cap, s.vc, s.los};
    for (const auto& row : s.secres) texts << QStringList(row.begin(), row.end());
    for (const auto& row : s.flowq) texts << QStringList(row.begin(), row.end());
    texts << QStringList(s.legq.begin(), s.legq.end());
    for (const QString& t : texts) {
        if (t.contains("nan", Qt::CaseInsensitive) || t.contains("inf", Qt::CaseInsensitive) ||
            t == "-0")
            return false;
    }
    return true;
}

}  // namespace

class TestCalculationEdges : public QObject {
    Q_OBJECT
private slots:
    // A section without flow has no right-turning flow either: r is taken
    // as 0, so its factor, capacity, V/C (0) and LOS are still shown.
    void sectionWithoutFlow() {
        AnalysisSheet s = defaultSheet(3, false);
        setAllFlows(s, "0");
        s.flow[4][1] = "300";  // 2 -> 3, the only flow
        runAll(s);
        QCOMPARE(sectionTexts(s, 0), (QStringList{"0", "0", "0", "0", "0", "0", "1", "7600", "2.0",
                                                  "0", "7600", "0", "A"}));
        // Section 1 carries it as Vn2 alone: r 1, fR 0.84, C 6384.
        QCOMPARE(sectionTexts(s, 1), (QStringList{"0", "333", "0", "0", "333", "1", "0.84", "6384",
                                                  "2.0", "0", "6384", "0.0522", "A"}));
        QCOMPARE(s.secres[7][2], QString("0"));
        QCOMPARE(s.secres[14][2], QString("0"));
        // The roundabout: SQ 333, SCw 7600 + 6384 + 7600, SV 333.
        QCOMPARE(s.cap, QString("21584"));
        QCOMPARE(s.vc, QString("0.015"));
        QCOMPARE(s.los, QString("A"));
        QVERIFY(allTextsClean(s));
    }

    // A weaving capacity shown as 0 leaves that section's V/C and LOS
    // empty; the other sections and the roundabout are still worked out.
    void weavingCapacityZero() {
        AnalysisSheet s = defaultSheet(4, true);
        s.fw[0] = "0.4711";  // C 7068 * 0.4711 = 3329.7, shown 3330 = KVw2
        runAll(s);
        QCOMPARE(s.secres[10][0], QString("3330"));
        QCOMPARE(s.secres[13][0], QString("0"));
        QCOMPARE(s.secres[14][0], QString());
        QCOMPARE(s.secres[15][0], QString());
        QCOMPARE(s.secres[14][1], QString("1.19"));
        QCOMPARE(s.secres[15][1], QString("F"));
        // SQ 7104, SCw 3 * 3738, SV 17760.
        QCOMPARE(s.cap, QString("4485.6"));
        QCOMPARE(s.vc, QString("1.6"));
        QCOMPARE(s.los, QString("F"));
        QVERIFY(allTextsClean(s));
    }

    // No flow at all: every section is worked out with V/C 0, but the
    // roundabout capacity (SQ * SCw / SV) has no value: its three texts are
    // left empty.
    void noFlowAtAll() {
        AnalysisSheet s = defaultSheet(4, true);
        setAllFlows(s, "0");
        runAll(s);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(s.legq[i], QString("0"));
            QCOMPARE(s.secres[7][i], QString("0"));
            QCOMPARE(s.secres[8][i], QString("0"));
            QCOMPARE(s.secres[13][i], QString("7600"));
            QCOMPARE(s.secres[14][i], QString("0"));
            QCOMPARE(s.secres[15][i], QString("A"));
        }
        QCOMPARE(s.cap, QString());
        QCOMPARE(s.vc, QString());
        QCOMPARE(s.los, QString());
        QVERIFY(allTextsClean(s));
    }

    // A roundabout capacity of 0 is shown; its V/C and LOS stay empty.
    void roundaboutCapacityZero_data() {
        QTest::addColumn<bool>("noWeavingCapacity");
        QTest::newRow("every Cw 0") << true;
        QTest::newRow("no visible 15-minute cell") << false;
    }
    void roundaboutCapacityZero() {
        QFETCH(bool, noWeavingCapacity);
        AnalysisSheet s = defaultSheet(4, true);
        if (noWeavingCapacity) {
            for (int i = 0; i < 4; ++i) s.fw[i] = "0.4711";
        } else {
            for (auto& row : s.flowqVisible) row.fill(false);
        }
        s.vc = "old";
        s.los = "old";
        runAll(s);
        QCOMPARE(s.cap, QString("0"));
        QCOMPARE(s.vc, QString());
        QCOMPARE(s.los, QString());
        QVERIFY(allTextsClean(s));
    }

    // Pedestrians beyond the table: fR -1 and a negative capacity; with no
    // flow the V/C quotient is a negative zero, shown as 0.
    void negativeCapacityWithoutFlow() {
        AnalysisSheet s = defaultSheet(3, true);
        setAllFlows(s, "0");
        s.ped[0] = "1800";
        runAll(s);
        QCOMPARE(s.secres[9][0], QString("-1"));
        QCOMPARE(s.secres[10][0], QString("-7600"));
        QCOMPARE(s.secres[13][0], QString("-7600"));
        QCOMPARE(s.secres[14][0], QString("0"));
        QVERIFY(allTextsClean(s));
    }

    // A PHF of 0 (only a project file can hold one) stops the calculation
    // like the class library's arithmetic errors, instead of writing "inf".
    void zeroPhfStops_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("phf");
        QTest::addColumn<QString>("message");
        QTest::newRow("300 / 0") << "300" << "0" << "Floating point division by zero";
        QTest::newRow("0 / 0") << "0" << "0.00" << "Invalid floating point operation";
        QTest::newRow("beyond the integers") << "9999" << "1e-9" << "Invalid floating point operation";
    }
    void zeroPhfStops() {
        QFETCH(QString, flow);
        QFETCH(QString, phf);
        QFETCH(QString, message);
        AnalysisSheet s = defaultSheet(4, true);
        s.phf[2] = phf;
        for (auto& row : s.flow) row[2] = flow;
        try {
            CalculateFlows(s);
            QFAIL("no error");
        } catch (const EMathError& e) {
            QCOMPARE(e.Message(), message);
        }
        QCOMPARE(s.flowq[0][1], QString("333"));
        QCOMPARE(s.flowq[0][2], QString());
        QCOMPARE(s.legq[0], QString());
        QVERIFY(allTextsClean(s));
    }

    // A leg count beyond the grid's seven legs (from a damaged project
    // file) is refused before any cell is read or written.
    void legCountBeyondTheGrid() {
        AnalysisSheet s = defaultSheet(7, true);
        s.icnum = "8";
        QVERIFY_THROWS_EXCEPTION(ERangeError, CalculateFlows(s));
        QCOMPARE(s.flowq[0][0], QString());
        QVERIFY_THROWS_EXCEPTION(ERangeError, CalculateSections(s, calcTables(), 1.0f));
        QCOMPARE(s.secres[2][0], QString());
    }

    // Unread factor tables: fR -1, negative capacities, no crash.
    void unreadRightTurnTable() {
        AnalysisSheet s = defaultSheet(4, true);
        CalculateFlows(s);
        CalculateSections(s, FactorTables(), 1.0f, EditionId::Velmore);
        QCOMPARE(s.secres[9][0], QString("-1"));
        QCOMPARE(s.secres[10][0], QString("-7600"));
        QCOMPARE(s.secres[13][0], QString("-1.093e+04"));
        QCOMPARE(s.secres[14][0], QString("-0.406"));
        QCOMPARE(s.secres[15][0], QString());
        QVERIFY(allTextsClean(s));
    }
};

RB_CORE_TEST_MAIN(TestCalculationEdges)
#include "test_calculation_edges.moc"
