#include "analysis/loading_thread.h"

#include "analysis/analysis_frame.h"
#include "core/edition.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <set>

namespace analysis {

TMyThread* LoadingThread = nullptr;

namespace {

// Threads that exist, on the main thread only. When the application object
// goes down, a thread still running would wait for ever on a main thread
// that no longer answers; each is stopped and waited for instead.
std::set<TMyThread*>& LiveThreads() {
    static std::set<TMyThread*> live;
    return live;
}

void StopAllAtExit() {
    LoadingThread = nullptr;
    const std::set<TMyThread*> live = LiveThreads();
    for (TMyThread* t : live) {
        t->Terminate();
        t->WaitFor();
    }
    // A thread frees itself from the application's queue, which no longer
    // runs: what is left is freed here (the queued deletions go with the
    // application object).
    for (TMyThread* t : live) delete t;
}

}  // namespace

TMyThread::TMyThread() : TThread(true) {
    static bool routineAdded = false;
    if (!routineAdded) {
        qAddPostRoutine(StopAllAtExit);
        routineAdded = true;
    }
    LiveThreads().insert(this);
    Resume();
}

TMyThread::~TMyThread() {
    LiveThreads().erase(this);
    Terminate();
    WaitFor();
}

void TMyThread::Execute() {
    FreeOnTerminate = true;
    while (!Terminated()) {
        Synchronize([this] { StepProgress(); });
        QThread::msleep(100);
    }
}

void TMyThread::StepProgress() {
    if (Terminated()) return;
    AnalysisFrame* frame = Frame();
    if (!frame) return;
    frame->SetStatusText(1, core::tx("lifecycle.loading"));
    // The bar stays at its maximum once there.
    frame->SetProgressPosition(std::min(frame->ProgressPosition() + 1, frame->ProgressMax()));
}

void StopLoadingThread() {
    if (!LoadingThread) return;
    LoadingThread->Terminate();
    LoadingThread = nullptr;
}

}  // namespace analysis
