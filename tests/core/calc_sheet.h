#pragma once
// Sheets and factor tables for the calculation tests.

#include "core/analysis_sheet.h"
#include "core/factor_tables.h"
#include "support/testenv.h"

#include <QStringList>

namespace calctest {

// The result rows of one section in the order the project file keeps them:
// Vn1, Vn2, Vwa, Vwb, V, r, fR, C, K, KVw2, Cw, V/C, LOS.
inline const int ResultRowOrder[13] = {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The visible flags the window's layout gives the 15-minute cells.
inline void layOut(core::AnalysisSheet& s, int n, bool median) {
    s.icnum = QString::number(n);
    s.median = median;
    for (int R = 0; R < core::FlowRows; ++R)
        for (int e = 0; e < core::MaxLegs; ++e)
            s.flowqVisible[R][e] = e < n && R / 2 < n && (median || R % 2 == 0);
}

// A new window's texts: 4 lanes of 3.65 m, grade 0, fw and fg 1.0, PHF 0.90,
// 50 pedestrians, hourly flows 300 (fast or mixed lanes) and 100 (slow lane).
inline core::AnalysisSheet defaultSheet(int n, bool median) {
    core::AnalysisSheet s;
    for (int i = 0; i < core::MaxLegs; ++i) {
        s.lane[i] = "4";
        s.width[i] = "3.65";
        s.fw[i] = "1.0";
        s.grade[i] = "0";
        s.fg[i] = "1.0";
        s.phf[i] = "0.90";
        s.ped[i] = "50";
    }
    for (int R = 0; R < core::FlowRows; ++R)
        for (int e = 0; e < core::MaxLegs; ++e) s.flow[R][e] = R % 2 == 0 ? "300" : "100";
    layOut(s, n, median);
    return s;
}

// fR = (1 - 0.15 r)(1 - r p / 3400) at r = 0, 0.2, ..., 1 and p = 0, 170, ..., 1700.
inline core::FactorTables calcTables() {
    core::FactorTables t;
    const QString dir = rbtest::fixtureDir() + '/';
    core::LoadFactorTable(core::FactorKind::Fw, dir + "calc_fw.ini", t);
    core::LoadFactorTable(core::FactorKind::Fg, dir + "calc_fg.ini", t);
    core::LoadFactorTable(core::FactorKind::Fr, dir + "calc_fr.ini", t);
    return t;
}

inline QStringList sectionTexts(const core::AnalysisSheet& s, int i) {
    QStringList out;
    for (int r : ResultRowOrder) out << s.secres[r][i];
    return out;
}

}  // namespace calctest
