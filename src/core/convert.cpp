/*
 * Converts cell and field texts to whole numbers, decimal numbers and dates, and dates back to
 * text in the edition's short date format. Every text that does not convert raises EConvertError
 * carrying the text as it was given, not trimmed.
 */
#include "core/convert.h"

#include "core/edition.h"

#include <QRegularExpression>
#include <cmath>

namespace core {

int StrToInt(const QString& s) {
    static const QRegularExpression dec(QStringLiteral("^[+-]?[0-9]+$"));
    static const QRegularExpression hex(QStringLiteral("^[+-]?(\\$|0[xX])[0-9A-Fa-f]+$"));
    bool ok = false;
    qlonglong v = 0;
    // Plain decimal text is tried first; hex text may carry a sign before its "$" or "0x" prefix.
    // For example, "-$1F" drops "-", then "$", reads 1F as 31 and gives -31.
    if (dec.match(s).hasMatch()) {
        v = s.toLongLong(&ok, 10);
    } else if (hex.match(s).hasMatch()) {
        QString t = s;
        bool neg = t.startsWith('-');
        if (t.startsWith('-') || t.startsWith('+')) t.remove(0, 1);
        t.remove(0, t.startsWith('$') ? 1 : 2);
        v = t.toLongLong(&ok, 16);
        if (neg) v = -v;
    }
    // A text matching neither pattern leaves ok false. The range test runs on the 64-bit value, so
    // "2147483648" parses but is still refused.
    if (!ok || v > 2147483647LL || v < -2147483648LL)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return static_cast<int>(v);
}

double StrToFloat(const QString& s) {
    static const QRegularExpression num(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString t = s.trimmed();
    bool ok = false;
    double v = 0;
    if (num.match(t).hasMatch()) v = t.toDouble(&ok);
    // The finiteness test also refuses a text that parses but does not give a finite double.
    if (!ok || !std::isfinite(v))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
    return v;
}

QDate StrToDate(const QString& s) {
    const QString t = s.trimmed();
    // The first form that yields a valid date wins, so "1/2/2024" fails "yyyy/M/d" and is read by
    // "M/d/yyyy" as January 2.
    const QString forms[] = {edition().shortDateFormat(), QStringLiteral("yyyy/M/d"),
                             QStringLiteral("M/d/yyyy"), QStringLiteral("yyyy-MM-dd")};
    for (const QString& f : forms) {
        QDate d = QDate::fromString(t, f);
        if (d.isValid()) return d;
    }
    throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(s));
}

QString DateToStr(const QDate& d) { return d.toString(edition().shortDateFormat()); }

}  // namespace core
