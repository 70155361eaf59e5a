// Saving, opening and reporting a full 7-leg project: the work behind every
// Save, Open and report refresh of an analysis window.
#include "core/edition.h"
#include "core/project_file.h"
#include "core/report_html.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Fills every field the file and the report carry, including non-Latin text and characters that
// need escaping in HTML (<, >, &, quotes), for every leg up to core::MaxLegs, with flow rows
// alternating between two values.
core::AnalysisSheet sevenLegSheet() {
    core::AnalysisSheet s;
    s.title = QStringLiteral("中山路 圓環分析");
    s.anaman = QStringLiteral("王小明");
    s.compan = QStringLiteral("交通局");
    s.date = QDate(2026, 3, 5);
    s.OD = QStringLiteral("台北市 中山區");
    s.prodescript = QStringLiteral("Phase <2> & \"east\" leg");
    s.icnum = QStringLiteral("7");
    s.positionText = QStringLiteral("其他地區");
    const char* letters[] = {"I", "J", "K", "L", "M", "N", "O"};
    for (int c = 0; c < core::MaxLegs; ++c) {
        s.secname[c] = QString::fromLatin1(letters[c]);
        s.lane[c] = QStringLiteral("4");
        s.width[c] = QStringLiteral("3.65");
        s.fw[c] = s.fg[c] = QStringLiteral("1.0");
        s.grade[c] = QStringLiteral("0");
        s.legno[c] = QString::number(c + 1);
        s.phf[c] = QStringLiteral("0.90");
        s.ped[c] = QStringLiteral("50");
        s.legq[c] = QStringLiteral("1234");
        for (int r = 0; r < core::FlowRows; ++r) {
            s.flow[r][c] = r % 2 ? QStringLiteral("100") : QStringLiteral("300");
            s.flowq[r][c] = r % 2 ? QStringLiteral("28") : QStringLiteral("83");
        }
        for (int r = 0; r < core::ResultRows; ++r) s.secres[r][c] = QStringLiteral("1234.5");
    }
    s.cap = QStringLiteral("4321.9");
    s.vc = QStringLiteral("0.85");
    s.los = QStringLiteral("D");
    return s;
}

// A function-local static: the folder is made on first use, which is inside a benchmark and so
// after the QCoreApplication in main, and it is shared by all three benchmarks.
QTemporaryDir& tempDir() {
    static QTemporaryDir dir;
    return dir;
}

void BM_WriteProjectFile(benchmark::State& state) {
    const core::AnalysisSheet s = sevenLegSheet();
    const QString file = tempDir().filePath(QStringLiteral("bench.ROF"));
    // Writes over the same file on every iteration; only the ok flag of the result is kept alive.
    for (auto _ : state) benchmark::DoNotOptimize(core::WriteProjectFile(s, file).ok);
}
BENCHMARK(BM_WriteProjectFile);

void BM_ReadProjectFile(benchmark::State& state) {
    const QString file = tempDir().filePath(QStringLiteral("bench_read.ROF"));
    // The file is written once before the loop, so only reading it and filling a sheet are timed.
    core::WriteProjectFile(sevenLegSheet(), file);
    for (auto _ : state) {
        core::ProjectValues v;
        core::ReadProjectValues(file, v);
        core::AnalysisSheet s;
        core::FillSheet(v, s);
        benchmark::DoNotOptimize(s.los);
    }
}
BENCHMARK(BM_ReadProjectFile);

void BM_WriteAnalysisReport(benchmark::State& state) {
    const core::AnalysisSheet s = sevenLegSheet();
    // Fixed logo paths are passed as they stand; the benchmark creates no files at them.
    const core::ReportLogos logos{QStringLiteral("/home/u/.config/Tavrin/Img/wm.jpg"),
                                  QStringLiteral("/home/u/.config/Tavrin/Img/logo.bmp")};
    const QString file = tempDir().filePath(QStringLiteral("bench.htm"));
    for (auto _ : state) benchmark::DoNotOptimize(core::WriteAnalysisReport(file, s, logos));
}
BENCHMARK(BM_WriteAnalysisReport);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Sets the edition once, before any benchmark runs, so every run works under the same edition.
    core::setEdition(core::EditionId::Roundabout);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
