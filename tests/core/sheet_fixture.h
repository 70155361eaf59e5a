#pragma once
// Analysis sheets for the project-file and report tests. Every grid cell holds
// a text that names its place ("n2" lanes of section 2, "F3.1" flow row 3
// column 1, "r8s1" result row 8 of section 1), so a value that lands on the
// wrong line shows at once. The hand-written fixtures in tests/data hold the
// same values.

#include "core/analysis_sheet.h"
#include "core/edition.h"

namespace fixture {

inline void fillGrid(core::AnalysisSheet& s) {
    const char* letters[] = {"I", "J", "K", "L", "M", "N", "O"};
    for (int c = 0; c < core::MaxLegs; ++c) {
        const QString i = QString::number(c);
        s.secname[c] = QString::fromLatin1(letters[c]);
        s.lane[c] = "n" + i;
        s.width[c] = "w" + i;
        s.fw[c] = "fw" + i;
        s.grade[c] = "g" + i;
        s.fg[c] = "fg" + i;
        s.legno[c] = QString::number(c + 1);
        s.phf[c] = "p" + i;
        s.ped[c] = "d" + i;
        s.legq[c] = "q" + i;
        for (int r = 0; r < core::FlowRows; ++r) {
            s.flow[r][c] = QString("F%1.%2").arg(r).arg(c);
            s.flowq[r][c] = QString("Q%1.%2").arg(r).arg(c);
        }
        for (int r = 0; r < core::ResultRows; ++r) s.secres[r][c] = QString("r%1s%2").arg(r).arg(c);
    }
}

// The sheet behind the pf_<edition>_<legs>.ROF fixtures.
inline core::AnalysisSheet projectSheet(core::EditionId ed, int legs) {
    core::AnalysisSheet s;
    fillGrid(s);
    const bool r = ed == core::EditionId::Roundabout;
    s.title = r ? QString("中山路 圓環分析") : QString("Main St. Roundabout");
    s.anaman = "";
    s.compan = r ? QString("交通局") : QString("Café Transport & Co");
    s.date = QDate(2026, 3, 5);
    s.anatime = r ? QString("晨峰 07:00-09:00") : QString("AM peak 07:00-09:00");
    s.FD = r ? QString("中山圓環") : QString("Main Circle");
    s.OD = r ? QString("台北市 中山區") : QString("Springfield, east side");
    s.jurisdict = "???";
    s.anayear = "2030";
    s.prodescript = "";
    s.icnum = QString::number(legs);
    s.median = legs == 4;
    s.position = legs == 4 ? 0 : 1;
    s.fp = legs == 4 ? "0.9" : "1.0";
    s.flowq[1][2] = "";   // an empty grid cell: an empty line
    s.secres[8][1] = "";
    s.cap = "2345.6";
    s.vc = "";            // an empty result: "???"
    s.los = "D";
    return s;
}

// The sheet behind the rep_<edition>_<n>_<median|nomedian>.htm fixtures.
inline core::AnalysisSheet reportSheet(core::EditionId ed, int legs, bool median) {
    core::AnalysisSheet s;
    fillGrid(s);
    const bool r = ed == core::EditionId::Roundabout;
    s.title = r ? QString("中山路 圓環分析") : QString("Main St. Roundabout");
    s.anaman = r ? QString("王小明") : QString("J. Smith");
    s.FD = r ? QString("中山圓環") : QString("Main Circle");
    s.compan = r ? QString("交通局") : QString("City Traffic Dept.");
    s.OD = r ? QString("台北市") : QString("Springfield");
    s.jurisdict = "";
    s.date = QDate(2026, 3, 5);
    s.anatime = "07:00-09:00";
    s.anayear = "2030";
    s.prodescript = "Phase <2> & \"east\" leg";
    s.icnum = QString::number(legs);
    s.median = median;
    s.position = 0;
    s.positionText = r ? QString("中心商業區") : QString("CBD");
    s.fp = "0.9";
    s.cap = "2345.6";
    s.vc = "0.85";
    s.los = "D";
    return s;
}

}  // namespace fixture
