// The platform's floor for the user-wait benchmarks: a bare Qt WebEngine
// window loading one local page (the report of a 7-leg analysis), timed the
// same way as the program: start to the page loaded and the loop idle; the
// same page loaded again in that view (what Calculate needs at least); a
// further view of its own loading the page in that window (what New needs
// at least, 2nd to 20th); the memory with the helper processes after 1 and 20
// views. RB_BENCH_PAGE is the page; prints "key value" lines.
#include "user_waits/wait_probe.h"
#include "vcl/webbrowser.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <unistd.h>

using bench::NowNs;
using bench::ThreadCpuNs;

namespace {

qint64 T0 = 0;
QUrl Page;
int WindowCount = 20;

void Finish() {
    if (bench::TimedOut()) bench::Report(QStringLiteral("timed_out"), 1);
    for (int pid : bench::HelperPids()) kill(pid, SIGKILL);
    std::fflush(stdout);
    _exit(0);
}

void ReportMemory(const QString& at) {
    bench::Report(at + "_pss_mb", double(bench::PssKb()) / 1024);
    bench::Report(at + "_helpers", bench::HelperCount());
}

// One top-level window, as the program's frame; each further view takes
// the window's place in it, as a maximised child window does.
QStackedWidget* Stack = nullptr;

QWebEngineView* OpenWindow() {
    if (!Stack) {
        auto* window = new QMainWindow;
        Stack = new QStackedWidget(window);
        window->setCentralWidget(Stack);
        if (QScreen* s = QGuiApplication::primaryScreen()) window->setGeometry(s->availableGeometry());
    }
    auto* view = new QWebEngineView;
    Stack->addWidget(view);
    Stack->setCurrentWidget(view);
    view->load(Page);
    Stack->window()->showMaximized();
    return view;
}

void MoreWindows(int i) {
    if (i > WindowCount) {
        ReportMemory(QStringLiteral("windows%1").arg(WindowCount));
        Finish();
    }
    const qint64 t0 = NowNs(), c0 = ThreadCpuNs();
    QWebEngineView* view = OpenWindow();
    bench::LoadWatch load;
    load.Watch(view);
    bench::When([load, view] { return load.Finished() && view->window()->windowHandle()->isExposed(); }, [=] {
        bench::ReportMs(QStringLiteral("new%1_wall_ms").arg(i), bench::MetAt() - t0);
        bench::ReportMs(QStringLiteral("new%1_cpu_ms").arg(i), ThreadCpuNs() - c0);
        bench::WhenIdle(100, [i](qint64) { MoreWindows(i + 1); });
    });
}

void Reload(QWebEngineView* view, int n, QList<double> walls, QList<double> cpus) {
    constexpr int kLoads = 10;
    if (n == kLoads) {
        bench::Report(QStringLiteral("reload_wall_ms"), bench::Median(walls));
        bench::Report(QStringLiteral("reload_cpu_ms"), bench::Median(cpus));
        MoreWindows(2);
        return;
    }
    bench::LoadWatch load;
    load.Watch(view);
    const qint64 t0 = NowNs(), c0 = ThreadCpuNs();
    view->load(Page);
    bench::When([load] { return load.Finished(); }, [=]() mutable {
        walls << double(bench::MetAt() - t0) / 1e6;
        cpus << double(ThreadCpuNs() - c0) / 1e6;
        bench::WhenIdle(100, [=](qint64) { Reload(view, n + 1, walls, cpus); });
    });
}

void Drive() {
    bench::WatchEventLoop();
    QWebEngineView* view = OpenWindow();
    bench::LoadWatch load;
    load.Watch(view);
    bench::When([load, view] { return load.Finished() && view->window()->windowHandle()->isExposed(); }, [=] {
        const qint64 loaded = bench::MetAt();
        bench::WhenIdle(100, [=](qint64 idle) {
            bench::ReportMs(QStringLiteral("start_loaded_ms"), loaded - T0);
            bench::ReportMs(QStringLiteral("start_idle_ms"), idle - T0);
            bench::ReportMs(QStringLiteral("start_cpu_ms"), ThreadCpuNs());
            bench::ReportMs(QStringLiteral("start_helper_cpu_ms"), bench::HelperCpuNs());
            ReportMemory(QStringLiteral("windows1"));
            Reload(view, 0, {}, {});
        });
    });
}

}  // namespace

int main(int argc, char** argv) {
    T0 = bench::StartMoment(argv);
    Page = QUrl::fromLocalFile(QString::fromLocal8Bit(qgetenv("RB_BENCH_PAGE")));
    if (qEnvironmentVariableIsSet("RB_BENCH_WINDOWS")) WindowCount = qEnvironmentVariableIntValue("RB_BENCH_WINDOWS");
    // The same WebEngine set-up as the program's.
    vcl::PrepareWebEngine();
    QApplication app(argc, argv);
    QTimer::singleShot(0, [] { Drive(); });
    return app.exec();
}
