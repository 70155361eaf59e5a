#pragma once
// Texts from data (a path from the history file, a project's path) shown as
// a caption. A control character there breaks or hides the caption, and a
// direction override turns what follows it around: "rtl<U+202E>gnp.ROF"
// would read "rtlFOR.png". Such characters are shown as U+FFFD instead; the
// text itself, the path that is opened, stays as it is.

#include <QString>

namespace core {

// Whether c would not show as itself in a caption: C0 and C1 controls, DEL,
// line and paragraph separators, and the marks, embeddings, overrides and
// isolates that change the direction of the text around them.
bool IsHiddenInCaption(QChar c);

// text with every such character replaced by U+FFFD.
QString WithVisibleControls(const QString& text);

}  // namespace core
