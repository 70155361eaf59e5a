// The help window's side of the help reader's output (core/help_stream.h):
// the input is what a reader, damaged or not, might have written.
// Properties:
// - nothing outside the bounds gets through: entry counts, text sizes and
//   nesting levels of a description, the size of an object;
// - what is taken writes back and reads again to the same values;
// - an output cut short (a reader that died half-way) is refused.
#include "fuzz_support.h"

#include "core/help_stream.h"

using namespace core;

namespace {

void CheckText(const QString& s) { FUZZ_CHECK(s.toUtf8().size() <= helpstream::MaxText, s.left(80)); }

void CheckEntries(const QVector<HelpEntry>& list) {
    FUZZ_CHECK(list.size() <= helpstream::MaxEntries);
    for (const HelpEntry& e : list) {
        FUZZ_CHECK(e.level >= 0 && e.level <= helpstream::MaxLevel, QString::number(e.level));
        CheckText(e.name);
        CheckText(e.local);
    }
}

void CheckCutShort(const QByteArray& output, bool info) {
    for (const qsizetype keep : {output.size() - 1, output.size() / 2}) {
        const QByteArray cut = output.left(keep);
        FUZZ_CHECK(info ? !DecodeHelpInfo(cut) : !DecodeHelpObject(cut), QString::number(keep));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray output = fuzz::Bytes(data, size);
    if (const auto info = DecodeHelpInfo(output)) {
        CheckText(info->title);
        CheckText(info->defaultTopic);
        CheckEntries(info->contents);
        CheckEntries(info->index);
        FUZZ_CHECK(info->contexts.size() <= helpstream::MaxEntries);
        for (const QString& topic : info->contexts) CheckText(topic);
        const auto again = DecodeHelpInfo(EncodeHelpInfo(*info));
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(again->title == info->title && again->defaultTopic == info->defaultTopic);
        FUZZ_CHECK(again->contents == info->contents && again->index == info->index);
        FUZZ_CHECK(again->contexts == info->contexts);
        CheckCutShort(output, true);
    }
    if (const auto object = DecodeHelpObject(output)) {
        FUZZ_CHECK(object->size() <= helpstream::MaxObject);
        FUZZ_CHECK(DecodeHelpObject(EncodeHelpObject(*object)) == object);
        CheckCutShort(output, false);
    }
    return 0;
}
