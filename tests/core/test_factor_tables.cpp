/*
 * Tests loading the three factor tables from text files and looking values up in them.
 * LoadFactorTable reads numbers in file order into a fixed-size table, reports Loaded, Partial or
 * Missing, and leaves NaN in every entry it did not read. Each lookup returns -1 when its input
 * falls outside the read part of a table or is NaN. Lane width is a step lookup, grade
 * interpolates along one axis, and the right-turn table interpolates over pedestrians and ratio.
 * loaded() builds full tables from the fixtures and is called again for every lookup row.
 */
#include "core/edition.h"
#include "core/factor_tables.h"
#include "support/testenv.h"

#include <cmath>
#include <limits>

using namespace core;

namespace {

// Used as an input that every lookup must reject with -1.
const float NaN = std::numeric_limits<float>::quiet_NaN();

QString fixture(const QString& name) { return rbtest::fixtureDir() + '/' + name; }

// fw: 2.40 0.867 / 3.00 0.933 / 3.30 0.967 / 3.60 1.000 / 7.01 1.000
// fg: -6 1.03, -4 1.02, ..., 6 0.97
// fr: r keys 0, 0.2, ..., 1.0; p keys 0, 170, ..., 1700
FactorTables loaded() {
    // Each kind is loaded by its own call into the same FactorTables; a call replaces only its own
    // table, as reloadReplacesTheWholeTable checks.
    FactorTables t;
    LoadFactorTable(FactorKind::Fw, fixture("calc_fw.ini"), t);
    LoadFactorTable(FactorKind::Fg, fixture("calc_fg.ini"), t);
    LoadFactorTable(FactorKind::Fr, fixture("calc_fr.ini"), t);
    return t;
}

}  // namespace

class TestFactorTables : public QObject {
    Q_OBJECT
private slots:
    // Plain ints 0, 1 and 2 are passed as kinds here; missingMessages shows that they stand for
    // the fw, fg and fr files. In FrTable, row 0 holds the ratio keys and column 0 the pedestrian
    // keys, so FrTable[11][0] is the last pedestrian key 1700 and FrTable[11][6] is its factor at
    // ratio 1.0.
    void loadsEveryNumberInFileOrder() {
        FactorTables t;
        QCOMPARE(LoadFactorTable(0, fixture("calc_fw.ini"), t), FactorLoadStatus::Loaded);
        QCOMPARE(LoadFactorTable(1, fixture("calc_fg.ini"), t), FactorLoadStatus::Loaded);
        QCOMPARE(LoadFactorTable(2, fixture("calc_fr.ini"), t), FactorLoadStatus::Loaded);
        QCOMPARE(t.FwTable[0][0], 2.40f);
        QCOMPARE(t.FwTable[4][0], 7.01f);
        QCOMPARE(t.FwTable[2][1], 0.967f);
        QCOMPARE(t.FgTable[0][0], -6.0f);
        QCOMPARE(t.FgTable[6][1], 0.97f);
        QCOMPARE(t.FrTable[0][0], 0.0f);
        QCOMPARE(t.FrTable[0][6], 1.0f);
        QCOMPARE(t.FrTable[11][0], 1700.0f);
        QCOMPARE(t.FrTable[2][3], 0.921f);
        QCOMPARE(t.FrTable[11][6], 0.425f);
    }

    // Below the first key the answer is -1. From one key up to the next it is the lower key's
    // factor. From the last key 7.01 onward it is 2.0 rather than the table's 1.000.
    void lookupFw_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("factor");
        QTest::newRow("first key") << 2.40f << 0.867f;
        QTest::newRow("just below first key") << std::nextafter(2.40f, 0.0f) << -1.0f;
        QTest::newRow("far below") << 1.0f << -1.0f;
        QTest::newRow("between keys 0 and 1") << 2.7f << 0.867f;
        QTest::newRow("inner key") << 3.00f << 0.933f;
        // 3.65 lies between 3.60 and 7.01, so it takes the factor of 3.60, which is 1.000.
        QTest::newRow("default width") << 3.65f << 1.0f;
        QTest::newRow("between keys 3 and 4") << 5.0f << 1.0f;
        QTest::newRow("just below last key") << std::nextafter(7.01f, 0.0f) << 1.0f;
        QTest::newRow("last key gives 2.0") << 7.01f << 2.0f;
        QTest::newRow("beyond last key gives 2.0") << 100.0f << 2.0f;
        QTest::newRow("not a number") << NaN << -1.0f;
    }
    void lookupFw() {
        QFETCH(float, width);
        QFETCH(float, factor);
        QCOMPARE(LookupFw(loaded(), width), factor);
    }

    // Grade interpolates linearly between neighbouring keys, for example -5 gives the mean of 1.03
    // and 1.02, which is 1.025. Unlike lane width, any grade past either end key gives -1.
    void lookupFg_data() {
        QTest::addColumn<float>("grade");
        QTest::addColumn<float>("factor");
        QTest::newRow("first key") << -6.0f << 1.03f;
        QTest::newRow("last key") << 6.0f << 0.97f;
        QTest::newRow("shared key") << 0.0f << 1.0f;
        QTest::newRow("halfway -6 and -4") << -5.0f << 1.025f;
        QTest::newRow("halfway 0 and 2") << 1.0f << 0.995f;
        QTest::newRow("3.3") << 3.3f << 0.9835f;
        QTest::newRow("just below first key") << std::nextafter(-6.0f, -7.0f) << -1.0f;
        QTest::newRow("just above last key") << std::nextafter(6.0f, 7.0f) << -1.0f;
        QTest::newRow("not a number") << NaN << -1.0f;
    }
    void lookupFg() {
        QFETCH(float, grade);
        QFETCH(float, factor);
        QCOMPARE(LookupFg(loaded(), grade), factor);
    }

    // Any pedestrian count or ratio outside its key range gives -1; inside, the result is
    // interpolated from the surrounding keys in both directions.
    void lookupFr_data() {
        QTest::addColumn<float>("ped");
        QTest::addColumn<float>("ratio");
        QTest::addColumn<float>("factor");
        QTest::newRow("first keys") << 0.0f << 0.0f << 1.0f;
        QTest::newRow("last keys") << 1700.0f << 1.0f << 0.425f;
        QTest::newRow("inner keys") << 340.0f << 0.4f << 0.902f;
        QTest::newRow("halfway p1 p2 at r1") << 85.0f << 0.2f << 0.965f;
        // 255 and 0.5 lie midway between the keys 170 and 340 and between the ratios 0.4 and 0.6,
        // so the result is the mean of the four surrounding factors.
        QTest::newRow("centre of a cell") << 255.0f << 0.5f << 0.89025f;
        // (0.94 * 120 + 0.921 * 50) / 170
        QTest::newRow("50 pedestrians at 0.4") << 50.0f << 0.4f << 0.934412f;
        QTest::newRow("pedestrians above") << 1700.5f << 0.5f << -1.0f;
        QTest::newRow("pedestrians below") << -1.0f << 0.5f << -1.0f;
        QTest::newRow("ratio above") << 500.0f << 1.01f << -1.0f;
        QTest::newRow("ratio below") << 500.0f << -0.01f << -1.0f;
        QTest::newRow("ratio not a number") << 500.0f << NaN << -1.0f;
    }
    void lookupFr() {
        QFETCH(float, ped);
        QFETCH(float, ratio);
        QFETCH(float, factor);
        QCOMPARE(LookupFr(loaded(), ped, ratio), factor);
    }

    // An unread table holds NaN in every entry, so every lookup gives the
    // "outside the table" answer -1.0, even where a loaded lane-width table
    // would give 2.0.
    void missingFile_data() {
        // An empty path and a file that does not exist both count as Missing.
        QTest::addColumn<QString>("path");
        QTest::newRow("empty path") << QString();
        QTest::newRow("file gone") << fixture("calc_no_such_file.ini");
    }
    void missingFile() {
        QFETCH(QString, path);
        FactorTables t;
        QCOMPARE(LoadFactorTable(FactorKind::Fw, path, t), FactorLoadStatus::Missing);
        QCOMPARE(LoadFactorTable(FactorKind::Fg, path, t), FactorLoadStatus::Missing);
        QCOMPARE(LoadFactorTable(FactorKind::Fr, path, t), FactorLoadStatus::Missing);
        QVERIFY(std::isnan(t.FwTable[0][0]));
        QVERIFY(std::isnan(t.FrTable[11][6]));
        // Even widths at or past 7.01, which give 2.0 with a loaded table, give -1 here, because
        // the last key itself is NaN.
        for (float w : {2.4f, 3.65f, 7.01f, 100.0f}) QCOMPARE(LookupFw(t, w), -1.0f);
        for (float g : {-6.0f, 0.0f, 6.0f}) QCOMPARE(LookupFg(t, g), -1.0f);
        QCOMPARE(LookupFr(t, 50.0f, 0.4f), -1.0f);
        QCOMPARE(LookupFr(t, 0.0f, 0.0f), -1.0f);
    }

    // 3 is not a table kind: the call reads nothing and the lane-width table stays unread.
    void unknownKindReadsNothing() {
        FactorTables t;
        QCOMPARE(LoadFactorTable(3, fixture("calc_fw.ini"), t), FactorLoadStatus::Missing);
        QVERIFY(std::isnan(t.FwTable[0][0]));
    }

    // A reload first discards the old contents. After the partial file the old last key is gone,
    // and after the missing file the partly read rows are gone too, while the grade table loaded
    // earlier is untouched.
    void reloadReplacesTheWholeTable() {
        FactorTables t = loaded();
        QCOMPARE(LookupFw(t, 3.65f), 1.0f);
        QCOMPARE(LoadFactorTable(FactorKind::Fw, fixture("calc_fw_partial.ini"), t),
                 FactorLoadStatus::Partial);
        QCOMPARE(LookupFw(t, 100.0f), -1.0f);  // the old last key is gone
        QCOMPARE(LoadFactorTable(FactorKind::Fw, QString(), t), FactorLoadStatus::Missing);
        QCOMPARE(LookupFw(t, 2.5f), -1.0f);
        QCOMPARE(LookupFg(t, 0.0f), 1.0f);  // the other tables stay
    }

    // "2.40 0.867 / 3.00 0.933 / 3.30 0.967 / 3.60": the file ends after
    // seven numbers; rows 0 to 2 work, everything from 3.60 on is outside.
    void shortLaneWidthFile() {
        // A file that ends early is reported as Partial, not Missing, and the rows it completes
        // stay usable.
        FactorTables t;
        QCOMPARE(LoadFactorTable(FactorKind::Fw, fixture("calc_fw_partial.ini"), t),
                 FactorLoadStatus::Partial);
        QCOMPARE(LookupFw(t, 2.5f), 0.867f);
        QCOMPARE(LookupFw(t, 3.4f), 0.967f);
        // 3.65 would use the key 3.60, whose factor was never read, so it gives -1 like every
        // width past it.
        QCOMPARE(LookupFw(t, 3.65f), -1.0f);
        QCOMPARE(LookupFw(t, 100.0f), -1.0f);
        QCOMPARE(LookupFw(t, 2.0f), -1.0f);
    }

    // "-6 1.03 -4 1.02 -2 x 0 1.00 ...": reading stops at "x".
    void gradeFileWithWord() {
        // Reading stops at the first word: the key -2 is kept, but its factor and every later
        // entry stay NaN.
        FactorTables t;
        QCOMPARE(LoadFactorTable(FactorKind::Fg, fixture("calc_fg_badtoken.ini"), t),
                 FactorLoadStatus::Partial);
        QCOMPARE(t.FgTable[2][0], -2.0f);
        QVERIFY(std::isnan(t.FgTable[2][1]));
        QVERIFY(std::isnan(t.FgTable[3][0]));  // "0" after the word is not read
        QCOMPARE(LookupFg(t, -5.0f), 1.025f);
        QCOMPARE(LookupFg(t, -4.0f), 1.02f);
        // -3 lies between -4 and the key -2, whose factor is unread, so it gives -1; 0 was never
        // read at all.
        QCOMPARE(LookupFg(t, -3.0f), -1.0f);
        QCOMPARE(LookupFg(t, 0.0f), -1.0f);
        QCOMPARE(LookupFg(t, -7.0f), -1.0f);
    }

    // Tabs, CR LF, an empty line and two numbers plus a word after the
    // last one needed: only the count and order of the numbers matter.
    void looseLayoutAndTrailingNumbers() {
        // Any whitespace separates numbers. Numbers beyond what the table needs are ignored and
        // the load still counts as Loaded, matching the clean fixture entry for entry.
        FactorTables t;
        QCOMPARE(LoadFactorTable(FactorKind::Fg, fixture("calc_fg_loose.ini"), t),
                 FactorLoadStatus::Loaded);
        const FactorTables ref = loaded();
        QCOMPARE(t.FgTable, ref.FgTable);
        QCOMPARE(LookupFg(t, 7.0f), -1.0f);
    }

    // An empty file exists but supplies no numbers, so it counts as Partial rather than Missing,
    // and every lookup gives -1.
    void emptyFile() {
        FactorTables t;
        QCOMPARE(LoadFactorTable(FactorKind::Fr, fixture("calc_empty.ini"), t),
                 FactorLoadStatus::Partial);
        QCOMPARE(LookupFr(t, 0.0f, 0.0f), -1.0f);
        QCOMPARE(LoadFactorTable(FactorKind::Fw, fixture("calc_empty.ini"), t),
                 FactorLoadStatus::Partial);
        QCOMPARE(LookupFw(t, 100.0f), -1.0f);
    }

    // Rows 0 to 7 complete, row 8 (1190 pedestrians) holds only its key and
    // the factors for r = 0 and 0.2.
    void shortRightTurnFile_data() {
        QTest::addColumn<float>("ped");
        QTest::addColumn<float>("ratio");
        QTest::addColumn<float>("factor");
        // On the inner key 1020 the bracket above cannot give a number,
        // so the bracket below stands: (0.827 + 0.746) / 2.
        QTest::newRow("last complete key") << 1020.0f << 0.5f << 0.7865f;
        // 0.5 * 1.0 + 0.5 * (0.912 * 90 + 0.902 * 80) / 170
        QTest::newRow("into the short row, read columns") << 1100.0f << 0.1f << 0.953647f;
        // At ratio 0.5 the short row's factors were never read, so interpolating towards it gives
        // -1.
        QTest::newRow("into the short row, unread columns") << 1100.0f << 0.5f << -1.0f;
        // On the short row's own key only its two read ratio columns are needed, and 0.1 lies
        // between them.
        QTest::newRow("on the short row's key") << 1190.0f << 0.1f << 0.951f;
        // Beyond 1190 the next pedestrian key was never read.
        QTest::newRow("beyond the short row") << 1300.0f << 0.1f << -1.0f;
        QTest::newRow("complete rows") << 255.0f << 0.5f << 0.89025f;
    }
    void shortRightTurnFile() {
        QFETCH(float, ped);
        QFETCH(float, ratio);
        QFETCH(float, factor);
        FactorTables t;
        QCOMPARE(LoadFactorTable(FactorKind::Fr, fixture("calc_fr_partial.ini"), t),
                 FactorLoadStatus::Partial);
        QCOMPARE(LookupFr(t, ped, ratio), factor);
    }

    // The message depends on the edition currently set. The test therefore switches the edition
    // and restores it before comparing, so a failed comparison cannot leave another edition set.
    void missingMessages_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        const int rb = int(EditionId::Roundabout), vm = int(EditionId::Velmore);
        QTest::newRow("roundabout fw") << rb << 0 << QString::fromUtf8("找不到ROFfw.ini檔");
        QTest::newRow("roundabout fg") << rb << 1 << QString::fromUtf8("找不到ROFfg.ini檔");
        QTest::newRow("roundabout fr") << rb << 2 << QString::fromUtf8("找不到ROFfr.ini檔");
        QTest::newRow("velmore fw") << vm << 0 << "Can't Find File :\"ROFfw.ini\"";
        QTest::newRow("velmore fg") << vm << 1 << "Can't Find File :\"ROFfg.ini\"";
        QTest::newRow("velmore fr") << vm << 2 << "Can't Find File :\"ROFfr.ini\"";
    }
    void missingMessages() {
        QFETCH(int, edition);
        QFETCH(int, kind);
        QFETCH(QString, text);
        const EditionId before = core::edition().id();
        setEdition(EditionId(edition));
        const QString got = MissingFactorTableMessage(FactorKind(kind));
        setEdition(before);
        QCOMPARE(got, text);
        // The file name does not depend on the edition; kinds 0, 1 and 2 map to the fw, fg and fr
        // files in that order.
        QCOMPARE(FactorTableFileName(FactorKind(kind)),
                 QStringList({"ROFfw.ini", "ROFfg.ini", "ROFfr.ini"}).at(kind));
    }
};

RB_CORE_TEST_MAIN(TestFactorTables)
#include "test_factor_tables.moc"
