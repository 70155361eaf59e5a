#pragma once
// The frame's menu shortcuts inside its MDI children. With the class library
// a form's menu shortcut comes before the focused control's own keys: Ctrl+Z
// in an edit box of a child runs the frame's Undo item, not the box's own
// undo. Qt lets the focused line edit take Ctrl+Z, Ctrl+X, Ctrl+C and Ctrl+V
// first; this router gives them back to the menu while the focus is inside a
// child window of the frame. An item that cannot run (it, or a menu above
// it, is disabled) does not take its key: the key goes on to the focused
// control, which handles it as it handles any key (a line edit copies, cuts,
// pastes or takes back its own text), as a disabled action's shortcut does
// in Qt. Controls on the frame itself (the tool bar's address box) and
// separate windows (dialogs, pop-ups) keep their own keys.

namespace vcl {

class TForm;

// Installs the router for an MDI frame; it lives as long as the frame.
void RouteChildShortcutsToMenu(TForm* frame);

}  // namespace vcl
