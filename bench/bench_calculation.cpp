// The whole calculation of a 7-leg analysis with a median, as the Calculate
// button runs it: 15-minute flows, then the sections and the roundabout.
#include "core/calculation.h"

#include <benchmark/benchmark.h>

namespace {

// Builds the fR table the section step reads: row 0 holds r in columns 1 to 6, column 0 holds p in
// rows 1 to 11, and each inner cell the product for that pair; for example [2][2] has p = 170 and
// r = 0.2, giving 0.97 × 0.99 ≈ 0.960.
core::FactorTables makeTables() {
    core::FactorTables t;
    // fR = (1 - 0.15 r)(1 - r * p / 3400) at r = 0, 0.2, ..., 1 and p = 0, 170, ..., 1700.
    t.FrTable[0][0] = 0;
    for (int j = 1; j <= 6; ++j) t.FrTable[0][j] = 0.2f * float(j - 1);
    for (int i = 1; i <= 11; ++i) {
        const float p = 170.0f * float(i - 1);
        t.FrTable[i][0] = p;
        for (int j = 1; j <= 6; ++j) {
            const float r = t.FrTable[0][j];
            t.FrTable[i][j] = (1 - 0.15f * r) * (1 - r * p / 3400);
        }
    }
    return t;
}

// Legs are made to differ: lanes cycle 2, 3, 4, and even flow rows grow faster than odd ones, e.g.
// row 2, leg 1 is 30 + 7 + 11 = 48 while row 1, leg 1 is 5 + 0 + 3 = 8.
core::AnalysisSheet makeSheet() {
    core::AnalysisSheet s;
    s.icnum = "7";
    s.median = true;
    for (int i = 0; i < core::MaxLegs; ++i) {
        s.lane[i] = QString::number(2 + i % 3);
        s.fw[i] = i % 2 ? "0.967" : "1.0";
        s.fg[i] = i % 3 ? "0.99" : "1.0";
        s.phf[i] = QString::number(0.80 + 0.03 * i, 'f', 2);
        s.ped[i] = QString::number(40 * i);
    }
    for (int R = 0; R < core::FlowRows; ++R)
        for (int e = 0; e < core::MaxLegs; ++e) {
            s.flow[R][e] = QString::number(R % 2 == 0 ? 30 + 7 * (R / 2) + 11 * e : 5 + 2 * (R / 2) + 3 * e);
            s.flowqVisible[R][e] = true;
        }
    return s;
}

void BM_Calculation7Legs(benchmark::State& state) {
    const core::FactorTables tables = makeTables();
    const core::AnalysisSheet input = makeSheet();
    for (auto _ : state) {
        // A fresh copy each iteration, so what the calls write into the sheet never carries into
        // the next run.
        core::AnalysisSheet s = input;
        core::CalculateFlows(s);
        core::CalculateSections(s, tables, 1.0f, core::EditionId::Roundabout);
        benchmark::DoNotOptimize(s.los);
    }
}
BENCHMARK(BM_Calculation7Legs);

void BM_Sections7Legs(benchmark::State& state) {
    const core::FactorTables tables = makeTables();
    core::AnalysisSheet input = makeSheet();
    // Flows are worked out once, outside the loop, so only the sections are timed; set against
    // BM_Calculation7Legs this shows what the flows cost.
    core::CalculateFlows(input);
    for (auto _ : state) {
        core::AnalysisSheet s = input;
        core::CalculateSections(s, tables, 1.0f, core::EditionId::Roundabout);
        benchmark::DoNotOptimize(s.los);
    }
}
BENCHMARK(BM_Sections7Legs);

}  // namespace

BENCHMARK_MAIN();
