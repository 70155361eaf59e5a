/*
 * Tests the string-to-number and date conversions. StrToInt and StrToFloat either return the value
 * or throw EConvertError, whose message quotes the input text. The date helpers format and parse
 * according to the edition currently set. The edition is global state, so the date test switches
 * between editions and sets Roundabout again at the end.
 */
#include "core/convert.h"
#include "core/edition.h"
#include "support/testenv.h"

using namespace core;

class TestConvert : public QObject {
    Q_OBJECT
private slots:
    // Integers accept a sign and a leading $ for hexadecimal, but no blanks, no fraction and no
    // value beyond int; each refusal is an exception rather than a zero.
    void strToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "4" << true << 4;
        QTest::newRow("negative") << "-6" << true << -6;
        QTest::newRow("plus") << "+3" << true << 3;
        QTest::newRow("hex") << "$1F" << true << 31;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("minus alone") << "-" << false << 0;
        QTest::newRow("fraction") << "3.5" << false << 0;
        QTest::newRow("blank inside") << " 4" << false << 0;
        QTest::newRow("overflow") << "99999999999" << false << 0;
    }
    void strToInt() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        // A row that should fail must throw before QVERIFY(ok) is reached; the ok column decides
        // which branch each row has to end in.
        try {
            QCOMPARE(StrToInt(text), value);
            QVERIFY(ok);
        } catch (const EConvertError& e) {
            QVERIFY(!ok);
            QCOMPARE(e.Message(), QString("'%1' is not a valid integer value").arg(text));
        }
    }
    // Unlike integers, floats ignore surrounding blanks, accept a point at either end and take an
    // exponent; only a point is a decimal separator, and the text nan is refused.
    void strToFloat_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("decimal") << "3.65" << true << 3.65;
        QTest::newRow("negative") << "-2.5" << true << -2.5;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("trailing point") << "5." << true << 5.0;
        QTest::newRow("exponent") << "1.14e+04" << true << 11400.0;
        QTest::newRow("blanks ignored") << " 1 " << true << 1.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("minus alone") << "-" << false << 0.0;
        QTest::newRow("comma") << "3,65" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
    }
    void strToFloat() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        try {
            QCOMPARE(StrToFloat(text), value);
            QVERIFY(ok);
        } catch (const EConvertError& e) {
            QVERIFY(!ok);
            QCOMPARE(e.Message(), QString("'%1' is not a valid floating point value").arg(text));
        }
    }
    // Roundabout writes year first but reads both orders; Velmore writes month first and reads the
    // dashed year-first form; text that is not a date throws.
    void dates_followTheEdition() {
        setEdition(EditionId::Roundabout);
        QCOMPARE(DateToStr(QDate(2026, 3, 5)), QString("2026/3/5"));
        QCOMPARE(StrToDate("2026/3/5"), QDate(2026, 3, 5));
        QCOMPARE(StrToDate("3/5/2026"), QDate(2026, 3, 5));
        setEdition(EditionId::Velmore);
        QCOMPARE(DateToStr(QDate(2026, 3, 5)), QString("3/5/2026"));
        QCOMPARE(StrToDate("2026-03-05"), QDate(2026, 3, 5));
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToDate("yesterday"));
        // Restores the edition the other tests expect; this line is not reached if a comparison
        // above fails, because QCOMPARE returns from the slot.
        setEdition(EditionId::Roundabout);
    }
};

RB_CORE_TEST_MAIN(TestConvert)
#include "test_convert.moc"
