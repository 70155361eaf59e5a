#pragma once
// The recent-file list as "ROFfile.ini" holds it: each entry a path followed
// by "?", entries one per line, the last one closed by one more "?" (so the
// file ends in "??" without a line break). The file is UTF-8.

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <array>

namespace frame {

// A slot holds at most this many characters of a path.
constexpr int kHistoryPathLimit = 254;

// The entries of the file, in order: the text as blank-separated words, an
// entry the words up to the first one ending in "?", joined by single
// blanks, less that word's final "?" (or "??", which also ends the list).
// A file that stops without "??" gives every entry it closed with "?"; the
// words after the last "?" are no entry.
QStringList ParseHistoryFile(const QByteArray& bytes);

// The most of the file a load reads: ten entries of 254 characters take a
// few KB, so a file that has not given them by then never will.
constexpr qint64 kHistoryReadLimit = 1024 * 1024;

// The entries a load keeps: the first `keep` entries of the file that are
// not empty and have at most maxLength characters, in file order. Reading
// stops once it has them or after maxBytes bytes, where an entry cut off
// counts as not closed; an entry too long to keep is never held whole in
// memory.
QStringList ReadHistoryEntries(QIODevice& in, int keep, int maxLength, qint64 maxBytes = kHistoryReadLimit);

// The file's text for the slots to be written: slot k (1-based) with
// "%s?" for slot 1, "\n%s?" for slots 2 to 9 and "\n%s??" for slot 10, and
// one more "?" after the last one written. write[k-1] says whether slot k
// is written.
QByteArray FormatHistoryFile(const std::array<QString, 10>& paths, const std::array<bool, 10>& write);

// Whether a path comes back whole from the file: a word of it that ends in
// "?" would end its entry there (and "??" the whole list), and white space
// other than single blanks between words comes back as one blank.
bool HistoryFileCanHold(const QString& path);

// The last-write time the list is ordered by: local date and time to two
// seconds; an invalid time when the file's time cannot be read.
QDateTime HistoryFileTime(const QString& path);

// Slots 1 to n newest first by their file times, keeping the order of
// entries of equal time; entries without a time go last.
void SortHistorySlots(std::array<QString, 10>& paths, int n);

}  // namespace frame
