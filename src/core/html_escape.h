#pragma once
// Texts inserted into the HTML reports come from edit boxes, labels and file
// paths; they must show as typed and never act as mark-up.

#include <QString>

namespace core {

// Writes &, <, > and " as character references; every other character,
// Chinese characters included, is left as it is.
QString HtmlEscape(const QString& text);

}  // namespace core
