#pragma once
// The number formats in which every result, report and project file writes
// numbers. Values are formatted from their exact binary value: a
// single-precision number is promoted to double (exactly) before formatting,
// so 0.7f with 15 digits shows as 0.699999988079071, never as 0.7.

#include <QString>

namespace core {

// The value with `digits` significant digits, like printf's "%.*g" with "."
// as the point whatever the locale: round to nearest (exact binary ties go
// to even, as printf does), fixed notation unless the decimal exponent is
// below -4 or at least `digits`, trailing zeros and then a trailing point
// removed, exponent with a sign and at least two digits.
// One deliberate difference: a negative zero is written "0", never "-0".
// Infinities and NaN, which the calculation never writes, give "inf"/"nan".
QString FormatGeneral(double value, int digits);

// The general format with 15 significant digits.
QString FormatFull(double value);

// A decimal integer without leading zeros.
QString FormatInt(long long value);

// floor(x * 10^d + 0.5) / 10^d in double precision.
double RoundHalfUp(double x, int d);

}  // namespace core
