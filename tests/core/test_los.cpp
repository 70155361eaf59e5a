/*
 * Data-driven tests of GradeLos, which turns a float ratio into a letter from A to F. The first
 * table pins each band edge at 0.6, 0.7, 0.8, 0.9 and 1 with the nearest floats on either side,
 * and shows that negative values and NaN give an empty text. The second table divides flow and
 * capacity pairs in single precision, so the value graded is the quotient a section would compute.
 */
#include "core/los.h"
#include "support/testenv.h"

#include <cmath>
#include <limits>

using namespace core;

// Each slot pair is a QTest data function and its test, run once per row.
class TestLos : public QObject {
    Q_OBJECT
private slots:
    void grade_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<QString>("los");
        QTest::newRow("0") << 0.0f << "A";
        // Negative zero compares equal to zero, so it is not taken as a negative value.
        QTest::newRow("negative zero") << -0.0f << "A";
        QTest::newRow("0.59") << 0.59f << "A";
        QTest::newRow("0.6f") << 0.6f << "B";  // 0.6000000238 >= 0.6
        // Nudging toward zero gives the largest float below 0.6f, about 0.59999996, which is still
        // under the edge.
        QTest::newRow("just below 0.6f") << std::nextafter(0.6f, 0.0f) << "A";
        QTest::newRow("0.7f grades B") << 0.7f << "B";  // 0.6999999881 < 0.7
        QTest::newRow("just above 0.7f") << std::nextafter(0.7f, 1.0f) << "C";
        QTest::newRow("0.8f") << 0.8f << "D";  // 0.8000000119 >= 0.8
        QTest::newRow("just below 0.8f") << std::nextafter(0.8f, 0.0f) << "C";
        QTest::newRow("0.9f grades D") << 0.9f << "D";  // 0.8999999762 < 0.9
        QTest::newRow("just above 0.9f") << std::nextafter(0.9f, 1.0f) << "E";
        QTest::newRow("0.99") << 0.99f << "E";
        QTest::newRow("1.0f") << 1.0f << "F";
        QTest::newRow("just below 1") << std::nextafter(1.0f, 0.0f) << "E";
        QTest::newRow("9.04") << 9.04f << "F";
        // Infinity lies above every edge, so the F band has no upper bound.
        QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << "F";
        QTest::newRow("-0.01") << -0.01f << "";
        QTest::newRow("-774") << -774.0f << "";
        QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity() << "";
        // NaN fails every comparison and is expected to give the same empty text as a negative
        // value.
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << "";
    }
    void grade() {
        QFETCH(float, x);
        QFETCH(QString, los);
        QCOMPARE(GradeLos(x), los);
    }

    // The quotients a section really produces: 0.7 and 0.9 as single
    // precision quotients, 0.6 and 0.8 likewise.
    void quotients_data() {
        QTest::addColumn<float>("v");
        QTest::addColumn<float>("c");
        QTest::addColumn<QString>("los");
        QTest::newRow("3000/5000 = 0.6") << 3000.0f << 5000.0f << "B";
        QTest::newRow("3500/5000 = 0.7") << 3500.0f << 5000.0f << "B";
        QTest::newRow("4000/5000 = 0.8") << 4000.0f << 5000.0f << "D";
        QTest::newRow("4500/5000 = 0.9") << 4500.0f << 5000.0f << "D";
        QTest::newRow("5000/5000 = 1") << 5000.0f << 5000.0f << "F";
    }
    void quotients() {
        QFETCH(float, v);
        QFETCH(float, c);
        QFETCH(QString, los);
        // The division is done in float: 3500f/5000f rounds to 0.7f, which is just below 0.7 and
        // so grades B, as the literal row does.
        const float q = v / c;
        QCOMPARE(GradeLos(q), los);
    }
};

RB_CORE_TEST_MAIN(TestLos)
#include "test_los.moc"
