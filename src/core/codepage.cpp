#include "core/codepage.h"

#include <cerrno>
#include <iconv.h>

namespace core {

namespace {

// Windows writes Big5 through its code page 950, whose table is a superset of
// plain Big5 (the euro sign, the ETEN extensions); glibc knows it as CP950.
QByteArray iconvName(const QByteArray& codePage) {
    if (codePage.compare("BIG5", Qt::CaseInsensitive) == 0) {
        iconv_t probe = iconv_open("UTF-8", "CP950");
        if (probe != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(probe);
            return QByteArrayLiteral("CP950");
        }
    }
    return codePage;
}

class Iconv {
public:
    Iconv(const QByteArray& to, const QByteArray& from)
        : cd_(iconv_open(to.constData(), from.constData())) {}
    ~Iconv() {
        if (ok()) iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of in; on a byte sequence without mapping, either gives up
    // (strict) or writes the replacement and skips one input byte.
    bool convert(const QByteArray& in, QByteArray& out, bool strict,
                 const QByteArray& replacement = QByteArray()) {
        out.clear();
        if (!ok()) return false;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.constData());
        size_t srcLeft = static_cast<size_t>(in.size());
        QByteArray buf(4096, Qt::Uninitialized);
        while (true) {
            char* dst = buf.data();
            size_t dstLeft = static_cast<size_t>(buf.size());
            const size_t r = srcLeft ? iconv(cd_, &src, &srcLeft, &dst, &dstLeft)
                                     : iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
            out.append(buf.constData(), buf.size() - static_cast<int>(dstLeft));
            if (r != static_cast<size_t>(-1)) {
                if (!srcLeft) return true;
                continue;
            }
            if (errno == E2BIG) continue;
            if (strict) return false;
            // EILSEQ, or EINVAL for a sequence cut off at the end.
            out.append(replacement);
            ++src;
            --srcLeft;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
    }

private:
    iconv_t cd_;
};

}  // namespace

bool isValidUtf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        int more;
        unsigned int cp;
        if (c < 0x80) { ++i; continue; }
        if (c >= 0xC2 && c <= 0xDF) { more = 1; cp = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { more = 2; cp = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { more = 3; cp = c & 0x07; }
        else return false;
        for (int k = 1; k <= more; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
        if ((more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

bool toCodePage(const QString& text, const QByteArray& codePage, QByteArray& out) {
    Iconv cv(iconvName(codePage), QByteArrayLiteral("UTF-8"));
    QByteArray bytes;
    if (!cv.convert(text.toUtf8(), bytes, true)) return false;
    out = bytes;
    return true;
}

QString decodeText(const QByteArray& bytes, const QByteArray& codePage, TextEncoding* used) {
    if (isValidUtf8(bytes)) {
        if (used) *used = TextEncoding::Utf8;
        QString s = QString::fromUtf8(bytes);
        if (s.startsWith(QChar(0xFEFF))) s.remove(0, 1);
        return s;
    }
    if (used) *used = TextEncoding::CodePage;
    Iconv cv(QByteArrayLiteral("UTF-8"), iconvName(codePage));
    QByteArray utf8;
    if (!cv.ok()) return QString::fromLatin1(bytes);  // no such converter: keep every byte
    cv.convert(bytes, utf8, false, QByteArrayLiteral("\xEF\xBF\xBD"));
    return QString::fromUtf8(utf8);
}

QByteArray encodeText(const QString& text, const QByteArray& codePage, TextEncoding* used) {
    QByteArray cp;
    // A code-page text whose bytes happen to form valid UTF-8 (Windows-1252
    // "Ã©" is C3 A9) would be read back as UTF-8 and change; such a text is
    // stored as UTF-8, which reads back exactly.
    if (toCodePage(text, codePage, cp) && (!isValidUtf8(cp) || QString::fromUtf8(cp) == text)) {
        if (used) *used = TextEncoding::CodePage;
        return cp;
    }
    if (used) *used = TextEncoding::Utf8;
    return text.toUtf8();
}

QStringList splitLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return lines;
}

}  // namespace core
