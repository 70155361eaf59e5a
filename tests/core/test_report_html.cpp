/*
 * Checks the HTML analysis report. WriteAnalysisReport's output is compared line by line with
 * stored fixture files for each edition, leg count and median choice. Direct calls to
 * AnalysisReportHtml, ReportHead and HtmlEscape check escaping, empty titles and missing logo
 * paths. Other tests cover a conversion error thrown part way through writing, which leaves the
 * lines already written in the file. They also cover the report folder taken from XDG_CACHE_HOME
 * and file names built from a time, with a numbered suffix when a name is taken. The temporary
 * directory dir_ is shared by every test that writes a file.
 */
#include "core/convert.h"
#include "core/html_escape.h"
#include "core/report_html.h"
#include "sheet_fixture.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace core;

// Lets EditionId travel through QTest data columns, which the fixture table and QFETCH need.
Q_DECLARE_METATYPE(core::EditionId)

namespace {

// Gives an empty array when the file can't be opened, so a missing fixture shows up as a content
// mismatch.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Logo paths used by most reports; the second holds an ampersand, so the head test can see that
// attribute values are escaped too.
const ReportLogos Logos{"/home/u/.config/Tavrin/Img/wm.jpg", "/home/u/.config/Tavrin/Img/a&b.bmp"};

// Fails on the first differing line and shows its 1-based number, so a long mismatch points at one
// line. If every shared line agrees, the count check catches a truncated file or extra lines, and
// the last comparison catches anything else, such as a trailing difference.
void compareLines(const QByteArray& got, const QByteArray& want) {
    const QList<QByteArray> g = got.split('\n'), w = want.split('\n');
    for (int i = 0; i < g.size() && i < w.size(); ++i)
        if (g[i] != w[i])
            QFAIL(qPrintable(QString("line %1:\n  got  %2\n  want %3")
                                 .arg(i + 1)
                                 .arg(QString::fromUtf8(g[i]), QString::fromUtf8(w[i]))));
    QCOMPARE(g.size(), w.size());
    QCOMPARE(got, want);
}

}  // namespace

class TestReportHtml : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void matchesTheFixtureByteForByte_data() {
        QTest::addColumn<EditionId>("ed");
        QTest::addColumn<int>("legs");
        QTest::addColumn<bool>("median");
        // Eight rows: two editions times leg counts 3 and 7 times median on or off, each tagged
        // with its fixture's file name, e.g. rep_velmore_7_nomedian.htm.
        for (EditionId ed : {EditionId::Roundabout, EditionId::Velmore})
            for (int legs : {3, 7})
                for (bool median : {true, false}) {
                    const QString name = QString("rep_%1_%2_%3.htm")
                                             .arg(ed == EditionId::Roundabout ? "roundabout" : "velmore")
                                             .arg(legs)
                                             .arg(median ? "median" : "nomedian");
                    QTest::newRow(qPrintable(name)) << ed << legs << median;
                }
    }
    void matchesTheFixtureByteForByte() {
        QFETCH(EditionId, ed);
        QFETCH(int, legs);
        QFETCH(bool, median);
        const Edition edition(ed);
        const AnalysisSheet s = fixture::reportSheet(ed, legs, median);
        // The row's data tag doubles as the fixture's file name.
        const QString fixture = rbtest::fixtureDir() + "/" + QTest::currentDataTag();
        const QString out = dir_.filePath("report.htm");
        QVERIFY(WriteAnalysisReport(out, s, Logos, edition));
        compareLines(readBytes(out), readBytes(fixture));
        // A second writing replaces the first with the same bytes.
        QVERIFY(WriteAnalysisReport(out, s, Logos, edition));
        QCOMPARE(readBytes(out), readBytes(fixture));
    }

    void escapesOnlyTheFourMarkupCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        // Only <, >, & and the double quote change. An existing reference is escaped again (&amp;
        // becomes &amp;amp;), and apostrophes, percent signs and non-ASCII text pass through as
        // they are.
        QTest::newRow("all four") << "a<b>&\"c\"" << "a&lt;b&gt;&amp;&quot;c&quot;";
        QTest::newRow("apostrophe and Chinese") << "圓環's 50%" << "圓環's 50%";
        QTest::newRow("reference already") << "&amp;" << "&amp;amp;";
        QTest::newRow("empty") << "" << "";
    }
    void escapesOnlyTheFourMarkupCharacters() {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(HtmlEscape(text), escaped);
    }

    void descriptionMarkupShowsAsText() {
        AnalysisSheet s = fixture::reportSheet(EditionId::Velmore, 4, true);
        // Both the free-text description and OD go through escaping; the negative checks below
        // show that no raw tag survives anywhere in the page.
        s.prodescript = "<script>alert(\"x\")</script> & <b>bold</b>";
        s.OD = "<i>";
        const QString html = AnalysisReportHtml(s, Logos, Edition(EditionId::Velmore));
        QVERIFY(html.contains("<td colspan=3>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; "
                              "&lt;b&gt;bold&lt;/b&gt;</td></tr>\n"));
        QVERIFY(html.contains("<td width=300>&lt;i&gt;</td></tr>\n"));
        QVERIFY(!html.contains("<script>"));
        QVERIFY(!html.contains("<i>"));
    }

    void emptyTitleGivesThirtyTwoHyphens() {
        AnalysisSheet s = fixture::reportSheet(EditionId::Roundabout, 4, true);
        // An empty title is replaced in the heading row by 32 hyphens after five tabs.
        s.title.clear();
        const QString html = AnalysisReportHtml(s, Logos, Edition(EditionId::Roundabout));
        QVERIFY(html.contains("<tr><th align=\"center\" colspan=4>\t\t\t\t\t" + QString(32, '-') +
                              "</th></tr>\n\n"));
    }

    void missingLogosLeaveEmptySources() {
        const AnalysisSheet s = fixture::reportSheet(EditionId::Roundabout, 5, false);
        // With empty ReportLogos, both watermark images and the title-row logo keep empty src
        // attributes, and the page still ends with all eight centred tables.
        const QString html = AnalysisReportHtml(s, ReportLogos{}, Edition(EditionId::Roundabout));
        QCOMPARE(html.count("<img id=\"layer\" src=\"\" style=\"position:absolute;"), 2);
        QVERIFY(html.contains("<img height=\"25\" width=\"29\" src=\"\"></td></tr></table>\n\n"));
        QVERIFY(html.endsWith("</table>\n"));
        QCOMPARE(html.count("<table align=\"center\""), 8);
    }

    void headCarriesTheTitleAndLogos() {
        const QString head = ReportHead("案例比較 <1>", Logos);
        // The head contains three newlines and ends with the title row; both the title and the
        // logo path are escaped.
        QCOMPARE(head.count('\n'), 3);
        QVERIFY(head.endsWith("\t\t\t\t\t\t案例比較 &lt;1&gt;</th><td witdth=100 align=\"right\"><img height=\"25\" "
                              "width=\"29\" src=\"/home/u/.config/Tavrin/Img/a&amp;b.bmp\"></td></tr></table>\n\n"));
    }

    void legCountNotANumberKeepsTheLinesBeforeTheSectionTable() {
        AnalysisSheet s = fixture::reportSheet(EditionId::Roundabout, 3, true);
        // icnum holds the leg count as text, so "x" makes the conversion throw EConvertError
        // midway through writing the file.
        s.icnum = "x";
        const QString out = dir_.filePath("partial.htm");
        try {
            WriteAnalysisReport(out, s, Logos, Edition(EditionId::Roundabout));
            QFAIL("no conversion error");
        } catch (const EConvertError& e) {
            QCOMPARE(e.Message(), QString("'x' is not a valid integer value"));
        }
        // The fixture's first 24 lines are the head, the project data, the
        // geometric design and the opening of the section table.
        QList<QByteArray> want = readBytes(rbtest::fixtureDir() + "/rep_roundabout_3_median.htm").split('\n').mid(0, 24);
        // This fixture line shows the leg count, which in the partial file is the raw "x" rather
        // than 3.
        want[18].replace("<td width=250>3</td>", "<td width=250>x</td>");
        // Joining leaves no newline after the last kept line, so one is added back to match the
        // file.
        QCOMPARE(readBytes(out), want.join('\n') + '\n');
    }

    void unwritableReportFileIsReported() {
        // Both the raw writer and the report writer return false when the parent folder doesn't
        // exist.
        QVERIFY(!WriteReportFile(dir_.filePath("no/such/folder/r.htm"), "x"));
        QVERIFY(!WriteAnalysisReport(dir_.filePath("no/such/folder/r.htm"),
                                     fixture::reportSheet(EditionId::Roundabout, 4, true), Logos));
    }

    void reportFolderFollowsTheCacheHome() {
        // The variable is saved and put back at the end. An unset or relative XDG_CACHE_HOME falls
        // back to .cache under the home folder.
        const QByteArray saved = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", "/tmp/cachehome");
        QCOMPARE(ReportFolder(), QString("/tmp/cachehome/Tavrin Temp/F_temp/"));
        qunsetenv("XDG_CACHE_HOME");
        QCOMPARE(ReportFolder(), QDir::homePath() + "/.cache/Tavrin Temp/F_temp/");
        qputenv("XDG_CACHE_HOME", "relative/path");
        QCOMPARE(ReportFolder(), QDir::homePath() + "/.cache/Tavrin Temp/F_temp/");
        qputenv("XDG_CACHE_HOME", saved);
    }

    void reportFileNameRunsSecondsMinutesHours_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("name");
        // Seconds, minutes and hours are written unpadded in that order: 9:05:03 gives 3, 5, 9, so
        // 359.htm, and 10:00:30 gives 30, 0, 10, so 30010.htm.
        QTest::newRow("9:05:03") << QTime(9, 5, 3) << "359.htm";
        QTest::newRow("midnight") << QTime(0, 0, 0) << "000.htm";
        QTest::newRow("23:59:59") << QTime(23, 59, 59) << "595923.htm";
        QTest::newRow("10:00:30") << QTime(10, 0, 30) << "30010.htm";
    }
    void reportFileNameRunsSecondsMinutesHours() {
        QFETCH(QTime, time);
        QFETCH(QString, name);
        QTemporaryDir d;
        QCOMPARE(ReportFileName(time, d.path() + "/"), d.path() + "/" + name);
        // A folder with or without a trailing slash gives the same path.
        QCOMPARE(ReportFileName(time, d.path()), d.path() + "/" + name);
    }

    void takenNamesGetASuffix() {
        QTemporaryDir d;
        const QString folder = d.path() + "/";
        // 1:11:01 and 11:01:01 run together alike.
        const QString first = CreateReportFile(QTime(1, 11, 1), folder);
        // 1:11:01 gives 1, 11, 1, so 1111; 11:01:01 gives 1, 1, 11, the same digits.
        QCOMPARE(first, folder + "1111.htm");
        QVERIFY(QFile::exists(first));
        QCOMPARE(readBytes(first), QByteArray());
        // ReportFileName only works out the next free name; CreateReportFile also creates the
        // empty file, so repeated calls count up _2, _3.
        QCOMPARE(ReportFileName(QTime(11, 1, 1), folder), folder + "1111_2.htm");
        QCOMPARE(CreateReportFile(QTime(11, 1, 1), folder), folder + "1111_2.htm");
        QCOMPARE(CreateReportFile(QTime(11, 1, 1), folder), folder + "1111_3.htm");
        // A name that is freed is used again.
        QVERIFY(QFile::remove(first));
        QCOMPARE(CreateReportFile(QTime(1, 11, 1), folder), first);
        // A folder that doesn't exist yields an empty string instead of a path.
        QCOMPARE(CreateReportFile(QTime(1, 2, 3), d.path() + "/missing/"), QString());
    }
};

RB_CORE_TEST_MAIN(TestReportHtml)
#include "test_report_html.moc"
