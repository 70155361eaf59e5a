#pragma once
// Pictures of the frame's tool buttons, drawn at run time so the program
// ships no image files for them.

#include <QIcon>
#include <QString>

namespace frame {

// The glyph of the tool button named name ("sbtn_new", ...).
QIcon ToolGlyph(const QString& name);

}  // namespace frame
