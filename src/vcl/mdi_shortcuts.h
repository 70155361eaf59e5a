#pragma once
// The frame's menu shortcuts inside its MDI children. With the class library
// a form's menu shortcut comes before the focused control's own keys: Ctrl+Z
// in an edit box of a child runs the frame's Undo item, not the box's own
// undo, and a disabled item swallows its key. Qt lets the focused line edit
// take Ctrl+Z, Ctrl+X, Ctrl+C and Ctrl+V first; this router gives them back
// to the menu while the focus is inside a child window of the frame.
// Controls on the frame itself (the tool bar's address box) and separate
// windows (dialogs, pop-ups) keep their own keys.

namespace vcl {

class TForm;

// Installs the router for an MDI frame; it lives as long as the frame.
void RouteChildShortcutsToMenu(TForm* frame);

}  // namespace vcl
