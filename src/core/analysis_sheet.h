#pragma once
// One analysis as the texts its window shows: every input and result cell of
// the grid, the geometry and the project data. The analysis window is the
// owner of these texts; it copies them into a sheet (and back) so that the
// calculation, the project file and the report can work without a window.

#include <QDate>
#include <QString>
#include <array>

namespace core {

constexpr int MaxLegs = 7;
constexpr int FlowRows = 2 * MaxLegs;   // row 2x: mixed/fast lanes to leg x, 2x+1: slow lane
constexpr int ResultRows = 16;          // rows of lab_secres

template <int Rows>
using CellRows = std::array<std::array<QString, MaxLegs>, Rows>;
using CellRow = std::array<QString, MaxLegs>;

struct AnalysisSheet {
    // Project data
    QString title;        // caption of panel_title
    QString anaman;       // analyst
    QString compan;       // agency or company
    QDate date;           // DateTimePicker
    QString anatime;      // analysis time period
    QString FD;           // roundabout name
    QString OD;           // roundabout location
    QString jurisdict;    // client
    QString anayear;      // analysis year
    QString prodescript;  // project description

    // Geometry
    QString icnum = QStringLiteral("4");  // leg count text
    bool median = true;                   // chk_median
    int position = 1;                     // cbo_position item index
    QString positionText;                 // cbo_position shown text
    QString fp = QStringLiteral("1.0");   // edt_fp text

    // Sections s (0..6)
    CellRow secname, lane, width, fw, grade, fg;
    // Legs l (0..6)
    CellRow legno, phf, ped, legq;
    // Flow matrices [R][e]
    CellRows<FlowRows> flow, flowq;
    // Visible flags of the 15-minute cells (the totals add visible cells only)
    std::array<std::array<bool, MaxLegs>, FlowRows> flowqVisible{};
    // Section results [r][s]
    CellRows<ResultRows> secres;
    // Roundabout results
    QString cap = QStringLiteral("0"), vc, los;
};

}  // namespace core
