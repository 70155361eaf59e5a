#pragma once
// CaseSlot: one of the comparison window's three case columns, with the
// values read from its project file. Every value stays the text the file
// held ("???" included); the comparison computes nothing from them but the
// largest leg count.

#include "core/analysis_sheet.h"
#include "core/project_file.h"

#include <QString>
#include <QStringList>
#include <array>

namespace vcl {
class TEdit;
class TButton;
}  // namespace vcl

namespace compare {

constexpr int CaseCount = 3;
// Columns of the per-section and per-leg fields: column i is weaving
// section i ("I" to "O") or leg i + 1.
constexpr int CaseColumns = core::MaxLegs;

// MedianFlag or AreaType when the file's value is no decimal integer (or the
// file ends before it): the report gives no cell for it, as for any code
// other than 0 and 1.
constexpr int UnknownCode = -1;

struct CaseSlot {
    // The slot's file box and browse button on the window (none in tests of
    // the report alone). A slot is chosen while its file box is not empty.
    vcl::TEdit* FileBox = nullptr;
    vcl::TButton* BrowseButton = nullptr;

    QString LegCountText;   // the leg count as written
    int MedianFlag = 0;     // 1: median separating fast and slow lanes
    int AreaType = 0;       // 0: central business district, 1: other area
    QString AreaFactorText; // fp
    core::CellRows<3> SectionTable;   // rows: lanes, average lane width, grade
    core::CellRows<3> SectionLabels;  // rows: section letter, fw, fg
    core::CellRows<2> LegTable;       // rows: PHF, pedestrian conflicts per hour
    core::CellRow LegTotals;          // entering 15-minute total Q per leg
    core::CellRows<core::ResultRows> SectionResults;  // rows 2, 3, 5..15 as lab_secres
    std::array<QString, 3> RoundaboutResults;         // capacity, V/C, LOS
};

// Puts the values of a project file (read in the roundabout order with the
// file's own leg count) into a slot. Only the columns below the leg count
// that was read are set; the others keep what they held. Values the file
// ends before come out empty. A leg count that is not a number sets the four
// header fields and then throws the conversion's EConvertError, the groups
// left as they were.
void FillCaseSlot(const core::ProjectValues& values, CaseSlot& slot);

// What kept a file from reading whole, one line each (empty when it read
// whole). A leg count that is not a number is not among them: that one stops
// the read with its conversion error.
QStringList CaseReadingProblems(const core::ProjectValues& values);

}  // namespace compare
