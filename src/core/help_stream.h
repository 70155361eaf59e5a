#pragma once
// What the help reader (a program of its own, see src/helpreader) hands the
// help window on its standard output: the help file's title, default topic,
// contents, index and context-id map, or one object of the file. The help
// file is outside input read by a third-party library that a damaged file
// can crash, hang or drive to huge allocations, so it is read in that
// separate process, and this side takes nothing from it on trust: every
// size is bounded, and any output that is not well-formed and complete is
// refused as a whole.
//
// Format: the magic "OVHELP1\n", then records of a tag byte, a payload
// length (4 bytes, little-endian) and the payload; the last record is the
// end tag with no payload, and nothing follows it.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

namespace core {

struct HelpEntry {
    QString name;
    QString local;  // object path inside the file, starting with "/"; may be empty
    int level = 0;  // nesting depth, 0 for the top level
    bool operator==(const HelpEntry& o) const { return name == o.name && local == o.local && level == o.level; }
};

struct HelpInfo {
    QString title;
    QString defaultTopic;
    QVector<HelpEntry> contents;
    QVector<HelpEntry> index;
    QHash<std::uint32_t, QString> contexts;  // context id -> topic object
};

namespace helpstream {
// Bounds a well-formed output keeps (a help file of ours holds a few dozen
// topics of a few KB).
constexpr int MaxText = 2048;                        // bytes of a name, title or path
constexpr int MaxEntries = 20000;                    // contents, index and contexts, each
constexpr int MaxLevel = 64;                         // nesting depth of an entry
constexpr qint64 MaxObject = 16 * 1024 * 1024;       // bytes of one object
constexpr qint64 MaxOutput = MaxObject + 64 * 1024;  // bytes of any one output
}  // namespace helpstream

// The reader's output for a file's description; entries beyond the bounds
// are left out, texts cut to MaxText bytes.
QByteArray EncodeHelpInfo(const HelpInfo& info);
// The reader's output for one object (empty when the file lacks it; an
// object above MaxObject is given as lacking).
QByteArray EncodeHelpObject(const QByteArray& bytes);

// The description in an output, or nothing when the output is anything but
// a well-formed, complete description within the bounds.
std::optional<HelpInfo> DecodeHelpInfo(const QByteArray& output);
// The object in an output, by the same rule.
std::optional<QByteArray> DecodeHelpObject(const QByteArray& output);

}  // namespace core
