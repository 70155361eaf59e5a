#include "frame/history_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <limits>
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

namespace {

// Reads the file's entries in order, a piece at a time, and hands each to
// take(text, overlong) until take returns false or the list ends. Blanks are
// ASCII bytes, which never occur inside a UTF-8 sequence, so the words can
// be found in the bytes; an entry is decoded only once it is whole. An entry
// of more than byteCap bytes is not kept in memory: take gets it as
// overlong, without its text. Reading stops after maxBytes bytes; a word
// cut off there is left unfinished, so it can close no entry.
template <class Take>
void ScanHistory(QIODevice& in, qint64 byteCap, qint64 maxBytes, Take take) {
    QByteArray entry;         // the entry's words so far, joined by single blanks
    bool entryHasWord = false;
    qint64 entryBytes = 0;    // its length, also once it is no longer kept
    QByteArray word;
    qint64 wordBytes = 0;
    char tail[2] = {0, 0};    // the word's last two bytes
    bool done = false;

    auto endWord = [&] {
        if (wordBytes == 0) return;
        const bool closes = tail[1] == '?';
        const bool last = closes && wordBytes >= 2 && tail[0] == '?';
        if (closes) {
            const int cut = last ? 2 : 1;
            word.chop(cut);
            wordBytes -= cut;
        }
        if (entryHasWord) {
            ++entryBytes;
            if (entryBytes <= byteCap) entry += ' ';
        }
        entryBytes += wordBytes;
        if (entryBytes <= byteCap) entry += word;
        else entry.clear();
        entryHasWord = true;
        word.clear();
        wordBytes = 0;
        tail[0] = tail[1] = 0;
        if (!closes) return;
        const bool overlong = entryBytes > byteCap;
        if (!take(overlong ? QString() : QString::fromUtf8(entry), overlong) || last) done = true;
        entry.clear();
        entryBytes = 0;
        entryHasWord = false;
    };

    QByteArray chunk;
    qint64 readSoFar = 0;
    bool cutOff = false;
    while (!done) {
        if (readSoFar >= maxBytes) {
            cutOff = !in.read(1).isEmpty();
            break;
        }
        chunk = in.read(qMin<qint64>(64 * 1024, maxBytes - readSoFar));
        if (chunk.isEmpty()) break;
        readSoFar += chunk.size();
        for (const char c : chunk) {
            if (IsBlank(char16_t(static_cast<unsigned char>(c)))) {
                endWord();
                if (done) break;
                continue;
            }
            ++wordBytes;
            // Three bytes to spare: a blank before the word and a closing
            // "??", which is cut off again.
            if (entryBytes + 1 + wordBytes <= byteCap + 3) word += c;
            tail[0] = tail[1];
            tail[1] = c;
        }
    }
    if (!done && !cutOff) endWord();
}

}  // namespace

QStringList ParseHistoryFile(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer in(&copy);
    in.open(QIODevice::ReadOnly);
    QStringList entries;
    constexpr qint64 unbounded = std::numeric_limits<qint64>::max() / 4;
    ScanHistory(in, unbounded, unbounded, [&](const QString& entry, bool) {
        entries << entry;
        return true;
    });
    return entries;
}

QStringList ReadHistoryEntries(QIODevice& in, int keep, int maxLength, qint64 maxBytes) {
    QStringList entries;
    if (keep <= 0) return entries;
    // A character takes at most four bytes of UTF-8 (and no fewer than one),
    // so an entry of more bytes than that is too long whatever it holds.
    ScanHistory(in, qint64(maxLength) * 4, maxBytes, [&](const QString& entry, bool overlong) {
        if (!overlong && !entry.isEmpty() && entry.size() <= maxLength) entries << entry;
        return entries.size() < keep;
    });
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
