// Code-page decoding and encoding of project files, in both editions' code
// pages (Big5 through CP950, Windows-1252).
// Properties:
// - bytes are read as UTF-8 exactly when they are well-formed UTF-8;
// - what was read, saved again, reads back as the same text;
// - any text a person can type (the input taken as UTF-8) survives a save;
// - the lines of a text, each closed by a line end and split again, are the
//   same lines, none holding a line feed.
#include "fuzz_support.h"

#include "core/codepage.h"

using namespace core;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    for (const QByteArray& codePage : {QByteArrayLiteral("BIG5"), QByteArrayLiteral("WINDOWS-1252")}) {
        TextEncoding used = TextEncoding::CodePage;
        const QString text = decodeText(bytes, codePage, &used);
        FUZZ_CHECK((used == TextEncoding::Utf8) == isValidUtf8(bytes));

        const QByteArray saved = encodeText(text, codePage);
        FUZZ_CHECK(decodeText(saved, codePage) == text, QString::fromLatin1(codePage));

        const QString typed = QString::fromUtf8(bytes);
        FUZZ_CHECK(decodeText(encodeText(typed, codePage), codePage) == typed, QString::fromLatin1(codePage));

        QByteArray strict;
        if (toCodePage(typed, codePage, strict)) {
            QByteArray again;
            FUZZ_CHECK(toCodePage(typed, codePage, again) && again == strict);
        }

        const QStringList lines = splitLines(text);
        for (const QString& l : lines) FUZZ_CHECK(!l.contains(QLatin1Char('\n')));
        if (!lines.isEmpty())
            FUZZ_CHECK(splitLines(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")) == lines);
    }
    return 0;
}
