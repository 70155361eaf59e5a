#include "frame/history_file.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace frame {

namespace {

// The blanks that separate words: ASCII white space only, so that a
// full-width blank inside a Chinese folder name stays part of the path.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f'; }

QStringList Words(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (IsBlank(c.unicode())) {
            if (!word.isEmpty()) words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty()) words << word;
    return words;
}

// Date and time of day as one number that orders like year, month, day,
// then seconds of the day; -1 for a missing time, below every real one.
qint64 SortKey(const QDateTime& t) {
    if (!t.isValid()) return -1;
    const QTime time = t.time();
    return t.date().toJulianDay() * 86400 + time.hour() * 3600 + time.minute() * 60 + time.second();
}

}  // namespace

QStringList ParseHistoryFile(const QByteArray& bytes) {
    QStringList entries;
    QStringList words;
    for (const QString& word : Words(QString::fromUtf8(bytes))) {
        words << word;
        if (!word.endsWith(QLatin1Char('?'))) continue;
        const bool last = word.endsWith(QLatin1String("??"));
        words.last().chop(last ? 2 : 1);
        entries << words.join(QLatin1Char(' '));
        words.clear();
        if (last) break;
    }
    return entries;
}

QByteArray FormatHistoryFile(const std::array<QString, 10>& paths, const std::array<bool, 10>& write) {
    int lastWritten = -1;
    for (int k = 0; k < 10; ++k)
        if (write[size_t(k)]) lastWritten = k;
    QByteArray out;
    for (int k = 0; k <= lastWritten; ++k) {
        if (!write[size_t(k)]) continue;
        if (k > 0) out += '\n';
        out += paths[size_t(k)].toUtf8();
        out += k == 9 ? "??" : "?";
        // Slot 10's own format already closes the list: one more "?" there
        // would come back as part of its path.
        if (k == lastWritten && k < 9) out += '?';
    }
    return out;
}

bool HistoryFileCanHold(const QString& path) {
    const QStringList words = Words(path);
    for (const QString& word : words)
        if (word.endsWith(QLatin1Char('?'))) return false;
    // The reader joins the words by single blanks: two blanks, a tab or a
    // blank at either end would name another file.
    return words.join(QLatin1Char(' ')) == path;
}

QDateTime HistoryFileTime(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return QDateTime();
    const QDateTime t = info.lastModified();  // local time
    if (!t.isValid()) return QDateTime();
    const QTime time = t.time();
    return QDateTime(t.date(), QTime(time.hour(), time.minute(), time.second() / 2 * 2));
}

void SortHistorySlots(std::array<QString, 10>& paths, int n) {
    n = std::clamp(n, 0, 10);
    if (n < 2) return;
    std::vector<std::pair<qint64, QString>> entries;
    for (int k = 0; k < n; ++k) entries.emplace_back(SortKey(HistoryFileTime(paths[size_t(k)])), paths[size_t(k)]);
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int k = 0; k < n; ++k) paths[size_t(k)] = entries[size_t(k)].second;
}

}  // namespace frame
