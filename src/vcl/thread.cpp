/*
 * Runs Execute on a QThread and carries calls from worker threads to the GUI thread. Synchronize
 * puts a call held on its own stack into one shared queue, posts CheckSynchronize to the
 * application, and waits on the condition variable until the GUI thread has run the call and
 * marked it done. When the QThread finishes, guard_ receives the notice on its own thread, and
 * Finish frees the object there if FreeOnTerminate is set.
 */
#include "vcl/thread.h"

#include "vcl/application.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>

namespace vcl {

namespace {

// The call lives on the waiting thread's stack, which stays blocked until done is set under
// g_syncMutex.
struct SyncCall {
    std::function<void()> method;
    std::exception_ptr error;
    bool done = false;
};

// One queue for every thread, as the GUI thread drains them all in order.
std::mutex g_syncMutex;
std::condition_variable g_syncDone;
std::deque<SyncCall*> g_syncQueue;

bool OnGuiThread() {
    // Without an application object no thread counts as the GUI thread.
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace

class TThread::Runner : public QThread {
public:
    explicit Runner(TThread* owner) : owner_(owner) {}

protected:
    void run() override { owner_->Run(); }

private:
    TThread* owner_;
};

TThread::TThread(bool CreateSuspended) : runner_(std::make_unique<Runner>(this)), guard_(new QObject) {
    // Queued, so Finish runs on the thread guard_ belongs to, not on the worker.
    QObject::connect(runner_.get(), &QThread::finished, guard_, [this] { Finish(); }, Qt::QueuedConnection);
    if (!CreateSuspended)
        QMetaObject::invokeMethod(guard_, [this] { Start(); }, Qt::QueuedConnection);
}

TThread::~TThread() {
    // A thread that was never started, or has already finished, needs no wait.
    if (started_ && !runner_->isFinished()) {
        Terminate();
        WaitFor();
    }
    delete guard_;
}

void TThread::Start() {
    if (started_) return;
    started_ = true;
    runner_->start();
}

void TThread::Run() {
    try {
        Execute();
    } catch (const std::exception& e) {
        fatal_ = QString::fromLocal8Bit(e.what());
    } catch (...) {
        fatal_ = QStringLiteral("Unknown exception");
    }
    // OnTerminate runs on the GUI thread after fatal_ is recorded. Anything Synchronize throws
    // back is dropped, so finished_ is still set.
    if (OnTerminate) {
        try {
            Synchronize([this] { SafeCall([this] { OnTerminate(this); }); });
        } catch (...) {
        }
    }
    finished_ = true;
}

void TThread::Finish() {
    // Makes sure the worker thread has fully ended before the object may be freed.
    runner_->wait();
    // Freed from the application's queue, not from inside guard_'s own slot.
    if (FreeOnTerminate)
        QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { delete this; }, Qt::QueuedConnection);
}

int TThread::WaitFor() {
    if (!started_) return ReturnValue;
    if (OnGuiThread()) {
        while (!runner_->wait(QDeadlineTimer(10))) CheckSynchronize();
        CheckSynchronize();
    } else {
        runner_->wait();
    }
    return ReturnValue;
}

void TThread::Synchronize(const std::function<void()>& method) {
    // Without an application nothing would drain the queue, so method runs on the calling thread.
    if (!QCoreApplication::instance() || OnGuiThread()) {
        method();
        return;
    }
    SyncCall call;
    call.method = method;
    {
        std::lock_guard<std::mutex> lock(g_syncMutex);
        g_syncQueue.push_back(&call);
    }
    // One drain is posted per call; a drain that finds the queue already emptied returns at once.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { CheckSynchronize(); }, Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(g_syncMutex);
    // The predicate is checked under the mutex, so a notify that comes before the wait begins is
    // not lost.
    g_syncDone.wait(lock, [&] { return call.done; });
    if (call.error) std::rethrow_exception(call.error);
}

void TThread::CheckSynchronize() {
    for (;;) {
        SyncCall* call = nullptr;
        {
            std::lock_guard<std::mutex> lock(g_syncMutex);
            if (g_syncQueue.empty()) return;
            call = g_syncQueue.front();
            g_syncQueue.pop_front();
        }
        try {
            // The method runs without the lock, so other threads can keep queuing while it runs.
            call->method();
        } catch (...) {
            call->error = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(g_syncMutex);
            // Once done is set and notified, the caller may return and its SyncCall leaves the
            // stack, so call is not touched afterwards.
            call->done = true;
        }
        g_syncDone.notify_all();
    }
}

}  // namespace vcl
