// The number and date conversions that read every number and date of a
// project file and of the input boxes, in both editions.
// Properties:
// - a text that converts gives a value whose own text converts back to it;
// - a number that converts is finite, a date that converts is valid.
#include "fuzz_support.h"

#include "core/convert.h"

#include <cmath>

using namespace core;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(fuzz::Bytes(data, size));
    for (EditionId id : {EditionId::Roundabout, EditionId::Velmore}) {
        fuzz::UseEdition(id);
        try {
            const int v = StrToInt(text);
            FUZZ_CHECK(StrToInt(QString::number(v)) == v, text);
        } catch (const EConvertError&) {
        }
        try {
            const double d = StrToFloat(text);
            FUZZ_CHECK(std::isfinite(d), text);
            FUZZ_CHECK(StrToFloat(QString::number(d, 'g', 17)) == d, text);
        } catch (const EConvertError&) {
        }
        try {
            const QDate d = StrToDate(text);
            FUZZ_CHECK(d.isValid(), text);
            FUZZ_CHECK(StrToDate(DateToStr(d)) == d, text + QStringLiteral(" -> ") + DateToStr(d));
        } catch (const EConvertError&) {
        }
    }
    return 0;
}
