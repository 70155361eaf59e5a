/*
 * Helpers shared by the fuzz targets. A failed property, reached through FUZZ_CHECK, goes to Fail,
 * which prints where and why and aborts the process. SheetTexts lists pointers to every text of an
 * analysis sheet in one fixed order. NeutralSheet rewrites each text through that list, while
 * SameTexts and CheckSameSheet walk two such lists index by index, so the order is what pairs a
 * field with its counterpart. CheckSameMarkup compares a report with the same report built from
 * Neutral texts, using the tag names and the counts of '<', '>' and '"'. UseEdition and
 * ScratchPath keep process-wide state in function-local statics.
 */
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace fuzz {

// Flushes before abort because abort runs no atexit handlers or static destructors, so the scratch
// folder also stays behind after a failure.
void Fail(const char* what, const char* file, int line, const QString& detail) {
    std::fprintf(stderr, "\nFUZZ PROPERTY FAILED: %s\n  at %s:%d\n", what, file, line);
    if (!detail.isEmpty()) std::fprintf(stderr, "  %s\n", qPrintable(detail));
    std::fflush(stderr);
    std::abort();
}

// Copies the fuzzer's buffer into a QByteArray of the same length.
QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void UseEdition(core::EditionId id) {
    // Building an edition reads its texts: do it only on a change.
    static bool set = false;
    // The initial value is never compared while set is false, so the first call always sets the
    // edition.
    static core::EditionId current = core::EditionId::Roundabout;
    if (set && current == id) return;
    core::setEdition(id);
    current = id;
    set = true;
}

QString Neutral(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c == u'<' || c == u'>' || c == u'&' || c == u'"' || c == u'\'') c = QChar(0x00B7);
    return out;
}

core::AnalysisSheet NewWindowSheet() {
    core::AnalysisSheet s;
    // The area-type text comes from the edition's texts, keyed by the default position: position 2
    // would read "project.areaType2".
    s.positionText = core::tx(QStringLiteral("project.areaType%1").arg(s.position));
    return s;
}

QList<QString*> SheetTexts(core::AnalysisSheet& s) {
    QList<QString*> out{&s.title, &s.anaman,   &s.compan, &s.anatime,     &s.FD,  &s.OD,
                        &s.jurisdict, &s.anayear, &s.prodescript, &s.icnum, &s.positionText,
                        &s.fp,    &s.cap,      &s.vc,     &s.los};
    // The list and matrix rows add every cell, so the total count depends on the row sizes of the
    // sheet.
    for (auto* row : {&s.secname, &s.lane, &s.width, &s.fw, &s.grade, &s.fg, &s.legno, &s.phf, &s.ped, &s.legq})
        for (QString& c : *row) out << &c;
    for (auto& row : s.flow)
        for (QString& c : row) out << &c;
    for (auto& row : s.flowq)
        for (QString& c : row) out << &c;
    for (auto& row : s.secres)
        for (QString& c : row) out << &c;
    return out;
}

core::AnalysisSheet NeutralSheet(const core::AnalysisSheet& s) {
    core::AnalysisSheet n = s;
    for (QString* t : SheetTexts(n)) *t = Neutral(*t);
    return n;
}

bool SameTexts(const core::AnalysisSheet& a, const core::AnalysisSheet& b) {
    // SheetTexts needs a mutable sheet, so the const inputs are copied first; the pointers are
    // valid only while x and y live.
    core::AnalysisSheet x = a, y = b;
    const QList<QString*> ta = SheetTexts(x), tb = SheetTexts(y);
    for (qsizetype i = 0; i < ta.size(); ++i)
        if (*ta[i] != *tb[i]) return false;
    return true;
}

namespace {

struct Markup {
    QStringList tags;  // tag names in order, "/td" for a closing one
    int lt = 0, gt = 0, quotes = 0;
};

Markup MarkupOf(const QString& html) {
    Markup m;
    const auto* p = reinterpret_cast<const char16_t*>(html.constData());
    const qsizetype n = html.size();
    auto nameChar = [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'/' || c == u'!';
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c == u'<') {
            ++m.lt;
            // The name is the run of letters, digits, '/' and '!' after '<': "<TD class=x>" gives
            // "td", "</td>" gives "/td", and a '<' followed by a blank gives an empty name that
            // still counts.
            qsizetype j = i + 1;
            while (j < n && nameChar(p[j])) ++j;
            m.tags << QString::fromUtf16(p + i + 1, j - i - 1).toLower();
        } else if (c == u'>') {
            ++m.gt;
        } else if (c == u'"') {
            ++m.quotes;
        }
    }
    return m;
}

}  // namespace

void CheckSameMarkup(const QString& report, const QString& neutralReport) {
    const Markup a = MarkupOf(report);
    const Markup b = MarkupOf(neutralReport);
    FUZZ_CHECK(a.lt == b.lt && a.gt == b.gt && a.quotes == b.quotes,
               QStringLiteral("< %1/%2, > %3/%4, \" %5/%6").arg(a.lt).arg(b.lt).arg(a.gt).arg(b.gt).arg(a.quotes).arg(b.quotes));
    FUZZ_CHECK(a.tags == b.tags);
    static const QRegularExpression reference(QStringLiteral("^&(#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]*);"));
    // Only 12 characters from each '&' are tested, so a named reference passes only when its name
    // has at most 10 characters, as in "&amp;".
    for (qsizetype i = report.indexOf(u'&'); i >= 0; i = report.indexOf(u'&', i + 1))
        FUZZ_CHECK(reference.match(report.mid(i, 12)).hasMatch(),
                   QStringLiteral("bare & at %1: %2").arg(i).arg(report.mid(i, 20)));
}

QString StoredValue(const QString& v) {
    QString s = v;
    // "\r\n" is replaced first so a pair becomes one blank: "a\r\nb" gives "a b", not "a  b".
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    qsizetype b = 0, e = s.size();
    // Only blanks and tabs are trimmed, unlike QString::trimmed: "  x\t" gives "x", and other
    // whitespace at the ends stays.
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.mid(b, e - b);
}

void CheckSameSheet(const core::AnalysisSheet& a, const core::AnalysisSheet& b) {
    core::AnalysisSheet x = a, y = b;
    const QList<QString*> ta = SheetTexts(x), tb = SheetTexts(y);
    for (qsizetype i = 0; i < ta.size(); ++i)
        FUZZ_CHECK(StoredValue(*ta[i]) == StoredValue(*tb[i]),
                   QStringLiteral("text %1: [%2] came back as [%3]").arg(i).arg(*ta[i], *tb[i]));
    FUZZ_CHECK(a.date == b.date, a.date.toString(Qt::ISODate) + QStringLiteral(" came back as ") + b.date.toString(Qt::ISODate));
    FUZZ_CHECK(a.median == b.median);
    FUZZ_CHECK(a.position == b.position);
}

QString ScratchPath(const char* name) {
    // One folder per process, removed when the process ends normally.
    struct Scratch {
        // The process id keeps fuzzers running in parallel out of each other's folders.
        QString dir = QDir::tempPath() + QStringLiteral("/rb-fuzz-%1").arg(::getpid());
        Scratch() { QDir().mkpath(dir); }
        ~Scratch() { QDir(dir).removeRecursively(); }
    };
    // Created on the first call; its destructor runs only on a normal exit.
    static const Scratch scratch;
    return scratch.dir + QLatin1Char('/') + QLatin1String(name);
}

void WriteScratch(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A file that cannot be opened, or is written only in part, fails the run with its path.
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate), path);
    FUZZ_CHECK(f.write(bytes) == bytes.size(), path);
}

}  // namespace fuzz
