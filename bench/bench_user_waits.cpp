// What the user waits for in the real program, timed with its real event
// loop: start-up to an idle start dialog, New until the window is shown, its
// loading is done and its report page has loaded (1st to 20th window),
// Open of a 7-leg project until its report has loaded, Calculate until the
// report page has loaded, and the memory of the program with its WebEngine
// helper processes. The program is the one the entry points run
// (frame::RunProgram); the benchmark drives it through its buttons.
//
// Environment: RB_BENCH_EDITION (roundabout | velmore), RB_BENCH_SCENARIO
// (startup | windows | calc), RB_BENCH_PROJECT (where "calc" saves the
// 7-leg project it then opens: a file of its own, it is overwritten),
// RB_BENCH_WINDOWS (windows made by "windows", default 20). Prints
// "key value" lines; run_user_waits.sh runs it and makes the table.
#include "analysis/chiform.h"
#include "analysis/loading_thread.h"
#include "compare/compare_form.h"
#include "frame/compare_command.h"
#include "frame/main_form.h"
#include "frame/program.h"
#include "frame/sttform.h"
#include "user_waits/wait_probe.h"
#include "vcl/bitbtn.h"
#include "vcl/button.h"
#include "vcl/dialogs.h"
#include "vcl/updown.h"
#include "vcl/webbrowser.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <unistd.h>

using bench::NowNs;
using bench::ThreadCpuNs;
using analysis::TChiForm;

namespace {

qint64 T0 = 0;
QByteArray Scenario;
QString ProjectPath;
int WindowCount = 20;

// Answers the file dialog with the project to open and shows modal forms
// as the program does; a message box would stop the run, so it is logged
// and answered.
class BenchDialogs : public vcl::DialogService {
public:
    vcl::DialogAnswer Run(const vcl::DialogRequest& r) override {
        vcl::DialogAnswer a;
        if (r.kind == vcl::DialogKind::Modal && r.showReal) return r.showReal(r);
        if (r.kind == vcl::DialogKind::OpenFile || r.kind == vcl::DialogKind::SaveFile) {
            a.result = vcl::IDOK;
            a.fileName = ProjectPath;
            return a;
        }
        std::fprintf(stderr, "bench: unexpected dialog %d: %s / %s\n", int(r.kind), qPrintable(r.caption),
                     qPrintable(r.text));
        a.result = vcl::IDOK;
        return a;
    }
    void Beep(unsigned) override {}
};

void Finish() {
    if (bench::TimedOut()) bench::Report(QStringLiteral("timed_out"), 1);
    for (int pid : bench::HelperPids()) kill(pid, SIGKILL);
    std::fflush(stdout);
    _exit(0);
}

QString ReportUrl(const TChiForm* w) {
    return QUrl::fromLocalFile(w->ReportFileName).toString(QUrl::FullyEncoded);
}

TChiForm* ActiveWindow() {
    return frame::MainForm ? dynamic_cast<TChiForm*>(frame::MainForm->ActiveMDIChild()) : nullptr;
}

// A new window is ready for the user: shown in the frame, its loading
// (thread and progress run) over, its report page loaded.
bool Ready(const TChiForm* w, const bench::LoadWatch& load) {
    return w && w->SubWindow() && w->SubWindow()->isVisible() && w->isVisible() && !analysis::LoadingThread &&
           frame::MainForm->ProgressPosition() == 0 && load.Finished();
}

void ReportMemory(const QString& at) {
    bench::Report(at + "_pss_mb", double(bench::PssKb()) / 1024);
    bench::Report(at + "_helpers", bench::HelperCount());
}

// Runs action (which makes a new analysis window), waits until the window
// is ready, reports the wait as key_wall_ms / key_cpu_ms, then next(window).
void TimeNewWindow(const QString& key, const std::function<void()>& action,
                   const std::function<void(TChiForm*)>& next) {
    const TChiForm* before = ActiveWindow();
    const qint64 t0 = NowNs(), c0 = ThreadCpuNs(), h0 = bench::HelperCpuNs();
    action();
    TChiForm* w = ActiveWindow();
    if (!w || w == before) {
        std::fprintf(stderr, "bench: %s made no window\n", qPrintable(key));
        Finish();
    }
    bench::LoadWatch load;
    load.Watch(w->WebBrowser1, ReportUrl(w));
    bench::When([w, load] { return Ready(w, load); }, [=] {
        bench::ReportMs(key + "_wall_ms", bench::MetAt() - t0);
        bench::ReportMs(key + "_cpu_ms", ThreadCpuNs() - c0);
        bench::ReportMs(key + "_helper_cpu_ms", bench::HelperCpuNs() - h0);
        bench::WhenIdle(100, [=](qint64) { next(w); });
    });
}

void NewWindows(int i) {
    if (i > WindowCount) {
        ReportMemory(QStringLiteral("windows%1").arg(WindowCount));
        Finish();
    }
    TimeNewWindow(QStringLiteral("new%1").arg(i), [] { frame::MainForm->sbtn_new->click(); },
                  [i](TChiForm*) {
                      if (i == 1) ReportMemory(QStringLiteral("windows1"));
                      NewWindows(i + 1);
                  });
}

void Calculate(TChiForm* w, int press, QList<double> walls, QList<double> cpus) {
    constexpr int kPresses = 10;
    if (press == kPresses) {
        bench::Report(QStringLiteral("calc_wall_ms"), bench::Median(walls));
        bench::Report(QStringLiteral("calc_cpu_ms"), bench::Median(cpus));
        Finish();
    }
    bench::LoadWatch load;
    load.Watch(w->WebBrowser1, ReportUrl(w));
    const qint64 t0 = NowNs(), c0 = ThreadCpuNs();
    w->btn_end->click();
    bench::When([load] { return load.Finished(); }, [=]() mutable {
        walls << double(bench::MetAt() - t0) / 1e6;
        cpus << double(ThreadCpuNs() - c0) / 1e6;
        bench::WhenIdle(100, [=](qint64) { Calculate(w, press + 1, walls, cpus); });
    });
}

void AfterStartDialog() {
    if (Scenario == "windows") {
        NewWindows(1);
    } else if (Scenario == "calc") {
        // The project: a new window made 7-leg with the up-down arrows,
        // calculated and saved under RB_BENCH_PROJECT, then closed (untimed).
        TimeNewWindow(QStringLiteral("prepare"), [] { frame::MainForm->sbtn_new->click(); }, [](TChiForm* w) {
            for (int i = 0; i < 3; ++i) w->UD_icnum->Step(vcl::btNext);
            w->btn_end->click();
            frame::MainForm->FileSaveAs(frame::MainForm);
            w->Close();
            bench::WhenIdle(100, [](qint64) {
                TimeNewWindow(QStringLiteral("open"), [] { frame::MainForm->sbtn_open->click(); },
                              [](TChiForm* opened) { Calculate(opened, 0, {}, {}); });
            });
        });
    } else {
        Finish();
    }
}

void Drive() {
    bench::WatchEventLoop();
    bench::When(
        [] {
            const QWidget* d = frame::StartForm;
            return d && d->isVisible() && d->windowHandle() && d->windowHandle()->isExposed();
        },
        [] {
            const qint64 shown = bench::MetAt();
            bench::WhenIdle(100, [shown](qint64 idle) {
                bench::ReportMs(QStringLiteral("start_shown_ms"), shown - T0);
                bench::ReportMs(QStringLiteral("start_idle_ms"), idle - T0);
                bench::ReportMs(QStringLiteral("start_cpu_ms"), ThreadCpuNs());
                bench::ReportMs(QStringLiteral("start_process_cpu_ms"), bench::ProcessCpuNs());
                bench::ReportMs(QStringLiteral("start_helper_cpu_ms"), bench::HelperCpuNs());
                ReportMemory(QStringLiteral("start"));
                if (Scenario == "startup") Finish();
                // The start dialog's close box: the frame without a window.
                frame::StartForm->bbtn_cancel->click();
                bench::WhenIdle(100, [](qint64) { AfterStartDialog(); });
            });
        });
}

// The driver starts with the first turn of the event loop, before the
// frame's first paint offers the start dialog.
void ArmDriver() { QTimer::singleShot(0, [] { Drive(); }); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ArmDriver)

int main(int argc, char** argv) {
    T0 = bench::StartMoment(argv);
    const QByteArray edition = qgetenv("RB_BENCH_EDITION");
    Scenario = qgetenv("RB_BENCH_SCENARIO");
    ProjectPath = QString::fromLocal8Bit(qgetenv("RB_BENCH_PROJECT"));
    if (qEnvironmentVariableIsSet("RB_BENCH_WINDOWS")) WindowCount = qEnvironmentVariableIntValue("RB_BENCH_WINDOWS");
    static BenchDialogs dialogs;
    vcl::SetDialogService(&dialogs);
    // As the roundabout entry point does.
    if (edition != "velmore")
        frame::SetCompareFormFactory(
            [](vcl::TComponent* owner) -> vcl::TForm* { return new compare::TCompareForm(owner); });
    return frame::RunProgram(edition == "velmore" ? core::EditionId::Velmore : core::EditionId::Roundabout, argc,
                             argv);
}
