#include "core/number_format.h"

#include <charconv>
#include <cmath>

namespace core {

QString FormatGeneral(double value, int digits) {
    if (value == 0.0) value = 0.0;  // drops the sign of a negative zero
    if (digits < 1) digits = 1;     // printf treats a precision of 0 as 1
    // std::to_chars with a precision behaves as printf in the "C" locale, so
    // the point stays "." even where the process runs in a comma locale.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    if (res.ec != std::errc()) return QString();
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

QString FormatFull(double value) { return FormatGeneral(value, 15); }

QString FormatInt(long long value) { return QString::number(value); }

double RoundHalfUp(double x, int d) {
    const double scale = std::pow(10.0, d);
    return std::floor(x * scale + 0.5) / scale;
}

}  // namespace core
