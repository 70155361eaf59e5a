/*
 * Tests the project file: WriteProjectFile must match fixture files byte for byte,
 * ProjectFileLines and MayHoldUnknown must follow the leg count, and ReadProjectValues followed by
 * FillSheet must give back every stored cell. Reads fill a blankSheet whose texts are all "old",
 * so comparing with expectedAfterRead shows exactly which fields a read sets and which it leaves.
 * Other cases cover the choice of text encoding, saves that fail in refusing folders, past a
 * file-size limit or in a missing folder, leg counts that are out of range or not numbers, and
 * damaged, short or padded files. Several tests switch the edition with setEdition, so cleanup
 * sets it back after each one.
 */
#include "core/codepage.h"
#include "core/convert.h"
#include "core/project_file.h"
#include "sheet_fixture.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace core;

// The metatype lets QTest::addColumn and QFETCH carry the edition enum in data rows.
Q_DECLARE_METATYPE(core::EditionId)

namespace {

// A file that cannot be opened gives an empty array, so a missing fixture shows up as a mismatch.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& b) {
    QFile f(path);
    // QVERIFY in a void helper records the failure and returns from the helper only; the calling
    // test keeps running.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

QString fixturePath(const QString& name) { return rbtest::fixtureDir() + "/" + name; }

// Any edition other than Roundabout maps to "velmore", matching the fixture names
// pf_<edition>_<legs>.ROF.
QString editionName(EditionId ed) { return ed == EditionId::Roundabout ? "roundabout" : "velmore"; }

// A sheet whose every text differs from the fixtures', to see what a read sets.
AnalysisSheet blankSheet() {
    AnalysisSheet s;
    // The generic lambda fills any two-dimensional row container.
    auto mark = [](auto& rows) {
        for (auto& row : rows)
            for (auto& c : row) c = "old";
    };
    // The single rows are filled across all their columns, including those beyond the legs a file
    // stores.
    for (CellRow* row : {&s.secname, &s.lane, &s.width, &s.grade, &s.fw, &s.fg, &s.phf, &s.ped, &s.legq})
        row->fill("old");
    mark(s.flow);
    mark(s.flowq);
    mark(s.secres);
    s.title = s.anaman = s.compan = s.anatime = s.FD = s.OD = s.jurisdict = s.anayear = s.prodescript =
        s.fp = s.cap = s.vc = s.los = "old";
    // The fields that are not text get fixed values as well, so expectedAfterRead can name what a
    // read leaves alone.
    s.date = QDate(2000, 1, 1);
    s.median = false;
    s.position = 1;
    return s;
}

// The sheet that reading a fixture must give: "???" read as empty, the stored
// columns set, the rest as before.
AnalysisSheet expectedAfterRead(EditionId ed, int legs) {
    // The result starts from blankSheet and takes from the fixture only what a file stores.
    const AnalysisSheet src = fixture::projectSheet(ed, legs);
    AnalysisSheet s = blankSheet();
    s.title = src.title;
    s.anaman = "";
    s.compan = src.compan;
    s.date = src.date;
    s.anatime = src.anatime;
    s.FD = src.FD;
    s.OD = src.OD;
    s.jurisdict = "";  // the text "???" reads back as empty
    s.anayear = src.anayear;
    s.prodescript = "";
    s.icnum = src.icnum;
    s.median = src.median;
    s.position = src.position;
    // The label follows the position: 0 picks areaType0 and any other value picks areaType1.
    s.positionText = src.position == 0 ? tx("project.areaType0") : tx("project.areaType1");
    s.fp = src.fp;
    // Only the first legs columns are set; the columns up to MaxLegs keep "old".
    for (int c = 0; c < legs; ++c) {
        s.secname[c] = src.secname[c];
        s.lane[c] = src.lane[c];
        s.width[c] = src.width[c];
        s.grade[c] = src.grade[c];
        s.fw[c] = src.fw[c];
        if (ed == EditionId::Roundabout) s.fg[c] = src.fg[c];  // velmore files do not store fg
        s.phf[c] = src.phf[c];
        s.ped[c] = src.ped[c];
        s.legq[c] = src.legq[c];
        // There are two flow rows per leg, so 2 * legs rows are read and the rest stay "old".
        for (int r = 0; r < 2 * legs; ++r) {
            s.flow[r][c] = src.flow[r][c];
            s.flowq[r][c] = src.flowq[r][c];
        }
        // Only these result rows are stored; every other result row keeps its old text.
        for (int r : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) s.secres[r][c] = src.secres[r][c];
    }
    s.cap = src.cap;
    s.vc = "";
    s.los = src.los;
    return s;
}

// Every column up to MaxLegs and every row is compared, so the columns a read must not touch still
// have to match. QCOMPARE returns from the helper at the first difference.
void compareSheets(const AnalysisSheet& a, const AnalysisSheet& b) {
    QCOMPARE(a.title, b.title);
    QCOMPARE(a.anaman, b.anaman);
    QCOMPARE(a.compan, b.compan);
    QCOMPARE(a.date, b.date);
    QCOMPARE(a.anatime, b.anatime);
    QCOMPARE(a.FD, b.FD);
    QCOMPARE(a.OD, b.OD);
    QCOMPARE(a.jurisdict, b.jurisdict);
    QCOMPARE(a.anayear, b.anayear);
    QCOMPARE(a.prodescript, b.prodescript);
    QCOMPARE(a.icnum, b.icnum);
    QCOMPARE(a.median, b.median);
    QCOMPARE(a.position, b.position);
    QCOMPARE(a.positionText, b.positionText);
    QCOMPARE(a.fp, b.fp);
    for (int c = 0; c < MaxLegs; ++c) {
        QCOMPARE(a.secname[c], b.secname[c]);
        QCOMPARE(a.lane[c], b.lane[c]);
        QCOMPARE(a.width[c], b.width[c]);
        QCOMPARE(a.grade[c], b.grade[c]);
        QCOMPARE(a.fw[c], b.fw[c]);
        QCOMPARE(a.fg[c], b.fg[c]);
        QCOMPARE(a.phf[c], b.phf[c]);
        QCOMPARE(a.ped[c], b.ped[c]);
        QCOMPARE(a.legq[c], b.legq[c]);
        for (int r = 0; r < FlowRows; ++r) {
            QCOMPARE(a.flow[r][c], b.flow[r][c]);
            QCOMPARE(a.flowq[r][c], b.flowq[r][c]);
        }
        for (int r = 0; r < ResultRows; ++r) QCOMPARE(a.secres[r][c], b.secres[r][c]);
    }
    QCOMPARE(a.cap, b.cap);
    QCOMPARE(a.vc, b.vc);
    QCOMPARE(a.los, b.los);
}

// The fixture with line `line` (1-based) replaced, or cut after `keep` lines.
QByteArray editedFixture(const QString& name, int line, const QByteArray& value, int keep = -1) {
    // Splitting leaves an empty tail after the final newline; it is removed so the list holds only
    // real lines.
    QList<QByteArray> lines = readBytes(fixturePath(name)).split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    // A line of 0 means no replacement, and a keep of -1 means no cut.
    if (line > 0) lines[line - 1] = value;
    if (keep >= 0) lines = lines.mid(0, keep);
    // The final newline is added back unless nothing is left, so a cut to zero lines gives an
    // empty file.
    return lines.join('\n') + (lines.isEmpty() ? "" : "\n");
}

// Saves with every write past `limit` bytes failing, as on a full disk (the
// signal such a write raises is ignored while the limit holds).
SaveResult WriteWithFileSizeLimit(const core::AnalysisSheet& sheet, const QString& file, rlim_t limit) {
    rlimit old{};
    // Only the soft limit is lowered below; the hard limit is left as it was, so the old limit can
    // be restored afterwards.
    getrlimit(RLIMIT_FSIZE, &old);
    // SIGXFSZ would end the process by default; ignored, a write past the limit fails with an
    // error instead.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = limit;
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) qFatal("setrlimit failed");
    const SaveResult r = WriteProjectFile(sheet, file);
    // The limit and the handler are restored whatever the save returned, before the result is
    // checked.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    return r;
}

}  // namespace

class TestProjectFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // Every file goes under one temporary folder, which is removed along with the test object.
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    // Qt runs cleanup after each test function.
    void cleanup() { setEdition(EditionId::Roundabout); }

    void writesTheFixtureLineByLine_data() {
        QTest::addColumn<EditionId>("ed");
        QTest::addColumn<int>("legs");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("roundabout 4 legs") << EditionId::Roundabout << 4 << 169;
        QTest::newRow("roundabout 7 legs") << EditionId::Roundabout << 7 << 367;
        QTest::newRow("velmore 4 legs") << EditionId::Velmore << 4 << 165;
        QTest::newRow("velmore 7 legs") << EditionId::Velmore << 7 << 360;
    }
    void writesTheFixtureLineByLine() {
        QFETCH(EditionId, ed);
        QFETCH(int, legs);
        QFETCH(int, lineCount);
        setEdition(ed);
        // The name carries the edition and leg count, so the data rows do not share a file.
        const QString out = path(QString("w_%1_%2.ROF").arg(editionName(ed)).arg(legs));
        QVERIFY(WriteProjectFile(fixture::projectSheet(ed, legs), out));
        const QList<QByteArray> got = readBytes(out).split('\n');
        const QList<QByteArray> want =
            readBytes(fixturePath(QString("pf_%1_%2.ROF").arg(editionName(ed)).arg(legs))).split('\n');
        QCOMPARE(got.size(), lineCount + 1);  // the last line end leaves an empty tail
        // The first differing line is reported in hex, so bytes such as a stray CR or a code-page
        // byte are visible.
        for (int i = 0; i < want.size() && i < got.size(); ++i) {
            if (got[i] != want[i])
                QFAIL(qPrintable(QString("line %1: '%2', expected '%3'")
                                     .arg(i + 1)
                                     .arg(QString::fromLatin1(got[i].toHex(' ')))
                                     .arg(QString::fromLatin1(want[i].toHex(' ')))));
        }
        // The size check comes after the loop, so a file of the wrong length still gets the line
        // report first.
        QCOMPARE(got.size(), want.size());
    }

    void lineCountFollowsTheLegCount_data() {
        QTest::addColumn<EditionId>("ed");
        QTest::addColumn<int>("legs");
        QTest::addColumn<int>("lines");
        QTest::newRow("roundabout 3") << EditionId::Roundabout << 3 << 119;
        QTest::newRow("roundabout 5") << EditionId::Roundabout << 5 << 227;
        QTest::newRow("roundabout 6") << EditionId::Roundabout << 6 << 293;
        QTest::newRow("velmore 3") << EditionId::Velmore << 3 << 116;
        QTest::newRow("velmore 5") << EditionId::Velmore << 5 << 222;
        QTest::newRow("velmore 6") << EditionId::Velmore << 6 << 287;
    }
    void lineCountFollowsTheLegCount() {
        QFETCH(EditionId, ed);
        QFETCH(int, legs);
        QFETCH(int, lines);
        setEdition(ed);
        // Only the count text changes, and the leg count is passed apart from the sheet; the line
        // count depends on that argument alone, for example 119, 169 and 227 for 3, 4 and 5
        // roundabout legs.
        AnalysisSheet s = fixture::projectSheet(ed, 4);
        s.icnum = QString::number(legs);
        const QStringList l = ProjectFileLines(s, legs, ed);
        QCOMPARE(l.size(), lines);
        // Index 10 is the eleventh line, the leg count, written with two trailing blanks.
        QCOMPARE(l[10], QString::number(legs) + "  ");
        // The list ends with the fixture's level-of-service letter.
        QCOMPARE(l.last(), QString("D"));
        // "???" stands for an empty text on exactly these lines.
        for (int line = 1; line <= lines; ++line) {
            const bool unknownLine = line == 2 || line == 3 || (line >= 5 && line <= 10) || line > lines - 3;
            QCOMPARE(MayHoldUnknown(line, legs, ed), unknownLine);
        }
        QVERIFY(!MayHoldUnknown(lines + 1, legs, ed));
    }

    // The same editions and leg counts are used; the lineCount column goes unused.
    void roundTripKeepsEveryCell_data() { writesTheFixtureLineByLine_data(); }
    void roundTripKeepsEveryCell() {
        QFETCH(EditionId, ed);
        QFETCH(int, legs);
        setEdition(ed);
        const QString file = path("roundtrip.ROF");
        QVERIFY(WriteProjectFile(fixture::projectSheet(ed, legs), file));
        ProjectValues v;
        QVERIFY(ReadProjectValues(file, v));
        QVERIFY(v.complete());
        QCOMPARE(v.legs, legs);
        // Every line the format defines for this leg count was consumed.
        QCOMPARE(v.valuesRead, ProjectFileLineCount(legs, ed));
        // The comparison keeps "???" as stored.
        QCOMPARE(v.anaman, QString("???"));
        QCOMPARE(v.jurisdict, QString("???"));
        QCOMPARE(v.vc, QString("???"));
        // The count is written with trailing blanks, and the read trims them.
        QCOMPARE(v.icnum, QString::number(legs));  // the blanks after it are gone
        AnalysisSheet got = blankSheet();
        FillSheet(v, got);
        compareSheets(got, expectedAfterRead(ed, legs));
    }

    void big5FileWithCrlfReads() {
        setEdition(EditionId::Roundabout);
        const QByteArray bytes = readBytes(fixturePath("pf_roundabout_4_big5_crlf.ROF"));
        // This fixture uses CRLF; the read must drop the CR, or the values would not match the LF
        // fixture.
        QVERIFY(bytes.contains("\r\n"));
        TextEncoding used;
        // decodeText reports in used which decoding it chose; CodePage means the bytes were taken
        // as BIG5.
        decodeText(bytes, "BIG5", &used);
        QCOMPARE(used, TextEncoding::CodePage);
        ProjectValues v;
        QVERIFY(ReadProjectValues(fixturePath("pf_roundabout_4_big5_crlf.ROF"), v));
        QVERIFY(v.complete());
        QCOMPARE(v.title, QString("中山路 圓環分析"));
        AnalysisSheet got = blankSheet();
        FillSheet(v, got);
        compareSheets(got, expectedAfterRead(EditionId::Roundabout, 4));
    }

    void textOutsideTheCodePageIsSavedAsUtf8_data() {
        QTest::addColumn<EditionId>("ed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("utf8");
        // The roundabout code page holds Chinese but not Hangul or emoji, so only the first row
        // falls back to UTF-8.
        QTest::newRow("roundabout hangul and emoji") << EditionId::Roundabout << QString("한국 ß 😀") << true;
        QTest::newRow("roundabout Chinese only") << EditionId::Roundabout << QString("台北市 中山區") << false;
        // The velmore code page holds Latin-1 letters but not Chinese.
        QTest::newRow("velmore Chinese") << EditionId::Velmore << QString("圓環 Ω") << true;
        QTest::newRow("velmore Latin-1") << EditionId::Velmore << QString("Café Zürich") << false;
        // These Windows-1252 bytes (C3 A9) happen to be UTF-8 for "é".
        QTest::newRow("velmore bytes that look like UTF-8") << EditionId::Velmore << QString("Ã©") << true;
    }
    void textOutsideTheCodePageIsSavedAsUtf8() {
        QFETCH(EditionId, ed);
        QFETCH(QString, text);
        QFETCH(bool, utf8);
        setEdition(ed);
        AnalysisSheet s = fixture::projectSheet(ed, 4);
        s.compan = "City Transport";  // the only other non-ASCII text of the sheet
        s.OD = text;
        const QString file = path("enc.ROF");
        QVERIFY(WriteProjectFile(s, file));
        const QByteArray bytes = readBytes(file);
        // The UTF-8 bytes of the text appear in the file only when the writer fell back to UTF-8.
        QCOMPARE(bytes.contains(text.toUtf8()), utf8);
        ProjectValues v;
        QVERIFY(ReadProjectValues(file, v));
        // Either way the read must restore the text and leave the other fields intact.
        QCOMPARE(v.OD, text);
        QCOMPARE(v.title, s.title);
        QCOMPARE(v.compan, s.compan);
    }

    void saveIntoFolderThatRefusesNewFiles_data() {
        QTest::addColumn<bool>("chmod");  // a real read-only folder, or the seam playing one
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<bool>("fileWritable");
        QTest::addColumn<QString>("lastLine");  // of the message; empty when saved
        // Each case runs twice: once with real permissions and once with the folder seam.
        for (const bool chmod : {false, true}) {
            const char* how = chmod ? "read-only folder: " : "refusing folder: ";
            QTest::newRow(qPrintable(QString(how) + "writable file written in place")) << chmod << true << true << QString();
            QTest::newRow(qPrintable(QString(how) + "new file not created"))
                << chmod << false << true << QString("檔案未建立。");
        }
        // The super-user may write a read-only file, so only chmod plays this one.
        QTest::newRow("read-only folder: read-only file stays") << true << true << false << QString("原有檔案保持不變。");
    }
    void saveIntoFolderThatRefusesNewFiles() {
        QFETCH(bool, chmod);
        QFETCH(bool, oldFile);
        QFETCH(bool, fileWritable);
        QFETCH(QString, lastLine);
        // Permission bits do not stop the super-user.
        if (chmod && geteuid() == 0) QSKIP("permissions do not bind the super-user");
        QTemporaryDir ro;
        const QString file = ro.filePath("a.ROF");
        if (oldFile) writeBytes(file, "old project\n");
        // The file is made read-only before the folder is locked, while its permissions can still
        // be set.
        if (!fileWritable) QFile::setPermissions(file, QFileDevice::ReadOwner);
        if (chmod) QFile::setPermissions(ro.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        else SetFolderRefusesNewFiles([&](const QString& folder) { return QDir(folder) == QDir(ro.path()); });
        const SaveResult r = WriteProjectFile(fixture::projectSheet(EditionId::Roundabout, 4), file);
        // The seam is cleared and the permissions restored at once, so later tests save normally
        // and QTemporaryDir can delete the folder.
        SetFolderRefusesNewFiles({});
        QFile::setPermissions(ro.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (lastLine.isEmpty()) {
            QVERIFY2(r, qPrintable(r.message));
            // A save in place must give the same bytes as the fixture.
            QCOMPARE(readBytes(file), readBytes(fixturePath("pf_roundabout_4.ROF")));
        } else {
            QVERIFY(!r);
            // The message names the file with native separators, and its last line is the expected
            // text.
            QVERIFY(r.message.contains(QDir::toNativeSeparators(file)));
            QCOMPARE(r.message.split('\n').last(), lastLine);
            QCOMPARE(QFile::exists(file), oldFile);
            if (oldFile) QCOMPARE(readBytes(file), QByteArray("old project\n"));
        }
        // Nothing else is left in the folder.
        QCOMPARE(QDir(ro.path()).entryList(QDir::Files), oldFile || lastLine.isEmpty() ? QStringList{"a.ROF"} : QStringList());
    }

    void inPlaceWriteThatFailsSaysTheFileMayBeIncomplete() {
        // A file-size limit makes the write fail half-way, as a full disk does.
        QTemporaryDir ro;
        const QString file = ro.filePath("a.ROF");
        writeBytes(file, "old project\n");
        // Refusing every folder forces the in-place write, so the limit cuts the old file part
        // way.
        SetFolderRefusesNewFiles([](const QString&) { return true; });
        // A seven-leg sheet runs to 367 lines, far past 512 bytes, so the limit is surely hit.
        const SaveResult r = WriteWithFileSizeLimit(fixture::projectSheet(EditionId::Roundabout, 7), file, 512);
        SetFolderRefusesNewFiles({});
        QVERIFY(!r);
        QCOMPARE(r.message.split('\n').last(), QString("檔案可能不完整。"));
    }

    void fullDiskKeepsTheOldFile() {
        // A file-size limit makes every write past it fail, as a full disk does.
        const QString file = path("full.ROF");
        writeBytes(file, "old project\n");
        const SaveResult r = WriteWithFileSizeLimit(fixture::projectSheet(EditionId::Roundabout, 7), file, 512);
        QVERIFY(!r);
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(readBytes(file), QByteArray("old project\n"));
        // The pattern would catch any side file whose name starts like the target's.
        const QStringList left = QDir(dir_.path()).entryList({"full*"}, QDir::Files);
        QCOMPARE(left, QStringList{"full.ROF"});
    }

    void saveIntoMissingFolderReports() {
        const QString file = path("no/such/folder/a.ROF");
        const SaveResult r = WriteProjectFile(fixture::projectSheet(EditionId::Velmore, 4), file);
        QVERIFY(!r);
        // The message names the path as it was given.
        QVERIFY(r.message.contains(file));
        QVERIFY(!QFile::exists(file));
    }

    void saveReplacesAnExistingFile() {
        const QString file = path("replace.ROF");
        // The old file is larger than the new one, so a write that did not truncate would leave
        // trailing x's.
        writeBytes(file, QByteArray(5000, 'x'));
        QVERIFY(WriteProjectFile(fixture::projectSheet(EditionId::Roundabout, 4), file));
        QCOMPARE(readBytes(file), readBytes(fixturePath("pf_roundabout_4.ROF")));
    }

    void legCountOutsideThreeToSevenIsRefused_data() {
        QTest::addColumn<QString>("icnum");
        QTest::newRow("0") << "0";
        QTest::newRow("2") << "2";
        QTest::newRow("8") << "8";
        QTest::newRow("9") << "9";
        // A negative count is refused like any other number outside 3 to 7.
        QTest::newRow("-4") << "-4";
    }
    void legCountOutsideThreeToSevenIsRefused() {
        QFETCH(QString, icnum);
        const QString file = path("range.ROF");
        writeBytes(file, "old project\n");
        AnalysisSheet s = fixture::projectSheet(EditionId::Roundabout, 4);
        s.icnum = icnum;
        const SaveResult r = WriteProjectFile(s, file);
        QVERIFY(!r);
        // The message names the allowed range and the given value, and the old file keeps its
        // bytes.
        QVERIFY(r.message.contains("3~7"));
        QVERIFY(r.message.contains(icnum));
        QCOMPARE(readBytes(file), QByteArray("old project\n"));
    }

    void legCountNotANumberRaisesBeforeTouchingTheFile_data() {
        QTest::addColumn<QString>("icnum");
        QTest::newRow("letter") << "x";
        QTest::newRow("empty") << "";
        // A fraction is not a valid integer here, unlike in a read, where a fractional count
        // rounds up.
        QTest::newRow("fraction") << "4.5";
    }
    void legCountNotANumberRaisesBeforeTouchingTheFile() {
        QFETCH(QString, icnum);
        const QString file = path("nonumber.ROF");
        AnalysisSheet s = fixture::projectSheet(EditionId::Roundabout, 4);
        s.icnum = icnum;
        // The conversion error escapes WriteProjectFile before the file is created.
        try {
            WriteProjectFile(s, file);
            QFAIL("no conversion error");
        } catch (const EConvertError& e) {
            QCOMPARE(e.Message(), QString("'%1' is not a valid integer value").arg(icnum));
        }
        QVERIFY(!QFile::exists(file));
    }

    void lineBreakInsideAValueDoesNotShiftTheFile() {
        AnalysisSheet s = fixture::projectSheet(EditionId::Roundabout, 4);
        // The line break is replaced by a blank, so the file keeps 169 lines and the description
        // stays on its tenth line.
        s.prodescript = "two\nlines";
        const QStringList l = ProjectFileLines(s, 4, EditionId::Roundabout);
        QCOMPARE(l.size(), 169);
        QCOMPARE(l[9], QString("two lines"));
    }

    void fileEndingEarlyKeepsTheRest() {
        const QString file = path("short.ROF");
        // Only the first 100 lines of the fixture are kept.
        writeBytes(file, editedFixture("pf_roundabout_4.ROF", 0, {}, 100));
        ProjectValues v;
        QVERIFY(ReadProjectValues(file, v));
        QVERIFY(v.endedEarly);
        QVERIFY(!v.complete());
        QCOMPARE(v.valuesRead, 100);
        // formatLines is what the leg count requires: 169 for four legs.
        QCOMPARE(v.formatLines, 169);
        AnalysisSheet s = blankSheet();
        FillSheet(v, s);
        // One cell comes from the last line read and its neighbour from the first missing line,
        // which shows that filling stops exactly at the cut.
        QCOMPARE(s.flowq[6][0], QString("Q6.0"));  // line 100
        QCOMPARE(s.flow[6][1], QString("old"));    // line 101 is missing
        QCOMPARE(s.cap, QString("old"));
        QCOMPARE(s.title, QString("中山路 圓環分析"));
    }

    void emptyFileReadsNothing() {
        const QString file = path("empty.ROF");
        writeBytes(file, "");
        ProjectValues v;
        QVERIFY(ReadProjectValues(file, v));
        // An empty file counts as ending early, not as failing to open.
        QVERIFY(v.endedEarly);
        QCOMPARE(v.valuesRead, 0);
        QVERIFY(v.badValues.isEmpty());
        AnalysisSheet s = blankSheet();
        FillSheet(v, s);
        compareSheets(s, blankSheet());
    }

    void missingFileDoesNotOpen() {
        ProjectValues v;
        // Only a file that cannot be opened makes the read return false.
        QVERIFY(!ReadProjectValues(path("nothing.ROF"), v));
    }

    void legCountNineReadsSevenColumns() {
        const QString file = path("nine.ROF");
        // A count of 9 in a seven-leg file is marked and capped at 7 columns, so the seven-leg
        // content still reads in full.
        writeBytes(file, editedFixture("pf_roundabout_7.ROF", LegCountLine, "9  "));
        ProjectValues v;
        QVERIFY(ReadProjectValues(file, v));
        QVERIFY(v.legCountAbove7);
        QCOMPARE(v.legCountValue, 9);
        QCOMPARE(v.legs, 7);
        QVERIFY(!v.endedEarly);
        AnalysisSheet s = blankSheet();
        FillSheet(v, s);
        compareSheets(s, expectedAfterRead(EditionId::Roundabout, 7));
    }

    void legCountBelow3IsMarked_data() {
        QTest::addColumn<QByteArray>("line");
        // minLegs is the smallest count the read keeps before raising it: MinLegs as in the
        // frame's box, or 0 as in the comparison.
        QTest::addColumn<int>("minLegs");
        QTest::addColumn<bool>("below");
        QTest::addColumn<int>("legs");
        QTest::newRow("2 in the window") << QByteArray("2") << MinLegs << true << 3;
        QTest::newRow("0 in the window") << QByteArray("0") << MinLegs << true << 3;
        QTest::newRow("-1 in the window") << QByteArray("-1") << MinLegs << true << 3;
        QTest::newRow("2 in the comparison") << QByteArray("2") << 0 << true << 2;
        // With no floor a count of -1 stays below 3 and gives 0 legs.
        QTest::newRow("-1 in the comparison") << QByteArray("-1") << 0 << true << 0;
        // A fractional count rounds up, so 2.5 becomes 3 and is not below.
        QTest::newRow("2.5 rounds up to 3") << QByteArray("2.5") << MinLegs << false << 3;
        QTest::newRow("3") << QByteArray("3") << MinLegs << false << 3;
    }
    void legCountBelow3IsMarked() {
        QFETCH(QByteArray, line);
        QFETCH(int, minLegs);
        QFETCH(bool, below);
        QFETCH(int, legs);
        const QString file = path("below.ROF");
        writeBytes(file, editedFixture("pf_roundabout_4.ROF", LegCountLine, line));
        ProjectValues v;
        QVERIFY(ReadProjectValues(file, v, EditionId::Roundabout, minLegs));
        QCOMPARE(v.legCountBelow3, below);
        QCOMPARE(v.legs, legs);
        // None of these counts is marked as above 7.
        QVERIFY(!v.legCountAbove7);
    }

    void legCountWithFractionRoundsUp() {
        const QString file = path("fraction.ROF");
        writeBytes(file, editedFixture("pf_roundabout_4.ROF", LegCountLine, "3.2"));
        ProjectValues v;
        QVERIFY(ReadProjectValues(file, v));
        // 3.2 rounds up to 4, the fixture's real leg count, so the read is complete.
        QCOMPARE(v.legs, 4);
        QVERIFY(v.complete());
        AnalysisSheet s = blankSheet();
        FillSheet(v, s);
        compareSheets(s, expectedAfterRead(EditionId::Roundabout, 4));
    }

    void comparisonTakesASmallLegCountAsItIs() {
        // The frame's box holds 3..7; the comparison reads the file's own count.
        AnalysisSheet s = fixture::projectSheet(EditionId::Roundabout, 4);
        // The lines are built for 2 legs, and the count line is set to "2" without the trailing
        // blanks.
        QStringList lines = ProjectFileLines(s, 2, EditionId::Roundabout);
        lines[10] = "2";
        // A minimum of 0 keeps the file's count; the default raises it to 3, as the last check
        // shows.
        const ProjectValues v = ParseProjectText(lines.join('\n'), EditionId::Roundabout, 0);
        QCOMPARE(v.legs, 2);
        QVERIFY(v.complete());
        QCOMPARE(v.secres[15][1], QString("r15s1"));
        QCOMPARE(v.los, QString("D"));
        QCOMPARE(ParseProjectText(lines.join('\n'), EditionId::Roundabout).legs, 3);
    }

    void blanksAndTabsAroundValuesGo_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("value");
        QTest::newRow("blanks") << QByteArray("  Springfield, east side  ") << "Springfield, east side";
        QTest::newRow("tabs") << QByteArray("\tSpringfield\t \t") << "Springfield";
        QTest::newRow("only blanks") << QByteArray("   ") << "";
    }
    void blanksAndTabsAroundValuesGo() {
        QFETCH(QByteArray, line);
        QFETCH(QString, value);
        setEdition(EditionId::Velmore);
        const QString file = path("blanks.ROF");
        // The seventh velmore line holds OD.
        writeBytes(file, editedFixture("pf_velmore_4.ROF", 7, line));
        ProjectValues v;
        QVERIFY(ReadProjectValues(file, v));
        // Blanks and tabs go from both ends; the blanks and the comma inside stay.
        QCOMPARE(v.OD, value);
        QCOMPARE(v.legs, 4);
        QVERIFY(v.complete());
    }

    void extraLinesAreIgnored() {
        const QString file = path("extra.ROF");
        // Lines after the end of the format are ignored.
        writeBytes(file, readBytes(fixturePath("pf_roundabout_4.ROF")) + "extra\nmore\n");
        ProjectValues v;
        QVERIFY(ReadProjectValues(file, v));
        QVERIFY(v.complete());
        QCOMPARE(v.los, QString("D"));
    }

    void dateThatDoesNotConvertStopsTheFilling() {
        const QString file = path("baddate.ROF");
        writeBytes(file, editedFixture("pf_roundabout_4.ROF", DateLine, "13/45/2026"));
        ProjectValues v;
        QVERIFY(ReadProjectValues(file, v));
        // The read itself succeeds and only marks the line; the conversion error comes later, from
        // FillSheet.
        QVERIFY(v.badValueOn(DateLine));
        QCOMPARE(v.legs, 4);  // the comparison does not need the date
        QVERIFY(!v.endedEarly);
        AnalysisSheet s = blankSheet();
        try {
            FillSheet(v, s);
            QFAIL("no conversion error");
        } catch (const EConvertError& e) {
            QCOMPARE(e.Message(), QString("'13/45/2026' is not a valid date"));
        }
        // The field before the date was filled while the date and the fields after it kept "old",
        // so FillSheet fills in file order and stops where it throws.
        QCOMPARE(s.compan, QString("交通局"));
        QCOMPARE(s.date, QDate(2000, 1, 1));
        QCOMPARE(s.anatime, QString("old"));
    }

    void legCountThatDoesNotConvertStopsTheRead() {
        const QString file = path("badlegs.ROF");
        writeBytes(file, editedFixture("pf_roundabout_4.ROF", LegCountLine, "x  "));
        ProjectValues v;
        QVERIFY(ReadProjectValues(file, v));
        QVERIFY(v.badValueOn(LegCountLine));
        // A count that does not convert stops the read after the header.
        QCOMPARE(v.valuesRead, HeaderLines);
        // The header values before the count are still parsed.
        QCOMPARE(v.medianFlag, 1);
        AnalysisSheet s = blankSheet();
        QVERIFY_THROWS_EXCEPTION(EConvertError, FillSheet(v, s));
        // FillSheet sets the header fields and the raw count text, then throws before fp and the
        // per-leg cells.
        QCOMPARE(s.prodescript, QString(""));
        QCOMPARE(s.icnum, QString("x"));
        QCOMPARE(s.fp, QString("old"));
        QCOMPARE(s.lane[0], QString("old"));
    }

    void medianAndAreaTypeThatAreNotIntegers() {
        QByteArray bytes = editedFixture("pf_roundabout_4.ROF", MedianLine, "yes");
        const QString file = path("flags.ROF");
        writeBytes(file, bytes);
        writeBytes(path("flags2.ROF"), editedFixture("pf_roundabout_4.ROF", AreaTypeLine, "5"));
        ProjectValues v;
        QVERIFY(ReadProjectValues(file, v));
        // A median that is not an integer is marked, but FillSheet does not throw: median becomes
        // false and filling goes on to the end.
        QVERIFY(v.badValueOn(MedianLine));
        AnalysisSheet s = blankSheet();
        s.median = true;
        FillSheet(v, s);  // does not stop
        QVERIFY(!s.median);
        QCOMPARE(s.los, QString("D"));
        QVERIFY(ReadProjectValues(path("flags2.ROF"), v));
        // 5 is an integer, so nothing is marked bad.
        QVERIFY(v.badValues.isEmpty());
        s = blankSheet();
        s.position = 1;
        FillSheet(v, s);
        QCOMPARE(s.position, 1);  // no such entry: the list keeps its choice
    }
};

RB_CORE_TEST_MAIN(TestProjectFile)
#include "test_project_file.moc"
