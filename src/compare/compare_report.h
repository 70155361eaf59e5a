#pragma once
// The comparison report: the chosen inputs and results of up to three cases
// side by side in one HTML table, one column per chosen case and one block of
// rows per ticked display box. Every value is the slot's text as read, HTML-
// escaped; the report computes nothing but the largest leg count.

#include "compare/case_slot.h"
#include "core/report_html.h"

#include <QString>
#include <array>

namespace compare {

// The 26 display check boxes, in the order of the report's blocks (the
// boxes on the window read column by column, each from top to bottom).
enum DisplayBox {
    box_icnum, box_median, box_position, box_fp, box_lannum, box_lanwidth, box_grad, box_fw, box_fg,
    box_phf, box_pconflict, box_tflow, box_Vn, box_Vw, box_V, box_r, box_fR, box_C,
    box_K, box_KVw2, box_Cw, box_VC, box_LOS, box_tc, box_tvc, box_tLOS,
    DisplayBoxCount
};
using DisplayTicks = std::array<bool, DisplayBoxCount>;
using CaseSlots = std::array<CaseSlot, CaseCount>;
using ChosenCases = std::array<bool, CaseCount>;

// The largest of the three leg counts, each text converted to a number and
// truncated toward zero, in the order given. A text that is not a number
// (the empty text included) throws EConvertError.
int MaxLegCount(const QString& legs1, const QString& legs2, const QString& legs3);

// The report text. The first per-index block gives every slot that is not
// chosen the leg count "0" (it keeps it until a file is read into it). A
// chosen slot whose leg count is not a number throws EConvertError at the
// first per-index block; *partial (when given) then holds the lines written
// before it. Rows run to the largest leg count, at most seven: the cases
// hold no more columns and there are no more section letters.
QString CompareReportHtml(CaseSlots& cases, const ChosenCases& chosen, const DisplayTicks& ticks,
                          const core::ReportLogos& logos, QString* partial = nullptr);

// Writes the report into fileName (UTF-8, earlier content replaced). False
// when the file cannot be written. On a leg count that is not a number the
// file keeps the lines before the failing block and the EConvertError goes
// on to the caller.
bool WriteCompareReport(const QString& fileName, CaseSlots& cases, const ChosenCases& chosen,
                        const DisplayTicks& ticks, const core::ReportLogos& logos);

}  // namespace compare
