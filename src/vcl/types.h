/*
 * Defines the root class, shift-state flags, virtual-key codes, colours, form enums, modal results
 * and message-box flags the layer's code compares against. Colours keep the 0x00BBGGRR layout, and
 * ToQColor turns them into QColor.
 */
#pragma once
// Basic types of the class library as the program's code uses them.

#include <QColor>
#include <QFlags>
#include <cstdint>

namespace vcl {

using WORD = std::uint16_t;

// The virtual destructor lets derived objects be deleted through a TObject pointer.
class TObject {
public:
    virtual ~TObject() = default;
};

// Each flag is its own bit, so TShiftState combines them with |.
enum class TShiftFlag { Shift = 1, Alt = 2, Ctrl = 4, Left = 8, Right = 16, Middle = 32 };
using TShiftState = QFlags<TShiftFlag>;

// Virtual-key codes, as the handlers compare them.
enum : WORD {
    VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
    VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
    VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46,
    VK_NUMPAD0 = 96, VK_MULTIPLY = 106, VK_ADD = 107, VK_SUBTRACT = 109, VK_DECIMAL = 110,
    VK_DIVIDE = 111, VK_F1 = 112, VK_F12 = 123, VK_OEM_PLUS = 187, VK_OEM_COMMA = 188,
    VK_OEM_MINUS = 189, VK_OEM_PERIOD = 190, VK_OEM_2 = 191
};

// Colours as 0x00BBGGRR like the class library, plus the system colours the
// forms use (resolved to the palette when applied).
using TColor = std::int32_t;
// Red fills the low byte and blue the third: RGB(0, 0, 128) is 0x00800000.
constexpr TColor RGB(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
// clNone and clDefault lie above 0x00FFFFFF, so no RGB triple equals either of them.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
// System colours set the top byte to 0xFF with a small number in the low bits. As int32 they are
// negative, so they never equal an RGB value.
constexpr TColor clBtnFace = TColor(0xFF000000 | 15);
constexpr TColor clWindow = TColor(0xFF000000 | 5);
constexpr TColor clWindowText = TColor(0xFF000000 | 8);
constexpr TColor clInfoBk = TColor(0xFF000000 | 24);
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clSkyBlue = RGB(166, 202, 240);
constexpr TColor clCream = RGB(255, 251, 240);
QColor ToQColor(TColor c);

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Modal results and message-box answers.
enum : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
             mrYes = 6, mrNo = 7 };
// These answers share their values with mrOk..mrNo, so a message-box answer can be compared with a
// modal result.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// Message-box flags.
enum : unsigned {
    // The low nibble picks the buttons (MB_TYPEMASK), the next nibble the icon (MB_ICONMASK), and
    // the third the default button. ICONHAND, ICONERROR and ICONSTOP are one value, as are the
    // warning pair and the information pair.
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5, MB_TYPEMASK = 0xF,
    MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40,
    MB_ICONINFORMATION = 0x40, MB_ICONMASK = 0xF0,
    MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200
};

}  // namespace vcl
