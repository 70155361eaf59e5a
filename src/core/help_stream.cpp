/*
 * Builds and checks the record stream that the help reader writes. The Encode functions write the
 * magic, the records and an end record, holding every text and count to the helpstream bounds. The
 * Decode functions give the output to Walk, and a visitor lambda fills a HelpInfo or one object,
 * refusing any record it does not expect. A decode yields a value only when every record was taken
 * and a lone end record sits exactly at the output's end, so a cut or padded output gives nothing
 * even when its earlier records were good.
 */
#include "core/help_stream.h"

#include <QStringDecoder>

namespace core {

namespace {

using namespace helpstream;

// sizeof counts the terminating NUL, so MagicSize is the 8 bytes that are written and compared.
constexpr char Magic[] = "OVHELP1\n";
constexpr int MagicSize = sizeof(Magic) - 1;
// One tag byte followed by the four-byte payload length.
constexpr int RecordHead = 5;

enum Tag : char {
    TagTitle = 'T',
    TagDefault = 'D',
    TagContents = 'C',
    TagIndex = 'I',
    TagContext = 'M',
    TagObject = 'O',
    TagEnd = 'E',
};

// Little-endian, lowest byte first: 0x01020304 is written as 04 03 02 01; GetU32 reads it back the
// same way.
void PutU32(QByteArray& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}

std::uint32_t GetU32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(u[0]) | (std::uint32_t(u[1]) << 8) | (std::uint32_t(u[2]) << 16) |
           (std::uint32_t(u[3]) << 24);
}

// UTF-8 of a text, cut to MaxText bytes without splitting a character.
QByteArray Utf8(const QString& s) {
    QByteArray b = s.toUtf8();
    if (b.size() <= MaxText) return b;
    // A byte of the form 10xxxxxx continues a character. Stepping back over such bytes makes the
    // cut land on a lead byte, which truncate then drops, so a three-byte character that straddles
    // byte 2048 is left out whole rather than split.
    int cut = MaxText;
    while (cut > 0 && (static_cast<unsigned char>(b[cut]) & 0xC0) == 0x80) --cut;
    b.truncate(cut);
    return b;
}

void PutRecord(QByteArray& out, char tag, const QByteArray& payload) {
    out += tag;
    PutU32(out, std::uint32_t(payload.size()));
    out += payload;
}

// Layout: one level byte, the name's length, the name, then the local path filling the rest of the
// payload, which is why only the name carries a length. The level is clamped so that Entry's
// MaxLevel check passes.
QByteArray EntryPayload(const HelpEntry& e) {
    const QByteArray name = Utf8(e.name);
    QByteArray p;
    p += char(qBound(0, e.level, MaxLevel));
    PutU32(p, std::uint32_t(name.size()));
    p += name;
    p += Utf8(e.local);
    return p;
}

// A text of the output: valid UTF-8 within MaxText bytes.
std::optional<QString> Text(const char* p, qint64 n) {
    // A text longer than MaxText is refused, not cut. The stateless decoder reports both invalid
    // bytes and a character cut off at the end through hasError.
    if (n < 0 || n > MaxText) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(QByteArrayView(p, n));
    if (utf8.hasError()) return std::nullopt;
    return s;
}

std::optional<HelpEntry> Entry(const char* p, qint64 n) {
    // The five bytes are the level and the name's length. The nameSize check keeps the name inside
    // the payload: with n = 9 and nameSize 4, local is empty.
    if (n < 5) return std::nullopt;
    HelpEntry e;
    e.level = static_cast<unsigned char>(p[0]);
    if (e.level > MaxLevel) return std::nullopt;
    const std::uint32_t nameSize = GetU32(p + 1);
    if (nameSize > std::uint32_t(n - 5)) return std::nullopt;
    const auto name = Text(p + 5, nameSize);
    const auto local = Text(p + 5 + nameSize, n - 5 - qint64(nameSize));
    if (!name || !local) return std::nullopt;
    e.name = *name;
    e.local = *local;
    return e;
}

// Walks the records of an output; visit(tag, payload, size) returns false to
// refuse it. True only when the output is complete: magic, records, end.
template <class Visit>
bool Walk(const QByteArray& output, Visit visit) {
    // The size bound comes first. Because a length is at most 4 GiB and fits in qint64, the test
    // len > size - at cannot overflow.
    if (output.size() > MaxOutput || output.size() < MagicSize) return false;
    if (!output.startsWith(QByteArrayView(Magic, MagicSize))) return false;
    const char* const data = output.constData();
    qint64 at = MagicSize;
    const qint64 size = output.size();
    // Fewer than five bytes left after a record is a broken fragment; the loop ends and the output
    // is refused.
    while (size - at >= RecordHead) {
        const char tag = data[at];
        const qint64 len = GetU32(data + at + 1);
        at += RecordHead;
        if (len > size - at) return false;
        // The end record must be empty and the last thing in the output; any byte after it refuses
        // the whole output.
        if (tag == TagEnd) return len == 0 && at == size;
        if (!visit(tag, data + at, len)) return false;
        at += len;
    }
    return false;  // no end record: the reader died or was stopped
}

}  // namespace

QByteArray EncodeHelpInfo(const HelpInfo& info) {
    QByteArray out(Magic, MagicSize);
    PutRecord(out, TagTitle, Utf8(info.title));
    PutRecord(out, TagDefault, Utf8(info.defaultTopic));
    // Entries past MaxEntries are dropped here, because the decoder refuses an output holding
    // more.
    for (int i = 0; i < info.contents.size() && i < MaxEntries; ++i)
        PutRecord(out, TagContents, EntryPayload(info.contents[i]));
    for (int i = 0; i < info.index.size() && i < MaxEntries; ++i)
        PutRecord(out, TagIndex, EntryPayload(info.index[i]));
    int contexts = 0;
    // QHash iterates in no fixed order, so which ids remain when there are more than MaxEntries is
    // not defined.
    for (auto it = info.contexts.cbegin(); it != info.contexts.cend() && contexts < MaxEntries; ++it, ++contexts) {
        QByteArray p;
        PutU32(p, it.key());
        p += Utf8(it.value());
        PutRecord(out, TagContext, p);
    }
    PutRecord(out, TagEnd, QByteArray());
    return out;
}

QByteArray EncodeHelpObject(const QByteArray& bytes) {
    QByteArray out(Magic, MagicSize);
    // An oversized object is sent as an empty payload, just like a missing one. DecodeHelpObject
    // then returns empty bytes, not nothing.
    PutRecord(out, TagObject, bytes.size() <= MaxObject ? bytes : QByteArray());
    PutRecord(out, TagEnd, QByteArray());
    return out;
}

std::optional<HelpInfo> DecodeHelpInfo(const QByteArray& output) {
    HelpInfo info;
    // The title and the default topic must each appear exactly once; a repeat or an absence
    // refuses the output.
    bool title = false, defaultTopic = false;
    const bool whole = Walk(output, [&](char tag, const char* p, qint64 n) {
        switch (tag) {
            case TagTitle:
            case TagDefault: {
                bool& seen = tag == TagTitle ? title : defaultTopic;
                const auto t = Text(p, n);
                if (seen || !t) return false;
                seen = true;
                (tag == TagTitle ? info.title : info.defaultTopic) = *t;
                return true;
            }
            case TagContents:
            case TagIndex: {
                QVector<HelpEntry>& list = tag == TagContents ? info.contents : info.index;
                const auto e = Entry(p, n);
                // Unlike the encoder's silent cap, a record past MaxEntries refuses the whole
                // output.
                if (!e || list.size() >= MaxEntries) return false;
                list.append(*e);
                return true;
            }
            case TagContext: {
                if (n < 4 || info.contexts.size() >= MaxEntries) return false;
                const auto topic = Text(p + 4, n - 4);
                if (!topic) return false;
                const std::uint32_t id = GetU32(p);
                // A repeated id keeps its first topic. Repeats do not grow the hash, so the
                // MaxEntries bound counts distinct ids.
                if (!info.contexts.contains(id)) info.contexts.insert(id, *topic);
                return true;
            }
            default: return false;
        }
    });
    if (!whole || !title || !defaultTopic) return std::nullopt;
    return info;
}

std::optional<QByteArray> DecodeHelpObject(const QByteArray& output) {
    std::optional<QByteArray> object;
    const bool whole = Walk(output, [&](char tag, const char* p, qint64 n) {
        // Exactly one object record is allowed: any other tag or a second object refuses. Because
        // n is at most MaxObject, int(n) cannot overflow.
        if (tag != TagObject || object || n > MaxObject) return false;
        object = QByteArray(p, int(n));
        return true;
    });
    if (!whole || !object) return std::nullopt;
    return object;
}

}  // namespace core
