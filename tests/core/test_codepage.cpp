/*
 * Tests the text-encoding helpers: a strict UTF-8 validity check, decoding bytes with valid UTF-8
 * taking precedence over a named code page, encoding in that code page only when every character
 * fits, and splitting text into lines. Each check is data-driven: a _data slot fills a table of
 * rows, and the matching slot fetches one row at a time and compares. decodeText also reports,
 * through an out parameter, which encoding it chose, and that choice is checked alongside the
 * text.
 */
#include "core/codepage.h"
#include "support/testenv.h"

using namespace core;

class TestCodepage : public QObject {
    Q_OBJECT
private slots:
    // The false rows cover the ways a byte sequence can break strict UTF-8: a sequence cut off at
    // the end, overlong forms, encoded surrogates, code points beyond the Unicode maximum, and a
    // continuation byte with no lead byte. Text in a double-byte or single-byte legacy code page
    // must be rejected too.
    void validUtf8_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascii") << QByteArray("abc 123\r\n") << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("chinese") << QString("圓環").toUtf8() << true;
        QTest::newRow("emoji") << QString("😀").toUtf8() << true;
        // A leading byte order mark counts as part of valid UTF-8 and does not cause a rejection.
        QTest::newRow("bom") << QByteArray("\xEF\xBB\xBFx") << true;
        QTest::newRow("big5 yuan huan") << QByteArray("\xB6\xEA\xC0\xF4") << false;
        QTest::newRow("cp1252 e acute") << QByteArray("Caf\xE9") << false;
        QTest::newRow("cut off at the end") << QByteArray("\xE5\x9C") << false;
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("lone continuation") << QByteArray("a\x80") << false;
    }
    void validUtf8() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(isValidUtf8(bytes), valid);
    }

    // The asUtf8 column says whether decodeText should have read the bytes as UTF-8 rather than in
    // the named code page.
    void decodesTheCodePage_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asUtf8");
        // 圓 B6EA, 環 C0F4 in Big5.
        QTest::newRow("big5") << QByteArray("\xB6\xEA\xC0\xF4 1") << QByteArray("BIG5") << "圓環 1" << false;
        // The euro sign exists only in the Windows form of Big5 (A3E1).
        QTest::newRow("cp950 euro") << QByteArray("\xA3\xE1") << QByteArray("BIG5") << "€" << false;
        QTest::newRow("cp1252") << QByteArray("Caf\xE9 \x80") << QByteArray("WINDOWS-1252") << "Café €" << false;
        // Bytes that are valid UTF-8 are read as UTF-8 even when a single-byte code page is named,
        // so the same text comes back either way.
        QTest::newRow("utf8 wins") << QString("Café").toUtf8() << QByteArray("WINDOWS-1252") << "Café" << true;
        // The byte order mark selects UTF-8 and is stripped from the result.
        QTest::newRow("bom dropped") << QByteArray("\xEF\xBB\xBFok") << QByteArray("BIG5") << "ok" << true;
        // 0x81 has no character in Windows-1252: it shows as a replacement.
        QTest::newRow("undefined byte") << QByteArray("a\x81\xE9") << QByteArray("WINDOWS-1252")
                                        << QString("a\uFFFDé") << false;
        // A double-byte lead byte with nothing after it decodes to one replacement character
        // instead of being dropped.
        QTest::newRow("big5 cut off") << QByteArray("x\xB6") << QByteArray("BIG5") << QString("x\uFFFD") << false;
    }
    void decodesTheCodePage() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, codePage);
        QFETCH(QString, text);
        QFETCH(bool, asUtf8);
        // used starts unset, so decodeText has to write it on every row for the comparison below
        // to mean anything.
        TextEncoding used;
        QCOMPARE(decodeText(bytes, codePage, &used), text);
        QCOMPARE(used == TextEncoding::Utf8, asUtf8);
    }

    // When any character has no form in the code page, the whole text is written as UTF-8 instead,
    // as the hangul and chinese rows show; a text is never split between the two encodings.
    void encodesInTheCodePageWhenEverythingFits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("big5") << "圓環 1" << QByteArray("BIG5") << QByteArray("\xB6\xEA\xC0\xF4 1");
        QTest::newRow("cp1252") << "Café €" << QByteArray("WINDOWS-1252") << QByteArray("Caf\xE9 \x80");
        QTest::newRow("hangul in big5") << "圓 한" << QByteArray("BIG5") << QString("圓 한").toUtf8();
        QTest::newRow("chinese in cp1252") << "Café 圓" << QByteArray("WINDOWS-1252") << QString("Café 圓").toUtf8();
        // This text fits Windows-1252, yet UTF-8 is expected: its Windows-1252 bytes would
        // themselves form valid UTF-8, which decodeText would prefer and read back as different
        // text.
        QTest::newRow("cp1252 bytes forming utf8") << "Ã©" << QByteArray("WINDOWS-1252") << QString("Ã©").toUtf8();
        QTest::newRow("ascii") << "abc" << QByteArray("BIG5") << QByteArray("abc");
    }
    void encodesInTheCodePageWhenEverythingFits() {
        QFETCH(QString, text);
        QFETCH(QByteArray, codePage);
        QFETCH(QByteArray, bytes);
        // Each row is also decoded back with the same code page, so encodeText's choice must
        // always round-trip through decodeText.
        const QByteArray got = encodeText(text, codePage);
        QCOMPARE(got, bytes);
        QCOMPARE(decodeText(got, codePage), text);
    }

    // splitLines ends a line at LF or at CR LF but keeps a lone CR as text; a final line end adds
    // no extra empty line, and empty text gives no lines.
    void splitsAtEitherLineEnd_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("lf") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("mixed, no final end") << "a\r\n\nb" << QStringList{"a", "", "b"};
        QTest::newRow("empty lines kept") << "\n\n" << QStringList{"", ""};
        QTest::newRow("lone cr is text") << "a\rb\n" << QStringList{"a\rb"};
        QTest::newRow("nothing") << "" << QStringList{};
    }
    void splitsAtEitherLineEnd() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(splitLines(text), lines);
    }
};

RB_CORE_TEST_MAIN(TestCodepage)
#include "test_codepage.moc"
