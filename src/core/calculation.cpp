#include "core/calculation.h"

#include "core/calc_error.h"
#include "core/convert.h"
#include "core/los.h"
#include "core/number_format.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace core {

namespace {

int legCount(const AnalysisSheet& sheet) {
    const int n = StrToInt(sheet.icnum);
    // The grid has cells for MaxLegs legs only; a larger count (from a
    // damaged project file) would read past it.
    if (n > MaxLegs) throw ERangeError();
    return n;
}

// A quotient that has no value (a zero divisor, an overflow) is written as
// an empty text, as the ratio and LOS cells are before any calculation.
bool defined(float x) { return std::isfinite(x); }

// Reads the 15-minute flows of one analysis with the leg indices taken
// modulo the leg count: F(x, e) enters at leg e and leaves at leg x on the
// mixed or fast lanes, S(x, e) on the slow lane.
class FlowGrid {
public:
    FlowGrid(const AnalysisSheet& sheet, int n) : sheet_(sheet), n_(n) {}
    int F(int x, int e) const { return StrToInt(sheet_.flowq[2 * leg(x)][leg(e)]); }
    int S(int x, int e) const { return StrToInt(sheet_.flowq[2 * leg(x) + 1][leg(e)]); }
    int leg(int l) const { return ((l % n_) + n_) % n_; }

private:
    const AnalysisSheet& sheet_;
    int n_;
};

}  // namespace

int FifteenMinuteFlow(double hourlyFlow, double phf) {
    if (phf == 0) {
        if (hourlyFlow == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    const float v = static_cast<float>(hourlyFlow / phf);
    if (!std::isfinite(v) || std::fabs(v) >= float(INT_MAX)) throw EInvalidOp();
    // Half up: 562.5 becomes 563.
    const float t = std::trunc(v);
    const double q = (t + 0.5 > v) ? std::floor(v) : std::ceil(v);
    return static_cast<int>(q);
}

void CalculateFlows(AnalysisSheet& sheet) {
    const int n = legCount(sheet);
    for (int R = 0; R < 2 * n; ++R) {
        for (int e = 0; e < n; ++e) {
            const double flow = StrToFloat(sheet.flow[R][e]);
            const double phf = StrToFloat(sheet.phf[e]);
            sheet.flowq[R][e] = FormatInt(FifteenMinuteFlow(flow, phf));
        }
    }
    // Without a median the layout hides the slow rows, and the totals leave
    // them out although their 15-minute texts are still written.
    for (int e = 0; e < n; ++e) {
        long long Q = 0;
        for (int R = 0; R < 2 * n; ++R) {
            if (sheet.flowqVisible[R][e]) Q += StrToInt(sheet.flowq[R][e]);
        }
        sheet.legq[e] = FormatInt(Q);
    }
}

void CalculateSections(AnalysisSheet& sheet, const FactorTables& tables, float areaFactor) {
    CalculateSections(sheet, tables, areaFactor, edition().id());
}

void CalculateSections(AnalysisSheet& sheet, const FactorTables& tables, float areaFactor,
                       EditionId ed) {
    const int n = legCount(sheet);
    const int m = sheet.median ? 1 : 0;
    const bool roundHalfUp = ed == EditionId::Roundabout;
    const FlowGrid g(sheet, n);
    auto& res = sheet.secres;

    // First pass: the non-weaving flows of every section.
    std::array<int, MaxLegs> vn1{}, vn2{};
    for (int i = 0; i < n; ++i) {
        int sum = 0;
        for (int l = 0; l <= n - 4; ++l) {
            for (int k = 0; k <= l; ++k) sum += g.F(i + k + 2, i + l + 2);
        }
        vn1[i] = sum;
        vn2[i] = StrToInt(sheet.flowq[2 * g.leg(i + 1) + m][i]);
        if (roundHalfUp) {
            res[2][i] = FormatFull(RoundHalfUp(vn1[i], 0));
            res[3][i] = FormatFull(RoundHalfUp(vn2[i], 0));
        } else {
            res[2][i] = FormatInt(vn1[i]);
            res[3][i] = FormatInt(vn2[i]);
        }
    }

    // Second pass: everything else, section by section.
    float SQ = 0, SCw = 0, SV = 0;
    for (int i = 0; i < n; ++i) {
        float Vwa = 0;
        for (int x = 0; x < n; ++x) {
            Vwa += g.F(x, i) + g.F(x, i - 1);
            if (m) Vwa += g.S(x, i - 1) + g.S(x, i);
        }
        if (m && n > 3) {
            // Slow-lane flows that enter and leave at one of the other legs.
            for (int k = i + 2; k <= i + n - 2; ++k) Vwa += g.S(k, k);
        }
        Vwa -= g.F(i + 1, i) + g.F(i + 1, i - 1) + g.F(i, i - 1);
        if (m) Vwa -= g.S(i + 1, i) + g.S(i + 1, i - 1) + g.S(i, i - 1);
        res[5][i] = roundHalfUp ? FormatFull(RoundHalfUp(Vwa, 0)) : FormatFull(Vwa);

        float Vwb = 0;
        for (int e = 0; e < n; ++e) {
            Vwb += g.F(i + 1, e);
            if (m) Vwb += g.S(i + 1, e);
        }
        Vwb -= m ? g.S(i + 1, i) : g.F(i + 1, i);
        res[6][i] = roundHalfUp ? FormatFull(RoundHalfUp(Vwb, 0)) : FormatFull(Vwb);

        const float V = float(vn1[i] + vn2[i]) + Vwa + Vwb;
        res[7][i] = FormatFull(V);

        // A section without any flow has no right-turning flow either: its
        // ratio is taken as 0, so its factor, capacity, V/C (0) and LOS are
        // still found and the roundabout totals stay complete.
        const float r = V != 0 ? float(vn2[i] + Vwb) / V : 0.0f;
        res[8][i] = FormatGeneral(r, 3);

        const float KVw2 = static_cast<float>(2.0 * std::min(Vwa, Vwb));
        res[11][i] = QStringLiteral("2.0");
        res[12][i] = FormatFull(KVw2);

        const float ped = static_cast<float>(StrToFloat(sheet.ped[i]));
        const float fR = LookupFr(tables, ped, r);
        res[9][i] = FormatGeneral(fR, 2);

        // The capacity uses the factor as shown (two digits), not as looked up.
        const double lanes = StrToFloat(sheet.lane[i]);
        const double fw = StrToFloat(sheet.fw[i]);
        const double fg = StrToFloat(sheet.fg[i]);
        const double fRShown = StrToFloat(res[9][i]);
        const float C = static_cast<float>(1900.0 * lanes * fw * fg * areaFactor * fRShown);
        res[10][i] = FormatGeneral(C, 4);

        const double cShown = StrToFloat(res[10][i]);
        const double kvw2Shown = StrToFloat(res[12][i]);
        const float Cw = static_cast<float>(cShown - kvw2Shown);
        res[13][i] = FormatGeneral(Cw, 4);

        // A weaving capacity shown as 0 leaves V/C and LOS empty.
        const double vShown = StrToFloat(res[7][i]);
        const double cwShown = StrToFloat(res[13][i]);
        const float vc = cwShown != 0 ? static_cast<float>(vShown / cwShown) : NAN;
        res[14][i] = defined(vc) ? FormatGeneral(vc, 3) : QString();
        res[15][i] = defined(vc) ? GradeLos(vc) : QString();

        SQ += static_cast<float>(StrToFloat(sheet.legq[i]));
        SCw += static_cast<float>(StrToFloat(res[13][i]));
        SV += static_cast<float>(StrToFloat(res[7][i]));
    }

    // The roundabout. Without any flow (SV 0) the capacity has no value and
    // all three texts are left empty; a capacity of 0 leaves V/C and LOS empty.
    const float capacity = SV != 0 ? static_cast<float>(double(SQ) * SCw / SV) : NAN;
    if (!defined(capacity)) {
        sheet.cap.clear();
        sheet.vc.clear();
        sheet.los.clear();
        return;
    }
    sheet.cap = FormatGeneral(capacity, 5);
    float T = 0;
    for (int e = 0; e < n; ++e) T += static_cast<float>(StrToFloat(sheet.legq[e]));
    const float ratio = capacity != 0 ? T / capacity : NAN;
    sheet.vc = defined(ratio) ? FormatGeneral(ratio, 2) : QString();
    sheet.los = defined(ratio) ? GradeLos(ratio) : QString();
}

}  // namespace core
