#pragma once
// The checks that run when Enter is pressed in (or the focus leaves) one of
// the grid's seven kinds of input cell, and in the leg-count box. They only
// decide; the analysis window shows the boxes, writes the cells and the
// factor labels and asks the PHF question.

#include <QString>

namespace core {


enum class InputKind { Lanes, LaneWidth, Grade, Phf, Pedestrians, Flow, SlowFlow };
constexpr int InputKindCount = 7;

// Which characters a kind takes.
enum class CharRule {
    Digits,         // decimal digits only
    Decimal,        // digits and at most one "."
    SignedDecimal,  // "-" or a digit first, then as Decimal
};

// Which factor label of the section follows the cell.
enum class FactorLabel { None, Fw, Fg };

struct InputKindInfo {
    InputKind kind;
    const char* textStem;  // key stem of its texts: "checks.<stem>.empty" ...
    int maxLength;
    CharRule chars;
    double low, high;      // accepted range, both ends included
    const char* resetText; // what a rejected cell becomes
    int changeFlag;        // entry of ChangeFlags that a key press sets
    int helpContext;       // topic that F1 opens
    FactorLabel factor;
    int factorDigits;      // significant digits of the factor label
};

const InputKindInfo& kindInfo(InputKind kind);

// Help topic of the geometry box, the project data and most cells.
constexpr int GeneralHelpContext = 10011;
// A PHF that passes the range test but lies below this asks first.
constexpr double RecommendedPhfLow = 0.75;
// What a factor label shows after an empty or out-of-range cell was reset.
inline QString resetFactorText() { return QStringLiteral("1"); }

// The number in a cell that passed the character test: optional sign,
// digits, optional "." and digits, "." always the decimal point. A text of
// only "." or "-." is 0. Anything else, "-" alone included, raises
// EConvertError with the class library's invalid-number message.
double cellNumber(const QString& text);

struct CheckResult {
    enum Rejection { None, Empty, BadCharacter, SecondPoint, OutOfRange, NotANumber };
    Rejection rejection = None;
    // Key of the warning's text; empty when no box is shown (accepted,
    // the beep-only second point, a failed conversion).
    QString warningKey;
    // Only the warning beep, no box.
    bool beepOnly = false;
    // The cell's text afterwards (the text itself, or the reset text).
    QString text;
    // Empty and out of range put "1" into the factor label and end there.
    bool resetFactor = false;
    // The accepted path runs on `value`: the factor label from the lookup,
    // the PHF question, the calculation prompt. After a bad character or a
    // second point it runs on the reset text.
    bool accepted = false;
    double value = 0;
    // PHF below the recommended range: ask; any answer but Yes resets.
    bool askPhf = false;
    // NotANumber: the conversion's message, for the application's handler.
    QString errorMessage;
};

// The Enter path of a grid cell of that kind holding `text`.
CheckResult checkInput(InputKind kind, const QString& text);

// What the factor label of the cell's section shows for an accepted value:
// the factor the table lookup gave for it, with 3 significant digits for the
// lane width and 4 for the grade, as it comes (an out-of-table -1 or 2
// included). Empty for a kind without a factor label.
QString factorLabelText(InputKind kind, float factor);

// The leg-count box.
constexpr int MinLegCount = 3;
constexpr int DefaultLegCount = 4;
constexpr int MaxLegCount = 7;

struct LegCountCheck {
    bool accepted = false;
    int legCount = DefaultLegCount;  // accepted value, or the reset 4
    QString warningKey;              // empty: no box
    bool beepOnly = false;           // a non-digit: beep, no box
};

LegCountCheck checkLegCount(const QString& text);

// The area factor fp for an entry of the area-type list: the central
// business district (entry 0) 0.9, any other entry 1.0.
float areaFactorFor(int itemIndex);
// The area factor as edt_fp shows it: "0.9" or "1".
QString areaFactorText(float areaFactor);

}  // namespace core
