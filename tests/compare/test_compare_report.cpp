// The comparison report without its window: case files read into slots,
// the largest leg count, and the report text line by line - compared byte
// for byte with a hand-written report for a small case, and for the
// variations the blocks must get right (chosen slots, N/A cells, units,
// escaping, a leg count that is not a number).
#include "compare/case_slot.h"
#include "compare/compare_report.h"
#include "core/convert.h"
#include "core/edition.h"
#include "core/project_file.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace compare;

namespace {

// Resolves a name in the shared fixture folder. The test files are read from there and never
// written.
QString Fixture(const QString& name) { return QDir(rbtest::fixtureDir()).filePath(name); }

// When a file cannot be read, this gives a marker text instead of an empty array. A missing file
// then appears as that text in a failing comparison.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<cannot read>");
}

// Reads with the Roundabout edition. QVERIFY2 names the path when reading fails; it returns from
// this helper only, so FillCaseSlot is skipped but the test keeps running, already marked as
// failed.
void ReadInto(const QString& path, CaseSlot& slot) {
    core::ProjectValues v;
    QVERIFY2(core::ReadProjectValues(path, v, core::EditionId::Roundabout, 0), qPrintable(path));
    FillCaseSlot(v, slot);
}

// Starts from a value-initialized array, so every box is false, and then sets only the boxes
// listed.
DisplayTicks TicksOf(std::initializer_list<DisplayBox> boxes) {
    DisplayTicks t{};
    for (DisplayBox b : boxes) t[b] = true;
    return t;
}

// The lines after the head, the table opening and the header row.
QStringList BodyLines(const QString& html) {
    // Splits the report into lines and finds the header row of the input-conditions heading. It
    // returns only what follows that row, dropping the empty last entry that the trailing newline
    // leaves. When the heading is missing it returns a single marker line, so the comparison fails
    // visibly.
    QStringList lines = html.split('\n');
    const int at = lines.indexOf(QStringLiteral("<tr><th width=200 align=\"center\">輸入條件</th></tr>"));
    if (at < 0) return {QStringLiteral("<no heading>")};
    lines = lines.mid(at + 1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// L opens a label row and D opens a data cell. The expected body lines are written as these
// prefixes plus the cell text.
const QString L = QStringLiteral("<tr><td width=200 align=\"center\">");
const QString D = QStringLiteral("<td width=100 align=\"center\">");

// A slot filled by hand: a project with `legs` columns whose every value
// names its place ("w2" is the width of section 2).
CaseSlot Named(int legs, const QString& tag) {
    // MedianFlag and AreaType are both 1, so the coded rows print text. Section widths go in
    // SectionTable row 1 and flows in LegTotals. For example, Named(3, "b") gives widths "bw0" to
    // "bw2", totals "bq0" to "bq2" and results "bcap", "bvc" and "blos".
    CaseSlot s;
    s.LegCountText = QString::number(legs);
    s.MedianFlag = 1;
    s.AreaType = 1;
    s.AreaFactorText = tag + "fp";
    for (int c = 0; c < legs; ++c) {
        s.SectionTable[1][c] = tag + "w" + QString::number(c);
        s.LegTotals[c] = tag + "q" + QString::number(c);
    }
    s.RoundaboutResults = {tag + "cap", tag + "vc", tag + "los"};
    return s;
}

}  // namespace

// Every test starts in the Roundabout edition, which the case readers and the report head depend
// on.
class TestCompareReport : public QObject {
    Q_OBJECT

private slots:
    void init() { core::setEdition(core::EditionId::Roundabout); }

    // --- reading case files ---

    void readCase_fourLegBig5File_fillsColumnsAndKeepsUnknown() {
        CaseSlot s;
        ReadInto(Fixture("pf_roundabout_4.ROF"), s);
        QCOMPARE(s.LegCountText, QString("4"));
        QCOMPARE(s.MedianFlag, 1);
        QCOMPARE(s.AreaType, 0);
        QCOMPARE(s.AreaFactorText, QString("0.9"));
        QCOMPARE(s.SectionTable[0][0], QString("n0"));
        QCOMPARE(s.SectionTable[1][3], QString("w3"));
        QCOMPARE(s.SectionTable[2][2], QString("g2"));
        QCOMPARE(s.SectionLabels[0][3], QString("L"));
        QCOMPARE(s.SectionLabels[1][1], QString("fw1"));
        QCOMPARE(s.SectionLabels[2][0], QString("fg0"));
        QCOMPARE(s.LegTable[0][2], QString("p2"));
        QCOMPARE(s.LegTable[1][3], QString("d3"));
        QCOMPARE(s.LegTotals[1], QString("q1"));
        QCOMPARE(s.SectionResults[2][0], QString("r2s0"));
        QCOMPARE(s.SectionResults[8][1], QString());  // stored as an empty line
        QCOMPARE(s.SectionResults[15][3], QString("r15s3"));
        QCOMPARE(s.RoundaboutResults[0], QString("2345.6"));
        QCOMPARE(s.RoundaboutResults[1], QString("???"));
        QCOMPARE(s.RoundaboutResults[2], QString("D"));
        // Columns beyond the leg count and the rows a file never stores.
        QCOMPARE(s.SectionTable[1][4], QString());
        QCOMPARE(s.SectionResults[0][0], QString());
        QCOMPARE(s.SectionResults[4][0], QString());
    }

    // With seven legs, index 6 is the last column and "O" is its section label.
    void readCase_sevenLegs_fillsAllColumns() {
        CaseSlot s;
        ReadInto(Fixture("pf_roundabout_7.ROF"), s);
        QCOMPARE(s.LegCountText, QString("7"));
        QCOMPARE(s.MedianFlag, 0);
        QCOMPARE(s.AreaType, 1);
        QCOMPARE(s.SectionLabels[0][6], QString("O"));
        QCOMPARE(s.SectionResults[15][6], QString("r15s6"));
        QCOMPARE(s.RoundaboutResults[2], QString("D"));
    }

    // FillCaseSlot overwrites only the columns up to the new leg count. A slot read first from
    // four legs and then from three mixes the two files beyond column 2.
    void readCase_threeLegsAfterFour_keepsOnlyTheOldColumnsBeyond() {
        CaseSlot s;
        ReadInto(Fixture("pf_roundabout_4.ROF"), s);
        ReadInto(Fixture("cmp_case_3.ROF"), s);
        QCOMPARE(s.LegCountText, QString("3"));
        QCOMPARE(s.MedianFlag, 0);
        QCOMPARE(s.AreaType, 1);
        QCOMPARE(s.AreaFactorText, QString("1.0"));
        QCOMPARE(s.SectionTable[1][2], QString("3.65"));
        QCOMPARE(s.SectionTable[1][3], QString("w3"));  // column 3 is the earlier file's
        QCOMPARE(s.LegTotals[2], QString("905"));
        QCOMPARE(s.SectionResults[14][2], QString("0.78"));
        QCOMPARE(s.RoundaboutResults[0], QString("1620"));
        QCOMPARE(s.RoundaboutResults[1], QString("0.81"));
    }

    void readCase_legCountNotANumber_setsHeaderThenThrows() {
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.ROF");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("t\n???\n???\n2026/3/5\n???\n???\n???\n???\n???\n???\nx  \n1\n0  \n0.8  \nn0\n");
        f.close();
        CaseSlot s;
        ReadInto(Fixture("cmp_case_3.ROF"), s);
        core::ProjectValues v;
        QVERIFY(core::ReadProjectValues(path, v, core::EditionId::Roundabout, 0));
        QVERIFY_THROWS_EXCEPTION(core::EConvertError, FillCaseSlot(v, s));
        QCOMPARE(s.LegCountText, QString("x"));
        QCOMPARE(s.MedianFlag, 1);
        QCOMPARE(s.AreaType, 0);
        QCOMPARE(s.AreaFactorText, QString("0.8"));
        QCOMPARE(s.SectionTable[0][0], QString("2"));  // the groups are the earlier file's
        QCOMPARE(s.RoundaboutResults[0], QString("1620"));
    }

    void readCase_truncatedFile_missingValuesEmptyAndNamed() {
        // Lines 1 to 19: the header, the lanes and two of the three widths.
        const QList<QByteArray> lines = ReadAll(Fixture("cmp_case_3.ROF")).split('\n');
        QTemporaryDir dir;
        const QString path = dir.filePath("short.ROF");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // mid(0, 19) keeps the first 19 lines. The final '\n' ends the last line the way a whole
        // file would.
        f.write(lines.mid(0, 19).join('\n') + '\n');
        f.close();
        // The slot starts from four legs with "old" values, so this shows which values the short
        // file clears and which it leaves.
        CaseSlot s = Named(4, "old");
        core::ProjectValues v;
        QVERIFY(core::ReadProjectValues(path, v, core::EditionId::Roundabout, 0));
        FillCaseSlot(v, s);
        QCOMPARE(s.LegCountText, QString("3"));
        QCOMPARE(s.SectionTable[1][1], QString("3.25"));
        QCOMPARE(s.SectionTable[1][2], QString());  // not in the file: not the earlier project's
        QCOMPARE(s.SectionTable[1][3], QString("oldw3"));
        QCOMPARE(s.LegTotals[0], QString());
        QCOMPARE(s.RoundaboutResults[0], QString());
        // The single problem names both the numbers 19 and 119. The missing values themselves
        // raise nothing more.
        const QStringList problems = CaseReadingProblems(v);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems[0].contains("19") && problems[0].contains("119"), qPrintable(problems[0]));
    }

    void readCase_badCodes_giveUnknownAndAreNamed() {
        QList<QByteArray> lines = ReadAll(Fixture("cmp_case_3.ROF")).split('\n');
        lines[11] = "yes";
        lines[12] = "1.5  ";
        QTemporaryDir dir;
        const QString path = dir.filePath("codes.ROF");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(lines.join('\n'));
        f.close();
        CaseSlot s;
        core::ProjectValues v;
        QVERIFY(core::ReadProjectValues(path, v, core::EditionId::Roundabout, 0));
        FillCaseSlot(v, s);
        QCOMPARE(s.MedianFlag, UnknownCode);
        QCOMPARE(s.AreaType, UnknownCode);
        QCOMPARE(s.RoundaboutResults[2], QString("D"));  // the rest read whole
        QCOMPARE(CaseReadingProblems(v).size(), 2);
    }

    // --- the largest leg count ---

    void maxLegCount_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<int>("expected");
        QTest::newRow("first largest") << "5" << "3" << "0" << 5;
        QTest::newRow("last largest") << "3" << "0" << "7" << 7;
        QTest::newRow("fraction truncated") << "3.9" << "3" << "0" << 3;
        QTest::newRow("negative fraction toward zero") << "-0.5" << "0" << "-2" << 0;
        QTest::newRow("exponent") << "4e0" << "0" << "0" << 4;
        QTest::newRow("blanks around") << " 6 " << "0" << "0" << 6;
    }
    void maxLegCount() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(int, expected);
        QCOMPARE(MaxLegCount(a, b, c), expected);
    }

    // An empty or non-numeric text throws EConvertError in any of the three places, even when the
    // other two are valid.
    void maxLegCount_notANumber_throws_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::newRow("empty first") << "" << "3" << "4";
        QTest::newRow("text second") << "3" << "abc" << "4";
        QTest::newRow("empty last") << "3" << "4" << "";
    }
    void maxLegCount_notANumber_throws() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QVERIFY_THROWS_EXCEPTION(core::EConvertError, MaxLegCount(a, b, c));
    }

    // --- the report ---

    void report_smallCase_matchesHandWrittenReport() {
        // Slots 1 and 3 are chosen and slot 2 is not. The logo paths hold '&' and '"' to check
        // escaping in the head. The output must match the hand-written fixture byte for byte.
        CaseSlots cases;
        ReadInto(Fixture("pf_roundabout_4.ROF"), cases[0]);
        ReadInto(Fixture("cmp_case_3.ROF"), cases[2]);
        const DisplayTicks ticks = TicksOf({box_icnum, box_median, box_position, box_fp, box_lanwidth, box_tflow,
                                            box_Vn, box_LOS, box_tc, box_tvc});
        QTemporaryDir dir;
        const QString file = dir.filePath("359.htm");
        QVERIFY(WriteCompareReport(file, cases, {true, false, true}, ticks,
                                   {"/logos/big & wide.bmp", "/logos/small\"one.bmp"}));
        const QByteArray got = ReadAll(file);
        const QByteArray expected = ReadAll(Fixture("cmp_report_small.htm"));
        // On a mismatch, the loop fails at the first line that differs. It reports a 1-based line
        // number with both texts.
        if (got != expected) {
            const QList<QByteArray> g = got.split('\n'), e = expected.split('\n');
            // value() gives an empty array past the end. A report longer or shorter than the
            // fixture therefore also fails, at its first extra line.
            for (int i = 0; i < std::max(g.size(), e.size()); ++i)
                if (g.value(i) != e.value(i))
                    QFAIL(qPrintable(QString("line %1:\n got %2\n want %3")
                                         .arg(i + 1)
                                         .arg(QString::fromUtf8(g.value(i)), QString::fromUtf8(e.value(i)))));
        }
        // The slot that is not chosen now carries the leg count "0".
        QCOMPARE(cases[1].LegCountText, QString("0"));
    }

    // With no box ticked, the report ends right after the case header row and the heading row, so
    // the body is empty.
    void report_nothingTicked_headHeaderAndHeadingOnly() {
        CaseSlots cases;
        cases[0] = Named(4, "a");
        // Slot 1 is the only chosen slot. The empty logo list leaves the head with no logo paths.
        const QString html = CompareReportHtml(cases, {true, false, false}, DisplayTicks{}, {});
        QVERIFY(html.startsWith(core::ReportHead(QStringLiteral("Harnfeld Tavrin 圓環案例比較分析"), {})));
        QCOMPARE(BodyLines(html), QStringList());
        QVERIFY(html.endsWith(QStringLiteral("<tr><td width=200 align=\"center\"></td><th width=100 "
                                             "align=\"center\">案例一</td></tr>\n"
                                             "<tr><th width=200 align=\"center\">輸入條件</th></tr>\n")));
        QCOMPARE(cases[1].LegCountText, QString());  // no per-index block: nothing marked
    }

    void report_onlySlotTwo_oneHeadingAndOpenRows() {
        CaseSlots cases;
        cases[1] = Named(3, "b");
        cases[0] = Named(5, "a");  // read once, box emptied since
        const QString html = CompareReportHtml(cases, {false, true, false}, TicksOf({box_icnum, box_lanwidth}), {});
        QVERIFY(html.contains(QStringLiteral("<tr><td width=200 align=\"center\"></td><th width=100 "
                                             "align=\"center\">案例二</td></tr>\n")));
        QCOMPARE(BodyLines(html), QStringList({
            L + "路口數</td>", D + "3</td>",
            L + "平均車道寬(路段編號I)</td>", D + "bw0     m</td>",
            L + "平均車道寬(路段編號J)</td>", D + "bw1     m</td>",
            L + "平均車道寬(路段編號K)</td>", D + "bw2     m</td>",
        }));
        // Once a per-index block is reached, each unchosen slot is given the leg count "0".
        QCOMPARE(cases[0].LegCountText, QString("0"));
        QCOMPARE(cases[2].LegCountText, QString("0"));
    }

    // The rows run to the largest leg count, 4. Four blanks plus the unit follow each value. Row 4
    // has no value for the three-leg slot, so it shows N/A.
    void report_totalFlow_fourAndThreeLegs() {
        CaseSlots cases;
        cases[0] = Named(4, "a");
        cases[1] = Named(3, "b");
        const QString html = CompareReportHtml(cases, {true, true, false}, TicksOf({box_tflow}), {});
        QCOMPARE(BodyLines(html), QStringList({
            L + "總流率(路口1)</td>", D + "aq0     pcph</td>", D + "bq0     pcph</td>",
            L + "總流率(路口2)</td>", D + "aq1     pcph</td>", D + "bq1     pcph</td>",
            L + "總流率(路口3)</td>", D + "aq2     pcph</td>", D + "bq2     pcph</td>",
            L + "總流率(路口4)</td>", D + "aq3     pcph</td>", D + "N/A</td>",
        }));
    }

    void report_rereadSmallerProject_showsNotApplicable() {
        // Slot 1 read from a 5-leg project, then from a 3-leg one; slot 2 has 5 legs.
        CaseSlots cases;
        cases[0] = Named(5, "old");
        cases[0].LegCountText = "3";
        for (int c = 0; c < 3; ++c) cases[0].SectionTable[1][c] = "new" + QString::number(c);
        cases[1] = Named(5, "b");
        const QString html = CompareReportHtml(cases, {true, true, false}, TicksOf({box_lanwidth}), {});
        const QStringList body = BodyLines(html);
        QCOMPARE(body.size(), 15);
        QCOMPARE(body[9], L + "平均車道寬(路段編號L)</td>");
        QCOMPARE(body[10], D + "N/A</td>");
        QCOMPARE(body[13], D + "N/A</td>");
        // The earlier read's fourth width is still in the slot, but it lies beyond the slot's leg
        // count, so it is never printed.
        QVERIFY(!html.contains("oldw3"));
    }

    // Codes 0 and 1 map to fixed texts. UnknownCode and the area type 2 produce no cell, so each
    // row has two cells although three slots are chosen. No per-index block is ticked, so the
    // empty leg counts do not stop these rows.
    void report_codedRows_unknownCodeGivesNoCell() {
        CaseSlots cases;
        cases[0].MedianFlag = 0;
        cases[0].AreaType = 0;
        cases[1].MedianFlag = UnknownCode;
        cases[1].AreaType = 2;
        cases[2].MedianFlag = 1;
        cases[2].AreaType = 1;
        const QString html =
            CompareReportHtml(cases, {true, true, true}, TicksOf({box_median, box_position}), {});
        QCOMPARE(BodyLines(html), QStringList({
            L + "設置快慢分隔</td>", D + "無</td>", D + "有</td>",
            L + "地區型態</td>", D + "中心商業區</td>", D + "其他地區</td>",
        }));
    }

    void report_unitsOfSingleRows() {
        CaseSlots cases;
        cases[2] = Named(3, "c");
        cases[2].RoundaboutResults = {"???", "0.9", "F"};
        const QString html =
            CompareReportHtml(cases, {false, false, true}, TicksOf({box_tc, box_tvc, box_tLOS}), {});
        QCOMPARE(BodyLines(html), QStringList({
            L + "圓環容量(C)</td>", D + "???     pcph</td></tr>",
            L + "圓環V/C比</td>", D + "0.9</td></tr>",
            L + "圓環服務水準(LOS)</td>", D + "F     級</td></tr>",
        }));
    }

    void report_everyBlock_labelsAndUnitsInOrder() {
        CaseSlots cases;
        cases[0] = Named(1, "a");
        cases[0].LegCountText = "1";
        DisplayTicks all;
        all.fill(true);
        const QStringList body = BodyLines(CompareReportHtml(cases, {true, false, false}, all, {}));
        QStringList labels;
        for (const QString& l : body)
            if (l.startsWith(L)) labels << l.mid(L.size());
        QCOMPARE(labels, QStringList({
            "路口數</td>", "設置快慢分隔</td>", "地區型態</td>", "地區型態調整因素</td>",
            "車道數(路段編號I)</td>", "平均車道寬(路段編號I)</td>", "路面坡度(路段編號I)</td>",
            "車道寬調整因素(路段編號I)</td>", "坡度調整因素(路段編號I)</td>", "尖峰小時係數(路段編號I)</td>",
            "行人衝突數(路段編號I)</td>", "總流率(路口1)</td>", "非交織車流率(Vn1路段編號I)</td>",
            "非交織車流率Vn2(路段編號I)</td>", "交織車流率Vwa(路段編號I)</td>", "交織車流率Vwb路段編號I)</td>",
            "交織段流率(路段編號I)</td>", "右轉率(路段編號I)</td>", "右轉調整因素(路段編號I)</td>",
            "直進容量(路段編號I)</td>", "交織折減因素(路段編號I)</td>", "交織折減容量(路段編號I)</td>",
            "交織段容量(路段編號I)</td>", "交織段V/C比(路段編號I)</td>", "交織段服務水準(路段編號I)</td>",
            "圓環容量(C)</td>", "圓環V/C比</td>", "圓環服務水準(LOS)</td>",
        }));
        // The data line after each label: its unit suffix, or none.
        QStringList cells;
        // The bound i + 1 < size keeps body[i + 1] in range for a label on the last line. Fields
        // that Named leaves empty show only their unit.
        for (int i = 0; i + 1 < body.size(); ++i)
            if (body[i].startsWith(L)) cells << body[i + 1].mid(D.size());
        QCOMPARE(cells, QStringList({
            "1</td>", "有</td>", "其他地區</td>", "afp</td>",
            "</td>", "aw0     m</td>", "     %</td>", "</td>", "</td>", "</td>", "     (人/小時)</td>",
            "aq0     pcph</td>", "     pcph</td>", "     pcph</td>", "     pcph</td>", "     pcph</td>",
            "     pcph</td>", "     %</td>", "</td>", "     pcph</td>", "</td>", "     pcph</td>",
            "     pcph</td>", "</td>", "     級</td>",
            "acap     pcph</td>", "avc</td>", "alos     級</td>",
        }));
    }

    // Cell values and logo paths have '&', '<', '>' and '"' replaced by entities. None of the
    // inserted text can open a tag, as the final check on the script tag shows.
    void report_insertedTextsEscaped() {
        CaseSlots cases;
        cases[0] = Named(3, "a");
        cases[0].LegCountText = "3";
        cases[0].AreaFactorText = "<b>1&2</b>";
        cases[0].SectionTable[1][0] = "3.5\"<script>";
        cases[0].RoundaboutResults[2] = "A&B";
        const QString html = CompareReportHtml(cases, {true, false, false},
                                               TicksOf({box_fp, box_lanwidth, box_tLOS}),
                                               {"C:/a<b>.bmp", "C:/x&y.bmp"});
        const QStringList body = BodyLines(html);
        QCOMPARE(body[1], D + "&lt;b&gt;1&amp;2&lt;/b&gt;</td>");
        QCOMPARE(body[3], D + "3.5&quot;&lt;script&gt;     m</td>");
        QCOMPARE(body.last(), D + "A&amp;B     級</td>");
        QVERIFY(html.contains("src=\"C:/a&lt;b&gt;.bmp\""));
        QVERIFY(html.contains("src=\"C:/x&amp;y.bmp\""));
        QVERIFY(!html.contains("<script>"));
    }

    // A leg count of 9 still stops the rows at the seventh section, O. Seven rows of a label and a
    // cell make 14 lines, and the last cell is "aw6".
    void report_legCountAboveSeven_rowsStopAtO() {
        CaseSlots cases;
        cases[0] = Named(7, "a");
        cases[0].LegCountText = "9";
        const QStringList body =
            BodyLines(CompareReportHtml(cases, {true, false, false}, TicksOf({box_lanwidth}), {}));
        QCOMPARE(body.size(), 14);
        QCOMPARE(body[12], L + "平均車道寬(路段編號O)</td>");
        QCOMPARE(body[13], D + "aw6     m</td>");
    }

    // The leg-count row is written first: "4" for slot 1 and an empty cell for slot 2. The
    // lane-count block then converts slot 2's empty leg count and throws. The file keeps
    // everything written before the throw.
    void report_chosenSlotWithoutLegCount_stopsAtFirstPerIndexBlock() {
        CaseSlots cases;
        cases[0] = Named(4, "a");
        // Slot 2's box holds a typed name: nothing was read into it.
        QTemporaryDir dir;
        const QString file = dir.filePath("1.htm");
        bool threw = false;
        try {
            WriteCompareReport(file, cases, {true, true, false}, TicksOf({box_icnum, box_lannum, box_tc}), {});
        } catch (const core::EConvertError& e) {
            threw = true;
            QCOMPARE(e.Message(), QString("'' is not a valid floating point value"));
        }
        QVERIFY(threw);
        const QString written = QString::fromUtf8(ReadAll(file));
        QCOMPARE(BodyLines(written), QStringList({L + "路口數</td>", D + "4</td>", D + "</td>"}));
        // Slot 3 was set to "0" before the throw, so marking the unchosen slots happens before the
        // block that failed.
        QCOMPARE(cases[2].LegCountText, QString("0"));
    }

    // A report path in a folder that does not exist makes WriteCompareReport return false rather
    // than throw.
    void report_fileCannotBeWritten_false() {
        CaseSlots cases;
        cases[0] = Named(3, "a");
        QVERIFY(!WriteCompareReport(QDir(rbtest::workDir()).filePath("no such folder/1.htm"), cases,
                                    {true, false, false}, TicksOf({box_icnum}), {}));
    }
};

RB_CORE_TEST_MAIN(TestCompareReport)
#include "test_compare_report.moc"
