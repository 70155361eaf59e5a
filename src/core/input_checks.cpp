/*
 * Checks the text of grid cells and of the leg-count box against a per-kind table. checkInput runs
 * its stages in a fixed order: the empty test, the character test, the conversion through
 * cellNumber and the range test. The empty, bad-character, second-point and out-of-range outcomes
 * put the kind's reset text in place of the typed text. The result only tells the window what to
 * show and write. The factor-label helpers format numbers through FormatGeneral.
 */
#include "core/input_checks.h"

#include "core/convert.h"
#include "core/number_format.h"

namespace core {

namespace {

// Ranges are compared in double: every bound is typed with at most two
// decimals and a cell holds at most five characters, so a text equal to a
// bound converts to exactly the bound's double and passes.
const InputKindInfo kKinds[InputKindCount] = {
    {InputKind::Lanes, "lanes", 1, CharRule::Digits, 1, 6, "4", 0, 10011, FactorLabel::None, 0},
    {InputKind::LaneWidth, "width", 4, CharRule::Decimal, 2.40, 7.00, "3.65", 1, 10011, FactorLabel::Fw, 3},
    {InputKind::Grade, "grade", 5, CharRule::SignedDecimal, -6, 6, "0", 2, 10011, FactorLabel::Fg, 4},
    // Created as "0.90" but reset to "0.9", as the window always did.
    {InputKind::Phf, "phf", 4, CharRule::Decimal, 0.25, 1.00, "0.9", 3, 10071, FactorLabel::None, 0},
    {InputKind::Pedestrians, "ped", 4, CharRule::Digits, 0, 1700, "50", 4, 10011, FactorLabel::None, 0},
    {InputKind::Flow, "flow", 4, CharRule::Digits, 0, 1900, "300", 5, 10040, FactorLabel::None, 0},
    {InputKind::SlowFlow, "slowflow", 4, CharRule::Digits, 0, 6000, "100", 6, 10040, FactorLabel::None, 0},
};

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QString key(const InputKindInfo& k, const char* what) {
    return QStringLiteral("checks.%1.%2").arg(QLatin1String(k.textStem), QLatin1String(what));
}

// The outcome of testCharacters: BadFirst is only possible under SignedDecimal, SecondPoint only
// under the two decimal rules.
enum class CharVerdict { Pass, Bad, BadFirst, SecondPoint };

// Under Digits even a "." counts as Bad. Under the decimal rules "1.2.3" stops at index 3 with
// SecondPoint. maxLength is not looked at here.
CharVerdict testCharacters(CharRule rule, const QString& text) {
    bool point = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (rule == CharRule::Digits) {
            if (!isDigit(c)) return CharVerdict::Bad;
            continue;
        }
        if (rule == CharRule::SignedDecimal && i == 0) {
            // The sign is taken only here; a "." may not lead a grade.
            if (c != QLatin1Char('-') && !isDigit(c)) return CharVerdict::BadFirst;
            continue;
        }
        if (isDigit(c)) continue;
        if (c == QLatin1Char('.')) {
            if (point) return CharVerdict::SecondPoint;
            point = true;
            continue;
        }
        return CharVerdict::Bad;
    }
    return CharVerdict::Pass;
}

}  // namespace

// kKinds is indexed by the enum's value, so its rows must stay in InputKind order.
const InputKindInfo& kindInfo(InputKind kind) { return kKinds[static_cast<int>(kind)]; }

// A leading '+' is accepted here, although testCharacters never lets one through. Any character
// other than a digit or a first "." sets complete to false, which throws. A lone "-" has neither a
// digit nor a point and throws too.
double cellNumber(const QString& text) {
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    QString digits;
    bool point = false, any = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            digits += c;
            any = true;
        } else if (c == QLatin1Char('.') && !point) {
            digits += c;
            point = true;
        } else {
            any = false;
            point = false;
            break;
        }
    }
    const bool complete = i == text.size();
    if (!complete || (!any && !point))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    // "." and "-." have no digit at all and count as nothing, i.e. 0.
    const double v = any ? QStringView(digits).toDouble() : 0.0;
    return negative ? -v : v;
}

CheckResult checkInput(InputKind kind, const QString& text) {
    const InputKindInfo& k = kindInfo(kind);
    CheckResult r;
    r.text = text;

    // An empty cell skips the remaining stages: the window writes the reset text and puts "1" in
    // the factor label.
    if (text.isEmpty()) {
        r.rejection = CheckResult::Empty;
        r.warningKey = key(k, "empty");
        r.text = QString::fromLatin1(k.resetText);
        r.resetFactor = true;
        return r;
    }

    switch (testCharacters(k.chars, text)) {
        case CharVerdict::Pass: break;
        case CharVerdict::Bad:
            r.rejection = CheckResult::BadCharacter;
            r.warningKey = key(k, "badchar");
            break;
        case CharVerdict::BadFirst:
            r.rejection = CheckResult::BadCharacter;
            r.warningKey = key(k, "badfirstchar");
            break;
        case CharVerdict::SecondPoint:
            r.rejection = CheckResult::SecondPoint;
            // A second point only beeps and sets no warning key, yet the text is still replaced by
            // the reset text below.
            r.beepOnly = true;
            break;
    }
    // After a rejected character the reset text goes through the range test
    // like a typed one, so its factor and the prompt follow.
    if (r.rejection != CheckResult::None) r.text = QString::fromLatin1(k.resetText);

    double value = 0;
    try {
        // A table reset text always converts, so only typed text reaches the catch. For example, a
        // grade of "-" passes the character test, throws here, and is returned with the text
        // unchanged and no warning key.
        value = cellNumber(r.text);
    } catch (const EConvertError& e) {
        r.rejection = CheckResult::NotANumber;
        r.errorMessage = e.Message();
        return r;
    }

    // Lanes "7" exceeds 6 and becomes "4" with resetFactor set. A width of "2.4" equals the bound
    // 2.40 and passes.
    if (value < k.low || value > k.high) {
        r.rejection = CheckResult::OutOfRange;
        r.warningKey = key(k, "range");
        r.text = QString::fromLatin1(k.resetText);
        r.resetFactor = true;
        return r;
    }

    r.accepted = true;
    r.value = value;
    // A PHF of "0.5" is within 0.25..1.00 and is accepted, but it lies below 0.75, so the window
    // asks first.
    r.askPhf = kind == InputKind::Phf && value < RecommendedPhfLow;
    return r;
}

// Checks run in order: empty, non-digit (beep only), more than two characters, range. "07" passes
// as 7, and "007" fails on its length. A rejection leaves legCount at the default 4.
LegCountCheck checkLegCount(const QString& text) {
    LegCountCheck r;
    if (text.isEmpty()) {
        r.warningKey = QStringLiteral("checks.icnum.empty");
        return r;
    }
    for (QChar c : text) {
        if (!isDigit(c)) {
            r.beepOnly = true;
            return r;
        }
    }
    if (text.size() > 2) {
        r.warningKey = QStringLiteral("checks.icnum.range");
        return r;
    }
    const int n = text.toInt();
    if (n < MinLegCount || n > MaxLegCount) {
        r.warningKey = QStringLiteral("checks.icnum.range");
        return r;
    }
    r.accepted = true;
    r.legCount = n;
    return r;
}

QString factorLabelText(InputKind kind, float factor) {
    const InputKindInfo& k = kindInfo(kind);
    // A kind without a factor label gives an empty text whatever the factor.
    return k.factor == FactorLabel::None ? QString() : FormatGeneral(factor, k.factorDigits);
}

// Any index other than 0, a negative one included, gives 1.0.
float areaFactorFor(int itemIndex) { return itemIndex == 0 ? 0.9f : 1.0f; }

QString areaFactorText(float areaFactor) { return FormatGeneral(areaFactor, 2); }

}  // namespace core
