/*
 * Builds the HTML analysis report from an AnalysisSheet and gives it a name and a file in a report
 * folder. Writer appends the sections to its public `out` in one fixed order, and sets the column
 * count `n_` from the leg count only once the project and geometry tables are written. Report
 * names are built from a time of day plus an optional "_k" suffix, and are checked against a
 * process-wide set of held names and against the folder. The clock can be replaced through a
 * static override. WriteReportFile puts the bytes into a new hidden file and renames it over the
 * name, and WriteAnalysisReport still writes what was built before a leg count failed to convert.
 */
#include "core/report_html.h"

#include "core/convert.h"
#include "core/html_escape.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace core {

// Kept as a function so the file-local TableOpen below is built from the very same markup.
QString ReportTableOpen() {
    return QStringLiteral("<table align=\"center\" border=\"2\" cellspacing=1 cellpadding=4>");
}

namespace {

const QString TableOpen = ReportTableOpen();
const QString TableClose = QStringLiteral("</table>");
// An empty paragraph whose style makes printing start a new page at this point.
const QString PageBreak = QStringLiteral("<p style=\"page-break-before: always;\"></p>");

// Widths of the label column (A) and of each section or leg column (B).
struct ColumnWidths {
    int label, column;
};
// Indexed by n - 3, so the five entries cover 3 to 7 columns; for example n = 5 picks {280, 120}.
// Writer passes only its n_, which write() clamps to 3..MaxLegs.
ColumnWidths columnWidths(int n) {
    static const ColumnWidths w[] = {{300, 200}, {290, 150}, {280, 120}, {270, 100}, {258, 86}};
    return w[n - 3];
}

// Widths of the flow matrices: blank corner over the title columns (P),
// entering heading (E), leaving heading (L), column titles and cells without
// median (C), cells with median (D).
struct FlowWidths {
    int corner, entering, leaving, column, median;
};
// Same n - 3 indexing as columnWidths; for example 7 legs gives a corner of 258 and an entering
// heading of 602.
FlowWidths flowWidths(int n) {
    static const FlowWidths w[] = {{290, 600, 150, 200, 200},
                                   {280, 600, 140, 150, 140},
                                   {270, 600, 130, 120, 120},
                                   {260, 600, 120, 100, 100},
                                   {258, 602, 118, 86, 86}};
    return w[n - 3];
}

// Column titles used when there are more than three legs; c stays below n_, which is at most
// seven.
const char* const SectionLetters[] = {"I", "J", "K", "L", "M", "N", "O"};

// Holds references to the sheet, logos and edition, so it must not outlive them; every section
// appends to `out` through line().
class Writer {
public:
    Writer(const AnalysisSheet& s, const ReportLogos& logos, const Edition& ed)
        : s_(s), logos_(logos), ed_(ed) {}

    // Public so that a caller can still take the HTML built so far after write() throws part-way.
    QString out;

    void line(const QString& l) {
        out += l;
        out += QLatin1Char('\n');
    }
    // Edition texts are inserted unescaped, while every value taken from the sheet goes through
    // e().
    QString t(const char* key) const { return ed_.text(QLatin1String(key)); }
    static QString e(const QString& v) { return HtmlEscape(v); }
    static QString num(int v) { return QString::number(v); }

    void projectData() {
        line(TableOpen);
        const QString dashes(16, QLatin1Char('-'));
        // The title row pads the escaped title with five tabs and sixteen dashes on each side.
        line(QStringLiteral("<tr><th align=\"center\" colspan=4>") + QString(5, QLatin1Char('\t')) +
             dashes + e(s_.title) + dashes + QStringLiteral("</th></tr>\n"));
        const QString left = QStringLiteral("<tr><td width=150 align=\"center\">");
        const QString right = QStringLiteral("<td width=150 align=\"center\">");
        const QString mid = QStringLiteral("</td><td width=300>");
        // Writes one table row as two text lines: the left pair opens the <tr> and the right pair
        // closes it.
        auto pair = [&](const char* lk, const QString& lv, const char* rk, const QString& rv) {
            line(left + t(lk) + mid + e(lv) + QStringLiteral("</td>"));
            line(right + t(rk) + mid + e(rv) + QStringLiteral("</td></tr>"));
        };
        pair("report.analyst", s_.anaman, "report.roundaboutName", s_.FD);
        pair("report.company", s_.compan, "report.location", s_.OD);
        // The date is shown in the edition's short date format.
        pair("report.client", s_.jurisdict, "report.date", s_.date.toString(ed_.shortDateFormat()));
        pair("report.period", s_.anatime, "report.targetYear", s_.anayear);
        // The abstract has no right-hand pair, so its value spans the remaining three columns.
        line(left + t("report.abstract") + QStringLiteral("</td><td colspan=3>") + e(s_.prodescript) +
             QStringLiteral("</td></tr>"));
        line(TableClose);
    }

    void geometricDesign() {
        line(TableOpen);
        line(QStringLiteral("<tr><th align=\"left\" colspan=4 bgcolor=skyblue>") + t("report.geometric") +
             QStringLiteral("</th></tr>"));
        const QString left = QStringLiteral("<tr><td width=200 align=\"center\">");
        const QString right = QStringLiteral("<td width=200 align=\"center\">");
        const QString mid = QStringLiteral("</td><td width=250>");
        line(left + t("report.legCount") + mid + e(s_.icnum) + QStringLiteral("</td>"));
        // The median cell shows an edition text for yes or no rather than a value from the sheet.
        line(right + t("report.median") + mid +
             t(s_.median ? "report.medianYes" : "report.medianNo") + QStringLiteral("</td></tr>"));
        line(left + t("report.areaType") + mid + e(s_.positionText) + QStringLiteral("</td>"));
        line(right + t("report.areaFactor") + mid + e(s_.fp) + QStringLiteral("</td></tr>"));
        line(TableClose);
    }

    // The column tables: heading, header line and data lines.
    void heading(const QString& text, int span, const char* colour = "skyblue") {
        line(QStringLiteral("<tr><th align=\"left\" colspan=") + num(span) + QStringLiteral(" bgcolor=") +
             QLatin1String(colour) + QLatin1Char('>') + text + QStringLiteral("</th></tr>"));
    }
    // The label is inserted raw and each title is escaped; the widths depend on n_, so write()
    // must set n_ first.
    void header(const QString& label, const QStringList& titles) {
        const ColumnWidths w = columnWidths(n_);
        QString l = QStringLiteral("<tr><td width=") + num(w.label) + QStringLiteral(" align=\"center\"><b>") +
                    label + QStringLiteral("</b></td>");
        for (const QString& title : titles)
            l += QStringLiteral("<td width=") + num(w.column) + QStringLiteral(" align=\"center\"><b>") +
                 e(title) + QStringLiteral("</b></td>");
        line(l + QStringLiteral("</tr>"));
    }
    // Writes the first n_ cells, each escaped and followed by cellEnd, which carries the unit and
    // the closing tags. With bold set, cellEnd must also close the <b>.
    void dataLine(const QString& label, const CellRow& values, const QString& cellEnd, bool bold = false) {
        QString l = bold ? QStringLiteral("<tr><td align=\"center\"><b>") + label + QStringLiteral("</b></td>")
                         : QStringLiteral("<tr><td align=\"center\">") + label + QStringLiteral("</td>");
        const QString cellOpen =
            bold ? QStringLiteral("<td align=\"center\"><b>") : QStringLiteral("<td align=\"center\">");
        for (int c = 0; c < n_; ++c) l += cellOpen + e(values[c]) + cellEnd;
        line(l + QStringLiteral("</tr>"));
    }
    QStringList sectionTitles() const {
        QStringList titles;
        for (int c = 0; c < n_; ++c)
            titles << (n_ == 3 ? s_.secname[c] : QString::fromLatin1(SectionLetters[c]));
        return titles;
    }

    // Opens no table of its own: write() opens it just before setting n_, and this method closes
    // it.
    void sectionData() {
        heading(t("report.sectionData"), n_ + 1);
        header(t("report.segmentNumber"), sectionTitles());
        const QString end = QStringLiteral("</td>");
        const QString boldEnd = QStringLiteral("</b></td>");
        dataLine(t("report.lanes"), s_.lane, end);
        dataLine(t("report.laneWidth"), s_.width, QStringLiteral(" m</td>"));
        dataLine(t("report.fw"), s_.fw, boldEnd, true);
        dataLine(t("report.grade"), s_.grade, QStringLiteral(" %</td>"));
        dataLine(t("report.fg"), s_.fg, boldEnd, true);
        line(TableClose);
    }

    void legData() {
        line(TableOpen);
        // Three legs use a heading text of their own.
        heading(t(n_ == 3 ? "report.legData3" : "report.legData"), n_ + 1);
        QStringList titles;
        for (int c = 0; c < n_; ++c) titles << s_.legno[c];
        header(t("report.legNumber"), titles);
        dataLine(t("report.phf"), s_.phf, QStringLiteral("</td>"));
        dataLine(t("report.ped"), s_.ped, QLatin1Char(' ') + t("report.pedUnit") + QStringLiteral("</td>"));
        line(TableClose);
    }

    // Row 2x of cells holds leaving leg x. With a median, row 2x + 1 adds a second, shaded line
    // for the same leg.
    void flowMatrix(const char* titleKey, const CellRows<FlowRows>& cells, bool withQ) {
        const FlowWidths w = flowWidths(n_);
        line(TableOpen);
        heading(t(titleKey), n_ + 2);
        line(QStringLiteral("<tr><td width=") + num(w.corner) + QStringLiteral(" colspan=2></td><td width=") +
             num(w.entering) + QStringLiteral(" align=\"center\" colspan=") + num(n_) + QStringLiteral("><b>") +
             t("report.entering") + QStringLiteral("</b></td></tr>"));
        // The rowspan of the "leaving" cell covers the title row and one row per leg, or two per
        // leg with a median: n_ = 4 gives 9 with a median and 5 without.
        const int span = s_.median ? 2 * n_ + 1 : n_ + 1;
        line(QStringLiteral("<tr><td width=") + num(w.leaving) + QStringLiteral(" align=\"center\" rowspan=") +
             num(span) + QStringLiteral("><b>") + t("report.leaving") +
             QStringLiteral("</b></td><td width=140 align=\"center\" ></td>"));
        QString titles;
        for (int c = 0; c < n_; ++c)
            titles += QStringLiteral("<td width=") + num(w.column) + QStringLiteral(" align=\"center\"><b>") +
                      num(c + 1) + QStringLiteral("</b></td>");
        line(titles + QStringLiteral("</tr>"));
        for (int x = 0; x < n_; ++x) {
            if (s_.median) {
                // The leg number spans both lines of its pair.
                line(QStringLiteral("<tr><td width=140 align=\"center\" rowspan=2><b>") + num(x + 1) +
                     QStringLiteral("</b></td>"));
                QString fast, slow = QStringLiteral("<tr>");
                for (int c = 0; c < n_; ++c) {
                    fast += QStringLiteral("<td width=") + num(w.median) + QStringLiteral(" align=\"center\">") +
                            e(cells[2 * x][c]) + QStringLiteral("</td>");
                    slow += QStringLiteral("<td width=") + num(w.median) +
                            QStringLiteral(" align=\"center\" bgcolor='99DD00'>") + e(cells[2 * x + 1][c]) +
                            QStringLiteral("</td>");
                }
                line(fast + QStringLiteral("</tr>"));
                line(slow + QStringLiteral("</tr>"));
            } else {
                QString l = QStringLiteral("<tr><td width=140 align=\"center\" ><b>") + num(x + 1) +
                            QStringLiteral("</b></td>");
                for (int c = 0; c < n_; ++c)
                    l += QStringLiteral("<td width=") + num(w.column) + QStringLiteral(" align=\"center\">") +
                         e(cells[2 * x][c]) + QStringLiteral("</td>");
                line(l + QStringLiteral("</tr>"));
            }
        }
        // Only the quarter-hour matrix adds the line of totals from legq.
        if (withQ) {
            QString l = QStringLiteral("<tr><td align=\"center\" colspan=2 ><b>") + t("report.totalQ") +
                        QStringLiteral("</b></td>");
            for (int c = 0; c < n_; ++c)
                l += QStringLiteral("<td align=\"center\">") + e(s_.legq[c]) + QStringLiteral(" pcph</td>");
            line(l + QStringLiteral("</tr>"));
        }
        line(TableClose);
    }

    void sectionResults() {
        line(TableOpen);
        heading(t("report.sectionResults"), n_ + 1);
        header(t("report.segmentNumber"), sectionTitles());
        const QString pcph = QStringLiteral(" pcph</td>");
        const QString plain = QStringLiteral(" </td>");
        // Maps each shown secres row to its label and unit suffix; rows 0, 1 and 4 are not shown.
        const struct {
            const char* key;
            int row;
            QString end;
        } rows[] = {
            {"report.vn1", 2, pcph},
            {"report.vn2", 3, pcph},
            {"report.vwa", 5, pcph},
            {"report.vwb", 6, pcph},
            {"report.v", 7, pcph},
            {"report.r", 8, QStringLiteral(" %</td>")},
            {"report.fR", 9, plain},
            {"report.C", 10, pcph},
            {"report.K", 11, plain},
            {"report.KVw2", 12, pcph},
            {"report.Cw", 13, pcph},
            {"report.VC", 14, plain},
            {"report.LOS", 15, QLatin1Char(' ') + t("report.losUnit") + QStringLiteral("</td>")},
        };
        for (const auto& r : rows) dataLine(t(r.key), s_.secres[r.row], r.end);
        line(TableClose);
    }

    void roundaboutResult() {
        line(TableOpen);
        heading(t("report.result"), 4, "skyBlue");
        const QString left = QStringLiteral("<tr><td width=200 align=\"center\">");
        const QString mid = QStringLiteral("</td><td width=250>");
        // Capacity and V/C share one table row, and the second line closes it.
        line(left + t("report.capacity") + mid + e(s_.cap) + QStringLiteral(" pcph</td>"));
        line(QStringLiteral("<td width=200 align=\"center\">") + t("report.roundaboutVC") + mid + e(s_.vc) +
             QStringLiteral("</td></tr>"));
        line(left + t("report.roundaboutLOS") + mid + e(s_.los) + QLatin1Char(' ') + t("report.losUnit") +
             QStringLiteral("</td></tr>"));
        line(TableClose);
    }

    // Sections are built in print order. StrToInt may throw EConvertError, which leaves `out`
    // holding the head and the first two tables. The clamp gives n_ = 7 for a leg count of "9" and
    // n_ = 3 for "2".
    void write() {
        out += ReportHead(t("report.title"), logos_);
        projectData();
        geometricDesign();
        line(TableOpen);
        n_ = std::clamp(StrToInt(s_.icnum), 3, MaxLegs);
        sectionData();
        legData();
        line(PageBreak);
        // A second watermark placed lower on the page, at top 1250, for the pages after the first
        // break.
        line(QStringLiteral("<img id=\"layer\" src=\"") + e(logos_.watermark) +
             QStringLiteral("\" style=\"position:absolute;filter:alpha(opacity=35);   left:80; "
                            "top:1250;z-index:-5\" name=\"layer\" width=\"510\" height=\"250\" >"));
        flowMatrix("report.flowHour", s_.flow, false);
        flowMatrix("report.flowQuarter", s_.flowq, true);
        line(PageBreak);
        sectionResults();
        roundaboutResult();
    }

private:
    const AnalysisSheet& s_;
    const ReportLogos& logos_;
    const Edition& ed_;
    // Stays 3 until write() reads the leg count.
    int n_ = 3;
};

}  // namespace

// XDG_CACHE_HOME counts only when it is absolute; otherwise ~/.cache is used. cleanPath removes
// doubled separators, and the result always ends with a slash.
QString ReportFolder() {
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    // Relative or empty values do not count, as for every XDG variable.
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(base + QStringLiteral("/Tavrin Temp/F_temp")) + QLatin1Char('/');
}

// Second, minute and hour are joined without zero padding, so 09:05:07 gives "759.htm". Different
// times can give the same name (0:11:05 and 10:01:05 both give "5110.htm"), which the "_k" suffix
// in candidate separates.
QString ReportBaseName(const QTime& time) {
    return QString::number(time.second()) + QString::number(time.minute()) + QString::number(time.hour()) +
           QStringLiteral(".htm");
}

namespace {
// k = 1 is the plain name; a larger k goes before the four-character ".htm", so "759.htm" becomes
// "759_2.htm". An empty folder gives a relative name.
QString candidate(const QTime& time, const QString& folder, int k) {
    QString dir = folder;
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    QString name = ReportBaseName(time);
    if (k > 1) name.insert(name.size() - 4, QLatin1Char('_') + QString::number(k));
    return dir + name;
}

// Cleaned paths that are claimed as report names but may not yet exist on disk.
QSet<QString>& heldNames() {
    static QSet<QString> held;
    return held;
}

// Empty by default, which makes ReportClock use the real time.
std::function<QTime()>& clockOverride() {
    static std::function<QTime()> clock;
    return clock;
}

// exists() follows links, so isSymLink() is what catches a link whose target is missing.
bool taken(const QString& path) {
    return heldNames().contains(QDir::cleanPath(path)) || QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}
}  // namespace

// Paths are stored cleaned, so "a//b.htm" and "a/b.htm" are held as one name.
void HoldReportName(const QString& path) {
    if (!path.isEmpty()) heldNames().insert(QDir::cleanPath(path));
}

void ReleaseReportName(const QString& path) { heldNames().remove(QDir::cleanPath(path)); }

QTime ReportClock() { return clockOverride() ? clockOverride()() : QTime::currentTime(); }

void SetReportClock(std::function<QTime()> clock) { clockOverride() = std::move(clock); }

// Only names the first free candidate and creates nothing; k has no upper bound.
QString ReportFileName(const QTime& time, const QString& folder) {
    for (int k = 1;; ++k) {
        const QString path = candidate(time, folder, k);
        if (!taken(path)) return path;
    }
}

// NewOnly makes the open fail when an entry appeared after the check, and the loop then moves on
// to the next k. On success the empty file stays behind when f closes, and at most 9999 names are
// tried.
QString CreateReportFile(const QTime& time, const QString& folder) {
    for (int k = 1; k < 10000; ++k) {
        const QString path = candidate(time, folder, k);
        if (taken(path)) continue;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path;
        // Still free (not even a dangling link came in between): the folder
        // refuses, and no name will do.
        if (!taken(path)) return QString();
    }
    return QString();
}

// The title and both logo paths are escaped; the table font is fixed in the style.
QString ReportHead(const QString& title, const ReportLogos& logos) {
    return QStringLiteral("<html><style>table{font:12pt 標楷體}</style><body><img id=\"layer\" src=\"") +
           HtmlEscape(logos.watermark) +
           QStringLiteral("\" style=\"position:absolute;filter:alpha(opacity=35);   left:80; top:300;z-index:-5\" "
                          "name=\"layer\" width=\"510\" height=\"250\" ><table border=\"0\" cellspacing=0 "
                          "cellpadding=4>\n") +
           QStringLiteral("<tr><th width=900 align=\"center\" colspan=3>") + QString(6, QLatin1Char('\t')) +
           HtmlEscape(title) +
           QStringLiteral("</th><td witdth=100 align=\"right\"><img height=\"25\" width=\"29\" src=\"") +
           HtmlEscape(logos.smallLogo) + QStringLiteral("\"></td></tr></table>\n\n");
}

// An EConvertError from the leg count propagates, and no HTML is returned.
QString AnalysisReportHtml(const AnalysisSheet& sheet, const ReportLogos& logos, const Edition& ed) {
    Writer w(sheet, logos, ed);
    w.write();
    return w.out;
}

bool WriteReportFile(const QString& fileName, const QString& html) {
    // Anyone may have put a symbolic link or a FIFO where a report goes:
    // opening that name would write through the link into another file or
    // wait for a reader forever. The report is written into a file of its
    // own beside it instead, one that this call creates and that cannot be a
    // link, and then renamed over the name; a rename replaces whatever entry
    // stood there rather than following it.
    const QFileInfo target(fileName);
    // Resolved once, before the loop, as the rename target.
    const QByteArray finalPath = QFile::encodeName(target.absoluteFilePath());
    const QByteArray bytes = html.toUtf8();
    // Only a clash with an existing part name (EEXIST) leads to another try with a new random
    // base-36 suffix, up to 100 times.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A hidden name that the report-name rule never gives, so no window
        // takes it for a report; the folder's emptying at start-up removes
        // one left behind.
        const QByteArray partPath = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                                      QLatin1Char('.') +
                                                      QString::number(QRandomGenerator::global()->generate(), 36) +
                                                      QStringLiteral(".part"));
        // The mode the report has always had (0666 less the umask).
        const int fd = ::open(partPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;  // the folder is gone or refuses new files
        }
        bool ok = true;
        // An interrupted write is retried; a zero count or any other error stops the loop.
        for (qint64 done = 0; ok && done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0)
                done += n;
            else if (n < 0 && errno == EINTR)
                continue;
            else
                ok = false;
        }
        // close runs even after a failed write, and a failure to close also counts as a failed
        // save.
        ok = ::close(fd) == 0 && ok;
        if (ok) ok = ::rename(partPath.constData(), finalPath.constData()) == 0;
        // On any failure the part file is removed and whatever stood under fileName is left as it
        // was.
        if (!ok) ::unlink(partPath.constData());
        return ok;
    }
    return false;
}

// When the leg count does not convert, the partial report (head and first two tables) is still
// written. The write's result is dropped and the exception is rethrown.
bool WriteAnalysisReport(const QString& fileName, const AnalysisSheet& sheet, const ReportLogos& logos,
                         const Edition& ed) {
    Writer w(sheet, logos, ed);
    try {
        w.write();
    } catch (const EConvertError&) {
        WriteReportFile(fileName, w.out);
        throw;
    }
    return WriteReportFile(fileName, w.out);
}

}  // namespace core
