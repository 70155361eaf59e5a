#pragma once
// The capacity and level-of-service calculation on the texts of one analysis.
// The window runs CalculateFlows, shows the 15-minute page, then runs
// CalculateSections. Every number is read from its cell text when it is used
// and every result is written as text, in the order the window has always
// shown them; a later step reads some results back from their rounded texts.
//
// A cell text that is not a number raises EConvertError (core/convert.h)
// from that cell; what was written before stays in the sheet. A PHF of 0 (or
// a 15-minute flow beyond the integer range) raises EMathError and a leg
// count beyond the grid ERangeError (core/calc_error.h), in the same way.

#include "core/analysis_sheet.h"
#include "core/edition.h"
#include "core/factor_tables.h"

namespace core {

// The peak 15-minute flow of one hourly flow: flow / PHF in single precision,
// rounded half up to a whole number.
int FifteenMinuteFlow(double hourlyFlow, double phf);

// 15-minute flows (`flowq`) of rows 0..2n-1 and legs 0..n-1, and the entering
// totals (`legq`), which add the visible 15-minute cells only.
void CalculateFlows(AnalysisSheet& sheet);

// Weaving-section results (`secres` rows 2, 3 and 5 to 15 of sections
// 0..n-1) and the roundabout's capacity, V/C ratio and LOS (`cap`, `vc`,
// `los`). `areaFactor` is the window's fp, not the text of `fp`. The edition
// chooses how the flows are rounded before they are written; both ways give
// the same texts.
void CalculateSections(AnalysisSheet& sheet, const FactorTables& tables, float areaFactor,
                       EditionId edition);
void CalculateSections(AnalysisSheet& sheet, const FactorTables& tables, float areaFactor);

}  // namespace core
