// The comparison's case-file reader (roundabout only): a project file read in
// the roundabout order with the file's own leg count into a case slot, and
// the comparison report written with the case in all three columns and every
// display box ticked.
// Properties:
// - the report shows the file's texts as text (same markup as with every
//   special character taken out), the partial report of a leg count that is
//   no number included;
// - a file that reads whole, saved by the analysis window and read again,
//   gives the slot the same values.
#include "fuzz_support.h"

#include "compare/case_slot.h"
#include "compare/compare_report.h"
#include "core/convert.h"
#include "core/project_file.h"

#include <cmath>

using namespace core;
using compare::CaseSlot;

namespace {

CaseSlot NeutralSlot(const CaseSlot& s) {
    CaseSlot n = s;
    n.LegCountText = fuzz::Neutral(n.LegCountText);
    n.AreaFactorText = fuzz::Neutral(n.AreaFactorText);
    auto rows = [](auto& table) {
        for (auto& row : table)
            for (QString& c : row) c = fuzz::Neutral(c);
    };
    rows(n.SectionTable);
    rows(n.SectionLabels);
    rows(n.LegTable);
    rows(n.SectionResults);
    for (QString& c : n.LegTotals) c = fuzz::Neutral(c);
    for (QString& c : n.RoundaboutResults) c = fuzz::Neutral(c);
    return n;
}

QString Report(const CaseSlot& slot, bool& stopped) {
    compare::CaseSlots cases{slot, slot, slot};
    compare::DisplayTicks ticks;
    ticks.fill(true);
    QString partial;
    stopped = false;
    try {
        return compare::CompareReportHtml(cases, {true, true, true}, ticks, ReportLogos{}, &partial);
    } catch (const EConvertError&) {
        stopped = true;
        return partial;
    }
}

void CheckSameSlot(const CaseSlot& a, const CaseSlot& b) {
    auto same = [](const QString& x, const QString& y) {
        FUZZ_CHECK(fuzz::StoredValue(x) == fuzz::StoredValue(y), QStringLiteral("[%1] came back as [%2]").arg(x, y));
    };
    auto rows = [&](const auto& ta, const auto& tb) {
        for (size_t r = 0; r < ta.size(); ++r)
            for (size_t c = 0; c < ta[r].size(); ++c) same(ta[r][c], tb[r][c]);
    };
    FUZZ_CHECK(std::ceil(StrToFloat(a.LegCountText)) == StrToFloat(b.LegCountText));
    same(a.AreaFactorText, b.AreaFactorText);
    rows(a.SectionTable, b.SectionTable);
    rows(a.SectionLabels, b.SectionLabels);
    rows(a.LegTable, b.LegTable);
    rows(a.SectionResults, b.SectionResults);
    for (size_t c = 0; c < a.LegTotals.size(); ++c) same(a.LegTotals[c], b.LegTotals[c]);
    // An empty result is stored as "???", which the comparison shows as read.
    for (size_t c = 0; c < a.RoundaboutResults.size(); ++c)
        FUZZ_CHECK(shownText(fuzz::StoredValue(a.RoundaboutResults[c])) == shownText(b.RoundaboutResults[c]));
    // Codes other than 0 and 1 show as nothing; the analysis window keeps
    // its own then, so only the codes a report shows must come back.
    if (a.MedianFlag == 0 || a.MedianFlag == 1) FUZZ_CHECK(a.MedianFlag == b.MedianFlag);
    if (a.AreaType == 0 || a.AreaType == 1) FUZZ_CHECK(a.AreaType == b.AreaType);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::UseEdition(EditionId::Roundabout);
    const QString path = fuzz::ScratchPath("case.ROF");
    fuzz::WriteScratch(path, fuzz::Bytes(data, size));
    ProjectValues v;
    if (!ReadProjectValues(path, v, EditionId::Roundabout, 0)) {
        FUZZ_CHECK(size > 64 * 1024, QStringLiteral("a small file that cannot be opened"));
        return 0;
    }
    FUZZ_CHECK(v.legs >= 0 && v.legs <= MaxLegs);

    CaseSlot slot;
    bool stopped = false;
    try {
        compare::FillCaseSlot(v, slot);
    } catch (const EConvertError&) {
        stopped = true;
    }
    (void)compare::CaseReadingProblems(v);

    bool reportStopped = false, neutralStopped = false;
    const QString report = Report(slot, reportStopped);
    const QString neutral = Report(NeutralSlot(slot), neutralStopped);
    FUZZ_CHECK(reportStopped == neutralStopped);
    fuzz::CheckSameMarkup(report, neutral);

    // Only the analysis window saves, with 3 to 7 legs.
    if (stopped || !v.complete() || v.legs < MinLegs) return 0;
    AnalysisSheet sheet = fuzz::NewWindowSheet();
    FillSheet(v, sheet);
    const QString again = fuzz::ScratchPath("case-again.ROF");
    const SaveResult saved = WriteProjectFile(sheet, again);
    FUZZ_CHECK(saved.ok, saved.message);
    ProjectValues v2;
    FUZZ_CHECK(ReadProjectValues(again, v2, EditionId::Roundabout, 0));
    FUZZ_CHECK(v2.complete());
    CaseSlot slot2;
    compare::FillCaseSlot(v2, slot2);
    CheckSameSlot(slot, slot2);
    return 0;
}
