/*
 * Turns Qt key events into virtual-key codes and shift states. Letters, digits and function keys
 * are mapped by range; named keys go through the switch. The keypad modifier picks the numpad
 * codes.
 */
#include "vcl/keys.h"

#include <QKeyEvent>

namespace vcl {

WORD VirtualKey(const QKeyEvent* e) {
    const int k = e->key();
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    // "7" on the keypad gives VK_NUMPAD0+7; elsewhere it gives the character code of '7'.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return WORD((keypad ? int(VK_NUMPAD0) : int('0')) + (k - Qt::Key_0));
    // Qt's letter codes run A to Z in a row, so every letter maps to its upper-case code whatever
    // the shift state.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return WORD('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return WORD(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab:
        // Shift+Tab arrives as Backtab; it still gives VK_TAB, with the shift reported by
        // ShiftState.
        case Qt::Key_Backtab: return VK_TAB;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        case Qt::Key_Period: return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
        case Qt::Key_Minus: return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
        case Qt::Key_Plus: return keypad ? VK_ADD : VK_OEM_PLUS;
        // Asterisk and comma give one code whether or not they come from the keypad.
        case Qt::Key_Asterisk: return VK_MULTIPLY;
        case Qt::Key_Slash: return keypad ? VK_DIVIDE : VK_OEM_2;
        case Qt::Key_Comma: return VK_OEM_COMMA;
        // Any other key keeps only the low 16 bits of its Qt code.
        default: return WORD(k & 0xFFFF);
    }
}

// Reports only Shift, Alt and Ctrl; Meta and mouse buttons are left out.
TShiftState ShiftState(const QKeyEvent* e) {
    TShiftState s;
    const auto m = e->modifiers();
    if (m & Qt::ShiftModifier) s |= TShiftFlag::Shift;
    if (m & Qt::AltModifier) s |= TShiftFlag::Alt;
    if (m & Qt::ControlModifier) s |= TShiftFlag::Ctrl;
    return s;
}

}  // namespace vcl
