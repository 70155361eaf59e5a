/*
 * Tests for the TThread wrapper. They check that Synchronize runs its closure on the GUI thread
 * while the worker waits, and that WaitFor returns ReturnValue. They also check that Terminate
 * ends loops that poll Terminated(), that FreeOnTerminate deletes the object with OnTerminate run
 * on the GUI thread, and that the destructor stops a running thread. Execute records gettid so
 * tests can see that the operating system thread has gone.
 */
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/thread.h"

#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <memory>
#include <unistd.h>

using namespace vcl;

namespace {

// The kernel's task of a thread goes once the thread has ended.
bool ThreadGone(pid_t tid) { return !QFileInfo::exists(QStringLiteral("/proc/self/task/%1").arg(tid)); }

// Created with TThread(true), so it waits until Start().
class SyncOnce : public TThread {
public:
    SyncOnce() : TThread(true) {}
    QThread* ranOn = nullptr;
    int value = 0;
    int seenAfterSync = -1;

protected:
    void Execute() override {
        Synchronize([this] {
            ranOn = QThread::currentThread();
            // After this sleep, a worker that had not waited would read value as 0; seenAfterSync
            // == 42 shows that it waited.
            QThread::msleep(50);  // the worker must still be waiting afterwards
            value = 42;
        });
        seenAfterSync = value;
    }
};

class Looper : public TThread {
public:
    explicit Looper(bool suspended) : TThread(suspended) {}
    std::atomic<int> rounds{0};
    std::atomic<pid_t> tid{0};
    // Set by the test; the destructor marks it true, which shows when FreeOnTerminate deleted the
    // object.
    bool* freed = nullptr;
    ~Looper() override { if (freed) *freed = true; }

protected:
    void Execute() override {
        tid = gettid();
        while (!Terminated()) {
            // rounds is stepped only inside the synchronized call, on the GUI thread, once for
            // each loop pass.
            Synchronize([this] { ++rounds; });
            QThread::msleep(5);
        }
        // WaitFor returns this value once the loop ends.
        ReturnValue = 7;
    }
};

// Uses nothing of its own, so the base destructor may stop it.
std::atomic<int> g_spins{0};
class Spinner : public TThread {
public:
    Spinner() : TThread(true) {}
    std::atomic<pid_t> tid{0};

protected:
    void Execute() override {
        tid = gettid();
        while (!Terminated()) {
            ++g_spins;
            QThread::msleep(1);
        }
    }
};

}  // namespace

class TestVclThread : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;

private slots:
    void initTestCase() { app = std::make_unique<TApplication>(); }

    void synchronize_runsOnGuiThreadAndWaits() {
        SyncOnce t;
        t.Start();
        t.WaitFor();  // on the GUI thread: runs the synchronized call meanwhile
        QCOMPARE(t.ranOn, QThread::currentThread());
        QCOMPARE(t.seenAfterSync, 42);
        QVERIFY(t.Finished());
    }
    void synchronize_runsFromEventLoop() {
        SyncOnce t;
        t.Start();
        // The QTRY wait spins the event loop, and the synchronized call runs from it.
        QTRY_VERIFY_WITH_TIMEOUT(t.Finished(), rbtest::kEventWaitMs);
        QCOMPARE(t.seenAfterSync, 42);
    }
    void terminate_stopsTheLoop() {
        Looper t(true);
        QVERIFY(t.Suspended());
        t.Resume();
        QTRY_VERIFY_WITH_TIMEOUT(t.rounds >= 3, rbtest::kEventWaitMs);
        t.Terminate();
        QCOMPARE(t.WaitFor(), 7);
        QVERIFY(t.Finished());
        // Nothing steps the count once the thread itself has ended.
        const int after = t.rounds;
        QTRY_VERIFY_WITH_TIMEOUT(ThreadGone(t.tid), rbtest::kEventWaitMs);
        // Runs any synchronized call still queued before the count is compared again.
        QCoreApplication::processEvents();
        QCOMPARE(int(t.rounds), after);
    }
    void freeOnTerminate_freesAfterExecute_andOnTerminateRunsOnGuiThread() {
        bool freed = false;
        QThread* terminateOn = nullptr;
        auto* t = new Looper(false);  // starts once the event loop runs
        t->freed = &freed;
        t->FreeOnTerminate = true;
        t->OnTerminate = [&](TObject*) { terminateOn = QThread::currentThread(); };
        QTRY_VERIFY_WITH_TIMEOUT(t->rounds >= 1, rbtest::kEventWaitMs);
        t->Terminate();
        // Only the destructor sets freed, so this waits for FreeOnTerminate's deletion.
        QTRY_VERIFY_WITH_TIMEOUT(freed, rbtest::kEventWaitMs);
        QCOMPARE(terminateOn, QThread::currentThread());
    }
    void destructor_stopsARunningThread() {
        auto t = std::make_unique<Spinner>();
        t->Start();
        QTRY_VERIFY_WITH_TIMEOUT(g_spins >= 1, rbtest::kEventWaitMs);
        const pid_t tid = t->tid;
        t.reset();  // must not hang or leave the thread running
        const int after = g_spins;
        QTRY_VERIFY_WITH_TIMEOUT(ThreadGone(tid), rbtest::kEventWaitMs);
        QCOMPARE(int(g_spins), after);
    }
};

RB_GUI_TEST_MAIN(TestVclThread)
#include "test_vcl_thread.moc"
