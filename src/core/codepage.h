#pragma once
// Project files carry their texts in the edition's code page (Big5 for the
// Chinese edition, Windows-1252 for the English one), as the program always
// wrote them. Texts that do not fit that code page are stored as UTF-8 so that
// nothing typed is ever lost, which means a reader has to tell the two apart:
// bytes that form valid UTF-8 are UTF-8, anything else is the code page.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace core {

enum class TextEncoding { Utf8, CodePage };

// Whether the bytes are well-formed UTF-8 (a leading byte-order mark allowed).
bool isValidUtf8(const QByteArray& bytes);

// Decodes bytes of a project file: UTF-8 when valid, else the given code page
// (iconv name such as "BIG5" or "WINDOWS-1252"). Bytes the code page does not
// define come out as U+FFFD rather than stopping the read.
QString decodeText(const QByteArray& bytes, const QByteArray& codePage,
                   TextEncoding* used = nullptr);

// Encodes a text for a project file: the code page when every character fits
// and the bytes read back as the same text, otherwise UTF-8.
QByteArray encodeText(const QString& text, const QByteArray& codePage,
                      TextEncoding* used = nullptr);

// Strict conversion into the code page; false when any character has no
// mapping there (out stays untouched then).
bool toCodePage(const QString& text, const QByteArray& codePage, QByteArray& out);

// Splits a text into lines at "\r\n" or "\n" (a lone "\r" is kept as text).
// A final line end does not start another, empty line.
QStringList splitLines(const QString& text);

}  // namespace core
