#include "core/los.h"

namespace core {

QString GradeLos(float x) {
    const double v = x;  // exact promotion; the limits below are doubles
    if (v >= 0 && v < 0.6) return QStringLiteral("A");
    if (v >= 0.6 && v < 0.7) return QStringLiteral("B");
    if (v >= 0.7 && v < 0.8) return QStringLiteral("C");
    if (v >= 0.8 && v < 0.9) return QStringLiteral("D");
    if (v >= 0.9 && v < 1.0) return QStringLiteral("E");
    if (v >= 1.0) return QStringLiteral("F");
    return QString();  // negative or NaN
}

}  // namespace core
