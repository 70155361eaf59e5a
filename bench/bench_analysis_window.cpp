// Creating an analysis window: the form design, the factor tables, the
// seven-column grid (about 400 cells), its layout and the picture, as the
// frame's New command does it; and one press of Calculate in it.
#include "analysis/chiform.h"
#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/webbrowser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The data files beside the benchmark's programs (build/bin), copied into a
// working folder of its own, where a window without a frame looks for them.
void PrepareWorkingFolder(QTemporaryDir& dir) {
    const QDir bin(QCoreApplication::applicationDirPath() + "/../bin");
    for (const QString& f : bin.entryList({"*.ini", "*.bmp"}, QDir::Files))
        QFile::copy(bin.filePath(f), dir.filePath(f));
    QDir::setCurrent(dir.path());
}

void BM_CreateAnalysisWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto* w = new analysis::TChiForm(vcl::Application);
        benchmark::DoNotOptimize(w);
        delete w;
    }
}
BENCHMARK(BM_CreateAnalysisWindow)->Unit(benchmark::kMillisecond);

void BM_CalculateInWindow(benchmark::State& state) {
    auto* w = new analysis::TChiForm(vcl::Application);
    w->ArrangeDataControls(7, true);
    for (auto _ : state) w->btn_endClick(w);
    delete w;
}
BENCHMARK(BM_CalculateInWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vcl::PrepareWebEngine();  // every window holds a browser control
    QApplication qa(argc, argv);
    QTemporaryDir dir;
    PrepareWorkingFolder(dir);
    vcl::TApplication app;
    app.Title = "Ovanta";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
