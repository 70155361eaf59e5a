// The analysis window's report: one WriteReport of a seven-leg analysis with
// a median (the largest report), from the window's texts to the file and the
// browser's navigation, as every Enter in a lane box or new leg count does it.
#include "analysis/chiform.h"
#include "vcl/application.h"
#include "vcl/webbrowser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_WriteReportInWindow(benchmark::State& state) {
    auto* w = new analysis::TChiForm(vcl::Application);
    w->ArrangeDataControls(7, true);
    w->btn_endClick(w);
    for (auto _ : state) {
        w->WriteReport();
        // Let the browser take the navigation, as the event loop does
        // between two handlers.
        QCoreApplication::processEvents();
    }
    delete w;
}
BENCHMARK(BM_WriteReportInWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reports go to a folder of the benchmark's own, never the user's.
    QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", home.path().toLocal8Bit());
    QDir(home.path()).mkpath("Tavrin Temp/F_temp");
    vcl::PrepareWebEngine();
    QApplication qa(argc, argv);
    const QDir bin(QCoreApplication::applicationDirPath() + "/../bin");
    for (const QString& f : bin.entryList({"*.ini", "*.bmp"}, QDir::Files))
        QFile::copy(bin.filePath(f), QDir(home.path()).filePath(f));
    QDir::setCurrent(home.path());
    vcl::TApplication app;
    app.Title = "Ovanta";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
