// The recent-file list (ROFfile.ini in the start folder), read at start-up
// and written back when the program ends.
// Properties:
// - an entry is one path: words joined by single blanks, no other white space;
// - the kept the frame keeps from a file (the first ten entries that are not
//   empty and fit a slot), written back, read again as the same kept;
// - a path the frame agrees to write (the input's first line as a path)
//   comes back as the same path;
// - a load that stops at a read limit keeps a first part of what a load
//   without it keeps: a word cut off at the limit closes no entry.
#include "fuzz_support.h"

#include "frame/history_file.h"

#include <QBuffer>
#include <QRegularExpression>
#include <limits>

using namespace frame;

namespace {

void CheckWrittenSlots(const std::array<QString, 10>& kept) {
    std::array<bool, 10> write{};
    QStringList expected;
    for (size_t k = 0; k < kept.size(); ++k) {
        write[k] = !kept[k].isEmpty() && HistoryFileCanHold(kept[k]);
        if (write[k]) expected << kept[k];
    }
    const QStringList back = ParseHistoryFile(FormatHistoryFile(kept, write));
    FUZZ_CHECK(back == expected, QStringLiteral("wrote [%1], read [%2]").arg(expected.join(u'|'), back.join(u'|')));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    static const QRegularExpression otherSpace(QStringLiteral("[\\t\\n\\r\\v\\f]"));
    std::array<QString, 10> kept;
    int n = 0;
    for (const QString& entry : ParseHistoryFile(bytes)) {
        FUZZ_CHECK(!entry.contains(otherSpace) && !entry.contains(QLatin1String("  ")), entry);
        if (n == 10) break;
        if (entry.isEmpty() || entry.size() > kHistoryPathLimit) continue;
        kept[size_t(n++)] = entry;
    }
    CheckWrittenSlots(kept);

    QByteArray copy = bytes;
    QBuffer whole(&copy), cut(&copy);
    whole.open(QIODevice::ReadOnly);
    cut.open(QIODevice::ReadOnly);
    const QStringList all = ReadHistoryEntries(whole, 10, kHistoryPathLimit, std::numeric_limits<qint64>::max());
    const QStringList first = ReadHistoryEntries(cut, 10, kHistoryPathLimit, qint64(size) / 2);
    FUZZ_CHECK(all.mid(0, first.size()) == first,
               QStringLiteral("whole [%1], cut [%2]").arg(all.join(u'|'), first.join(u'|')));

    std::array<QString, 10> one;
    one[0] = QString::fromUtf8(bytes.left(bytes.indexOf('\n') < 0 ? bytes.size() : bytes.indexOf('\n')));
    if (one[0].size() <= kHistoryPathLimit) CheckWrittenSlots(one);
    return 0;
}
