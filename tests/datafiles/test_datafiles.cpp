// The data files the build puts beside the programs: the ten roundabout
// sketches, the About picture and the three factor tables, checked against
// factors worked out by hand from the HCM 2000 adjustment formulas.

#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QRegularExpression>
#include <QVector>

namespace {

QString built(const QString& name) { return QDir(rbtest::buildDataDir()).filePath(name); }

// The tables are white-space separated numbers; rows carry no meaning in the
// file, so read them all and let the caller cut the rows.
QVector<float> readNumbers(const QString& path, bool* ok) {
    QVector<float> values;
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!*ok) return values;
    const QStringList tokens = QString::fromLatin1(f.readAll()).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                      Qt::SkipEmptyParts);
    for (const QString& t : tokens) {
        bool good = false;
        values.append(t.toFloat(&good));
        if (!good) *ok = false;
    }
    return values;
}

// A table of `rows` x `cols` numbers, failing the test on any other count.
QVector<QVector<float>> readTable(const QString& name, int rows, int cols) {
    bool ok = false;
    const QVector<float> v = readNumbers(built(name), &ok);
    [&] {
        QVERIFY2(ok, qPrintable(name + " missing or holding a token that is not a number"));
        QCOMPARE(v.size(), rows * cols);
    }();
    QVector<QVector<float>> t;
    if (v.size() != rows * cols) return t;
    for (int r = 0; r < rows; ++r) t.append(v.mid(r * cols, cols));
    return t;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable: ") + path.toUtf8() + '>';
}

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    return colours.size();
}

}  // namespace

class TestDataFiles : public QObject {
    Q_OBJECT
private slots:
    void sketch_data() {
        QTest::addColumn<QString>("name");
        for (const char* median : {"yes", "no"})
            for (int legs = 3; legs <= 7; ++legs) {
                const QString name = QStringLiteral("%1leg%2.bmp").arg(legs).arg(QLatin1String(median));
                QTest::newRow(qPrintable(name)) << name;
            }
    }
    void sketch() {
        QFETCH(QString, name);
        QImageReader reader(built(name));
        QCOMPARE(reader.format(), QByteArray("bmp"));  // the content, not only the name, is a BMP
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(225, 177));
        QVERIFY(distinctColours(image) > 8);  // drawn, not blank
    }

    void sketchesWithAndWithoutMedianDiffer_data() {
        QTest::addColumn<int>("legs");
        for (int legs = 3; legs <= 7; ++legs) QTest::newRow(qPrintable(QString::number(legs))) << legs;
    }
    void sketchesWithAndWithoutMedianDiffer() {
        QFETCH(int, legs);
        const QImage yes(built(QStringLiteral("%1legyes.bmp").arg(legs)));
        const QImage no(built(QStringLiteral("%1legno.bmp").arg(legs)));
        QVERIFY(!yes.isNull() && !no.isNull());
        QVERIFY(yes != no);
        if (legs < 7) QVERIFY(no != QImage(built(QStringLiteral("%1legno.bmp").arg(legs + 1))));
    }

    void aboutPicture() {
        QImageReader reader(built(QStringLiteral("about.jpg")));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(120, 114));
        QVERIFY(distinctColours(image) > 8);
    }

    void logos_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("watermark");
        QTest::newRow("title row") << "harnfeld_logo_s.gif" << QSize(29, 25) << false;
        QTest::newRow("watermark") << "Harnfeld.gif" << QSize(510, 250) << true;
    }
    void logos() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, watermark);
        // Beside the programs, the same bytes as committed.
        QCOMPARE(readAll(built(name)), readAll(QStringLiteral(RB_DATA_SOURCE_DIR "/") + name));
        QImageReader reader(built(name));
        QCOMPARE(reader.format(), QByteArray("gif"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
        QVERIFY(distinctColours(image) > 2);
        if (!watermark) return;
        // Shown at full strength behind the report's tables (its opacity
        // filter works in old browsers only): transparent around the
        // drawing, and every drawn pixel pale.
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) == 0) continue;
                ++drawn;
                QVERIFY2(qGray(p) >= 190, qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        QVERIFY(drawn > image.width() * image.height() / 10);
    }

    // The build copies the tables unchanged.
    void tablesCopiedUnchanged_data() {
        QTest::addColumn<QString>("name");
        for (const char* n : {"ROFfw.ini", "ROFfg.ini", "ROFfr.ini"}) QTest::newRow(n) << QString::fromLatin1(n);
    }
    void tablesCopiedUnchanged() {
        QFETCH(QString, name);
        QFile shipped(built(name)), source(QStringLiteral(RB_DATA_SOURCE_DIR "/") + name);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(shipped.readAll(), source.readAll());
    }

    // fw = 1 + (W - 3.6) / 9, a step table; the last key lies beyond the
    // largest accepted width (7.00 m), so no accepted width reaches it.
    void laneWidthTable() {
        const auto t = readTable(QStringLiteral("ROFfw.ini"), 5, 2);
        if (t.isEmpty()) return;
        const float keys[] = {2.40f, 3.00f, 3.30f, 3.60f, 7.01f};
        const float factors[] = {0.867f, 0.933f, 0.967f, 1.000f, 1.00f};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(t[i][0], keys[i]);
            QCOMPARE(t[i][1], factors[i]);
        }
        QVERIFY(t[4][0] > 7.00f);
    }

    // fg = 1 - G / 200.
    void gradeTable() {
        const auto t = readTable(QStringLiteral("ROFfg.ini"), 7, 2);
        if (t.isEmpty()) return;
        const float factors[] = {1.03f, 1.02f, 1.01f, 1.0f, 0.99f, 0.98f, 0.97f};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(t[i][0], float(-6 + 2 * i));
            QCOMPARE(t[i][1], factors[i]);
        }
    }

    void rightTurnTableLayout() {
        const auto t = readTable(QStringLiteral("ROFfr.ini"), 12, 7);
        if (t.isEmpty()) return;
        QCOMPARE(t[0][0], 0.0f);
        const float ratios[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
        for (int j = 1; j <= 6; ++j) QCOMPARE(t[0][j], ratios[j - 1]);
        const float peds[] = {0, 100, 200, 300, 400, 600, 800, 1000, 1200, 1400, 1700};
        for (int i = 1; i <= 11; ++i) QCOMPARE(t[i][0], peds[i - 1]);
        // Pedestrians only ever lower the factor, and more right turns lower it too.
        for (int i = 1; i <= 11; ++i)
            for (int j = 1; j <= 6; ++j) {
                QVERIFY(t[i][j] > 0.0f && t[i][j] <= 1.0f);
                if (i > 1) QVERIFY(t[i][j] <= t[i - 1][j]);
                if (j > 1) QVERIFY(t[i][j] < t[i][j - 1]);
            }
    }

    // fR = (1 - 0.15 r)(1 - r OCC), OCC = p / 2000 up to 1000 ped/h and
    // 0.4 + p / 10000 above, rounded half up to 3 decimals; worked by hand.
    void rightTurnFactor_data() {
        QTest::addColumn<float>("peds");
        QTest::addColumn<float>("ratio");
        QTest::addColumn<float>("factor");
        QTest::newRow("no turns") << 0.0f << 0.0f << 1.0f;                 // 1 x 1
        QTest::newRow("no pedestrians, all turn") << 0.0f << 1.0f << 0.85f; // 0.85 x 1
        QTest::newRow("p 100, r 0.2") << 100.0f << 0.2f << 0.96f;           // 0.97 x 0.99 = 0.9603
        QTest::newRow("p 200, r 0.4") << 200.0f << 0.4f << 0.902f;          // 0.94 x 0.96 = 0.9024
        QTest::newRow("p 1000, r 1.0") << 1000.0f << 1.0f << 0.425f;        // 0.85 x 0.5, both OCC forms agree
        QTest::newRow("p 1400, r 0.6") << 1400.0f << 0.6f << 0.615f;        // 0.91 x 0.676 = 0.61516
        QTest::newRow("p 1700, r 1.0 half up") << 1700.0f << 1.0f << 0.366f; // 0.85 x 0.43 = 0.3655
    }
    void rightTurnFactor() {
        QFETCH(float, peds);
        QFETCH(float, ratio);
        QFETCH(float, factor);
        const auto t = readTable(QStringLiteral("ROFfr.ini"), 12, 7);
        if (t.isEmpty()) return;
        int row = -1, col = -1;
        for (int i = 1; i <= 11; ++i)
            if (t[i][0] == peds) row = i;
        for (int j = 1; j <= 6; ++j)
            if (t[0][j] == ratio) col = j;
        QVERIFY(row > 0 && col > 0);
        QCOMPARE(t[row][col], factor);
    }
};

RB_CORE_TEST_MAIN(TestDataFiles)
#include "test_datafiles.moc"
