/*
 * Tests FormatGeneral against the %g rules for a given count of significant digits, and checks
 * every row except negative zero against the C library's snprintf. Further cases cover FormatFull
 * on whole numbers, the decimal point under a comma locale, FormatInt, and RoundHalfUp, whose ties
 * go toward plus infinity rather than to even.
 */
#include "core/number_format.h"
#include "support/testenv.h"

#include <clocale>
#include <cmath>

using namespace core;

class TestNumberFormat : public QObject {
    Q_OBJECT
private slots:
    void general_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        // The worked examples of the format.
        QTest::newRow("one, 3") << 1.0 << 3 << "1";
        QTest::newRow("0.97, 3") << 0.97 << 3 << "0.97";
        QTest::newRow("0.9, 2") << 0.9 << 2 << "0.9";
        // The exponent of 1520.8 is 3, below the 4 digits, so the fixed form is kept and the value
        // rounds to 1521.
        QTest::newRow("1520.8, 4") << 1520.8 << 4 << "1521";
        // The exponent of 11400 is 4, not below the 4 digits, so the exponent form is used and its
        // trailing zeros are dropped.
        QTest::newRow("11400, 4") << 11400.0 << 4 << "1.14e+04";
        QTest::newRow("0.123456, 3") << 0.123456 << 3 << "0.123";
        // An exponent of -5 is below -4, so the exponent form is used.
        QTest::newRow("0.00001234, 3") << 0.00001234 << 3 << "1.23e-05";
        QTest::newRow("zero") << 0.0 << 3 << "0";
        // Single-precision values, formatted after exact promotion.
        QTest::newRow("0.97f, 3") << double(0.97f) << 3 << "0.97";
        QTest::newRow("1520.8f, 4") << double(1520.8f) << 4 << "1521";
        QTest::newRow("11400f, 4") << double(11400.0f) << 4 << "1.14e+04";
        QTest::newRow("0.00001234f, 3") << double(0.00001234f) << 3 << "1.23e-05";
        QTest::newRow("0.7f, 3") << double(0.7f) << 3 << "0.7";
        // At 15 digits the binary value of the promoted float shows through; at 3 digits it rounds
        // back to 0.7.
        QTest::newRow("0.7f, 15 shows the float") << double(0.7f) << 15 << "0.699999988079071";
        QTest::newRow("5980.8f, 5") << double(5980.8f) << 5 << "5980.8";
        QTest::newRow("5980.8f, 15") << double(5980.8f) << 15 << "5980.7998046875";
        // Fixed or exponent form at the edges.
        QTest::newRow("0.0001 fixed") << 0.0001 << 3 << "0.0001";
        // Rounding to 3 digits comes first: the value becomes 1.00e-04, and an exponent of -4
        // still takes the fixed form.
        QTest::newRow("0.00009999 rounds up to fixed") << 0.00009999 << 3 << "0.0001";
        QTest::newRow("0.00001 exponent") << 0.00001 << 3 << "1e-05";
        QTest::newRow("9999, 4 fixed") << 9999.0 << 4 << "9999";
        // 9999.5 rounds to 1.000e+04 at 4 digits; the exponent 4 now equals the precision, so the
        // form switches.
        QTest::newRow("9999.5, 4 rounds into exponent") << 9999.5 << 4 << "1e+04";
        QTest::newRow("99999.5, 5") << 99999.5 << 5 << "1e+05";
        QTest::newRow("123456, 5") << 123456.0 << 5 << "1.2346e+05";
        QTest::newRow("1e100, 3 three exponent digits") << 1e100 << 3 << "1e+100";
        // Trailing zeros and point.
        QTest::newRow("2.50, 3") << 2.5 << 3 << "2.5";
        QTest::newRow("100, 3") << 100.0 << 3 << "100";
        // An exponent of 3 equals the 3 digits, so even a round 1000 is written in exponent form.
        QTest::newRow("1000, 3") << 1000.0 << 3 << "1e+03";
        QTest::newRow("1.0001, 3") << 1.0001 << 3 << "1";
        // Exact binary ties go to even, as printf does.
        QTest::newRow("0.125, 2 tie") << 0.125 << 2 << "0.12";
        QTest::newRow("0.375, 2 tie") << 0.375 << 2 << "0.38";
        QTest::newRow("2.5, 1 tie") << 2.5 << 1 << "2";
        QTest::newRow("0.15, 1 not a tie") << 0.15 << 1 << "0.1";  // 0.1499999...
        // Negative values; a negative zero is written as zero.
        QTest::newRow("-1.5, 2") << -1.5 << 2 << "-1.5";
        QTest::newRow("-0.00049, 2") << -0.00049 << 2 << "-0.00049";
        QTest::newRow("-2550, 4") << -2550.0 << 4 << "-2550";
        QTest::newRow("negative zero") << -0.0 << 3 << "0";
        // The full format.
        QTest::newRow("full 1234") << 1234.0 << 15 << "1234";
        QTest::newRow("full 0") << 0.0 << 15 << "0";
        QTest::newRow("full 15 digits") << 123456789012345.0 << 15 << "123456789012345";
        QTest::newRow("full 16 digits") << 1234567890123456.0 << 15 << "1.23456789012346e+15";
    }
    void general() {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QCOMPARE(FormatGeneral(value, digits), text);
        // The same text as the C library's printf in the "C" locale.
        if (!(value == 0 && std::signbit(value))) {
            char buf[64];
            // The %.*g conversion takes its precision from the digits argument.
            std::snprintf(buf, sizeof buf, "%.*g", digits, value);
            QCOMPARE(FormatGeneral(value, digits), QString::fromLatin1(buf));
        }
    }

    void fullFormatOfWholeNumbers() {
        QCOMPARE(FormatFull(1234), QString("1234"));
        // 4440.0f is exact in float, so the promotion adds no digits.
        QCOMPARE(FormatFull(double(4440.0f)), QString("4440"));
        QCOMPARE(FormatFull(0), QString("0"));
    }

    void pointIsAlwaysADot() {
        // Wherever a locale with a decimal comma is installed, the texts
        // must still use ".", because the project file and the cells are
        // read back with ".".
        const char* old = std::setlocale(LC_NUMERIC, nullptr);
        // Querying with nullptr changes nothing; the name is copied because the next setlocale
        // call may overwrite the returned string.
        const QByteArray saved = old ? QByteArray(old) : QByteArray("C");
        bool switched = false;
        // Several spellings are tried because installed locale names differ between systems.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name)) { switched = true; break; }
        }
        // The text is formatted while the comma locale is active, and the locale is restored
        // before QSKIP or QCOMPARE can leave the function.
        const QString text = FormatGeneral(0.97, 3);
        std::setlocale(LC_NUMERIC, saved.constData());
        if (!switched) QSKIP("no locale with a decimal comma installed");
        QCOMPARE(text, QString("0.97"));
    }

    void formatInt_data() {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0LL << "0";
        QTest::newRow("fifteen-minute flow") << 12000LL << "12000";
        QTest::newRow("negative") << -5LL << "-5";
    }
    void formatInt() {
        QFETCH(qlonglong, value);
        QFETCH(QString, text);
        QCOMPARE(FormatInt(value), text);
    }

    void roundHalfUp_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("d");
        QTest::addColumn<double>("result");
        // Ties go toward plus infinity: 2.5 gives 3 and -2.5 gives -2, unlike the ties-to-even
        // rows of the general format.
        QTest::newRow("2.5 up") << 2.5 << 0 << 3.0;
        QTest::newRow("562.5 up") << 562.5 << 0 << 563.0;
        QTest::newRow("333.4999 down") << 333.4999 << 0 << 333.0;
        QTest::newRow("0.5 up") << 0.5 << 0 << 1.0;
        QTest::newRow("whole") << 1665.0 << 0 << 1665.0;
        QTest::newRow("-2.5 toward plus") << -2.5 << 0 << -2.0;
        QTest::newRow("-2.6") << -2.6 << 0 << -3.0;
        // 1.25 is exact in binary, so it is a true tie and goes up to 1.3.
        QTest::newRow("1.25 at 1") << 1.25 << 1 << 1.3;
        // 1.005 is held as 1.00499999..., so in double it rounds down.
        QTest::newRow("1.005 at 2") << 1.005 << 2 << 1.0;
    }
    void roundHalfUp() {
        QFETCH(double, x);
        QFETCH(int, d);
        QFETCH(double, result);
        QCOMPARE(RoundHalfUp(x, d), result);
    }
};

RB_CORE_TEST_MAIN(TestNumberFormat)
#include "test_number_format.moc"
