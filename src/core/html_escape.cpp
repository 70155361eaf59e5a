/*
 * Swaps the four mark-up characters for entity references one QChar at a time, so the text shows
 * literally in element content and in double-quoted attribute values.
 */
#include "core/html_escape.h"

namespace core {

QString HtmlEscape(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace core
