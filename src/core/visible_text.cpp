#include "core/visible_text.h"

namespace core {

bool IsHiddenInCaption(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) return true;
    switch (u) {
        case 0x061C:  // Arabic letter mark
        case 0x200E:  // left-to-right mark
        case 0x200F:  // right-to-left mark
        case 0x2028:  // line separator
        case 0x2029:  // paragraph separator
            return true;
        default: break;
    }
    return (u >= 0x202A && u <= 0x202E)     // embeddings, pop, overrides
           || (u >= 0x2066 && u <= 0x2069);  // isolates and their pop
}

QString WithVisibleControls(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (IsHiddenInCaption(c)) c = QChar::ReplacementCharacter;
    return out;
}

}  // namespace core
