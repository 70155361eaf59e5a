// What the program takes from the help reader's output: a description or
// an object when the output is well-formed, complete and within bounds,
// nothing at all otherwise (the help window then shows its error page).
#include "core/help_stream.h"
#include "support/testenv.h"

using namespace core;

namespace {

// Writes v as four bytes, lowest byte first, so 5 becomes 05 00 00 00. The rows below use it for
// record lengths, entry name lengths and context ids.
QByteArray Le32(std::uint32_t v) {
    QByteArray b;
    for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xFF);
    return b;
}
// A record is one tag byte, the payload length as four little-endian bytes, then the payload. So
// Record('E', {}) is exactly five bytes.
QByteArray Record(char tag, const QByteArray& payload) { return tag + Le32(std::uint32_t(payload.size())) + payload; }
// An entry is the level as one byte, the name length, the name, then the local path. No length
// precedes the path, so the path runs to the end of the record's payload.
QByteArray Entry(int level, const QByteArray& name, const QByteArray& local) {
    return char(level) + Le32(std::uint32_t(name.size())) + name + local;
}
// The magic is eight bytes long, which is why the "other magic" row keeps good.mid(8) after
// swapping it.
const QByteArray kMagic("OVHELP1\n");
// kEnd is five bytes, so chopped(5) removes the end record and nothing else.
const QByteArray kEnd = Record('E', {});
// The smallest description the decoder accepts: magic, one title, one default topic, the caller's
// records, then the end record.
QByteArray Info(const QByteArray& records) { return kMagic + Record('T', "t") + Record('D', "/d.htm") + records + kEnd; }

// Covers non-ASCII text, a contents entry with no local path, and a context id mapped to an empty
// path, so each of these must survive the round trip.
HelpInfo Sample() {
    HelpInfo i;
    i.title = "圓環 Help";
    i.defaultTopic = "/contents.htm";
    i.contents = {{"目錄 Contents", "/contents.htm", 0}, {"PHF", "/phf.htm", 1}, {"No page", "", 1}};
    i.index = {{"Peak-Hour Factor (PHF)", "/phf.htm", 0}};
    i.contexts = {{10071, "/phf.htm"}, {10040, "/flows.htm"}, {7, ""}};
    return i;
}

}  // namespace

class TestHelpStream : public QObject {
    Q_OBJECT
private slots:
    void info_roundTrips() {
        const HelpInfo in = Sample();
        const auto out = DecodeHelpInfo(EncodeHelpInfo(in));
        QVERIFY(out);
        QCOMPARE(out->title, in.title);
        QCOMPARE(out->defaultTopic, in.defaultTopic);
        QCOMPARE(out->contents, in.contents);
        QCOMPARE(out->index, in.index);
        QCOMPARE(out->contexts, in.contexts);
    }
    void object_roundTrips() {
        // The explicit size 21 keeps the bytes after the embedded NUL, which a plain C-string
        // constructor would drop.
        const QByteArray bytes("<html>\0binary\xff</html>", 21);
        QCOMPARE(DecodeHelpObject(EncodeHelpObject(bytes)), std::optional<QByteArray>(bytes));
        // An empty object still decodes to an engaged optional holding empty bytes, which is
        // different from the empty optional returned on refusal.
        QCOMPARE(DecodeHelpObject(EncodeHelpObject({})), std::optional<QByteArray>(QByteArray()));
    }
    void encoding_boundsWhatItWrites() {
        HelpInfo in;
        in.title = QString(5000, QChar(0x5716));  // 15000 bytes of UTF-8
        in.contents = {{"x", "/x.htm", 500}};
        const auto out = DecodeHelpInfo(EncodeHelpInfo(in));
        QVERIFY(out);
        QCOMPARE(out->title, QString(helpstream::MaxText / 3, QChar(0x5716)));  // cut at a whole character
        QCOMPARE(out->contents[0].level, helpstream::MaxLevel);
        // The -> needs an engaged optional, so an object one byte over the limit still encodes
        // validly, but it decodes to no bytes at all.
        QVERIFY(!DecodeHelpObject(EncodeHelpObject(QByteArray(helpstream::MaxObject + 1, 'x')))->size());
    }

    void malformedInfo_isRefusedWhole_data() {
        QTest::addColumn<QByteArray>("output");
        const QByteArray good = Info(Record('C', Entry(0, "a", "/a.htm")));
        QVERIFY(DecodeHelpInfo(good));  // the rows below each break one thing of it
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("magic only") << kMagic;
        QTest::newRow("other magic") << "OVHELP2\n" + good.mid(8);
        QTest::newRow("no end: the reader died") << good.chopped(5);
        // Removing 9 bytes drops the five-byte end record and the last four bytes of the
        // twelve-byte entry payload. The C record's length then points past the data.
        QTest::newRow("cut inside a record") << good.left(good.size() - 9);
        QTest::newRow("bytes after the end") << good + 'x';
        QTest::newRow("end with a payload") << good.chopped(5) + Record('E', "x");
        // A length of 0xFFFFFFFF must be checked against the bytes that remain, not added to an
        // offset and trusted.
        QTest::newRow("length beyond the output") << kMagic + 'T' + Le32(0xFFFFFFFFu) + "t" + kEnd;
        QTest::newRow("no title") << kMagic + Record('D', "/d.htm") + kEnd;
        QTest::newRow("two titles") << Info(Record('T', "again"));
        QTest::newRow("unknown tag") << Info(Record('X', "x"));
        QTest::newRow("an object in a description") << Info(Record('O', "x"));
        QTest::newRow("invalid UTF-8") << Info(Record('C', Entry(0, "\xff\xfe", "/a.htm")));
        QTest::newRow("text too long") << Info(Record('C', Entry(0, QByteArray(helpstream::MaxText + 1, 'a'), "")));
        QTest::newRow("level too deep") << Info(Record('C', Entry(helpstream::MaxLevel + 1, "a", "/a.htm")));
        QTest::newRow("entry name past its record") << Info(Record('I', char(0) + Le32(100) + "ab"));
        // Two bytes are shorter than an entry head, which is one level byte plus a four-byte name
        // length.
        QTest::newRow("entry shorter than its head") << Info(Record('I', "ab"));
        // A context record starts with a four-byte id, and "ab" has only two bytes.
        QTest::newRow("context shorter than its id") << Info(Record('M', "ab"));
        QTest::newRow("too many entries") << Info(Record('C', Entry(0, "a", "")).repeated(helpstream::MaxEntries + 1));
        // A payload of MaxOutput bytes plus the framing makes the whole output larger than
        // MaxOutput.
        QTest::newRow("larger than any output") << Info(Record('C', QByteArray(helpstream::MaxOutput, 'a')));
    }
    void malformedInfo_isRefusedWhole() {
        QFETCH(QByteArray, output);
        QVERIFY(!DecodeHelpInfo(output));
    }

    void malformedObject_isRefusedWhole_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("no object") << kMagic + kEnd;
        QTest::newRow("two objects") << kMagic + Record('O', "a") + Record('O', "b") + kEnd;
        QTest::newRow("no end") << kMagic + Record('O', "a");
        // A description has T and D records but no O record, so the object decoder refuses it.
        QTest::newRow("a description") << Info({});
        QTest::newRow("object too large") << kMagic + Record('O', QByteArray(helpstream::MaxObject + 1, 'a')) + kEnd;
    }
    void malformedObject_isRefusedWhole() {
        QFETCH(QByteArray, output);
        QVERIFY(!DecodeHelpObject(output));
    }

    void firstMappingOfAnIdCounts() {
        // Two M records map id 5. The decoder keeps the first one and ignores the later one.
        const QByteArray out = Info(Record('M', Le32(5) + "/first.htm") + Record('M', Le32(5) + "/second.htm"));
        QCOMPARE(DecodeHelpInfo(out)->contexts.value(5), QString("/first.htm"));
    }
};

RB_CORE_TEST_MAIN(TestHelpStream)
#include "test_help_stream.moc"
