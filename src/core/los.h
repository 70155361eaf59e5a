#pragma once
// Level of service from a V/C ratio.

#include <QString>

namespace core {

// "A" to "F", or "" for a negative ratio or one that is not a number. The
// single-precision ratio is compared exactly as stored with limits held in
// double precision, so 0.7f and 0.9f (just below 0.7 and 0.9) grade "B" and
// "D" although they show as 0.7 and 0.9.
QString GradeLos(float x);

}  // namespace core
