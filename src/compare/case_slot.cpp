#include "compare/case_slot.h"

#include "core/convert.h"
#include "core/edition.h"

namespace compare {

namespace {
// Rows of lab_secres that a project file stores.
constexpr int StoredResultRows[] = {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
}  // namespace

void FillCaseSlot(const core::ProjectValues& v, CaseSlot& s) {
    // A code the file does not hold as a decimal integer is shown as
    // nothing rather than as the "無" or "中心商業區" of a code 0.
    auto code = [&](int line, int value) {
        return v.has(line) && !v.badValueOn(line) ? value : UnknownCode;
    };
    s.LegCountText = v.icnum;
    s.MedianFlag = code(core::MedianLine, v.medianFlag);
    s.AreaType = code(core::AreaTypeLine, v.areaType);
    s.AreaFactorText = v.fp;
    if (const core::ProjectValues::BadValue* b = v.badValueOn(core::LegCountLine))
        throw core::EConvertError(b->message);
    // Without a leg count nothing after it has a place.
    if (!v.has(core::LegCountLine)) return;

    for (int c = 0; c < v.legs && c < CaseColumns; ++c) {
        s.SectionTable[0][c] = v.lane[c];
        s.SectionTable[1][c] = v.width[c];
        s.SectionTable[2][c] = v.grade[c];
        s.SectionLabels[0][c] = v.secname[c];
        s.SectionLabels[1][c] = v.fw[c];
        s.SectionLabels[2][c] = v.fg[c];
        s.LegTable[0][c] = v.phf[c];
        s.LegTable[1][c] = v.ped[c];
        s.LegTotals[c] = v.legq[c];
        for (int r : StoredResultRows) s.SectionResults[r][c] = v.secres[r][c];
    }
    s.RoundaboutResults = {v.cap, v.vc, v.los};
}

QStringList CaseReadingProblems(const core::ProjectValues& v) {
    QStringList out;
    if (v.legCountAbove7) out << core::tx("compare.problem.legCountAbove7").arg(v.icnum);
    if (v.legCountBelow3) out << core::tx("compare.problem.legCountBelow3").arg(v.icnum);
    for (const core::ProjectValues::BadValue& b : v.badValues) {
        if (b.line == core::MedianLine)
            out << core::tx("compare.problem.badValue").arg(b.line).arg(v.medianText);
        else if (b.line == core::AreaTypeLine)
            out << core::tx("compare.problem.badValue").arg(b.line).arg(v.areaTypeText);
    }
    if (v.endedEarly && !v.has(core::LegCountLine))
        out << core::tx("compare.problem.endedBeforeLegCount").arg(v.valuesRead);
    else if (v.endedEarly)
        out << core::tx("compare.problem.endedEarly").arg(v.valuesRead).arg(v.legs).arg(v.formatLines);
    return out;
}

}  // namespace compare
