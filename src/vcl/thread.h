#pragma once
// TThread: a worker thread of the layer. Execute runs on its own thread;
// Synchronize hands a call to the GUI thread and waits until it has run.
// A thread created not suspended starts as soon as the GUI thread's event
// loop next runs (a C++ base class cannot start Execute before the derived
// constructor has finished); Start/Resume start it at once.

#include "vcl/types.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QObject;
class QThread;

namespace vcl {

class TThread : public TObject {
public:
    explicit TThread(bool CreateSuspended);
    // Asks a running thread to stop and waits for it. By then the derived
    // part is gone: a derived class whose Execute uses its own members stops
    // the thread in its own destructor (Terminate(); WaitFor();).
    ~TThread() override;
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    void Start();
    void Resume() { Start(); }
    bool Suspended() const { return !started_; }
    // Sets Terminated; Execute is expected to look at it and return.
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    bool Finished() const { return finished_; }
    // Waits until Execute has returned and gives ReturnValue. On the GUI
    // thread it keeps running the thread's Synchronize calls while it waits,
    // so a thread that synchronizes cannot dead-lock against it.
    int WaitFor();

    // Frees the object on the GUI thread once Execute has returned.
    bool FreeOnTerminate = false;
    // Runs on the GUI thread after Execute has returned.
    std::function<void(TObject* Sender)> OnTerminate;
    // What escaped Execute, if anything.
    QString FatalException() const { return fatal_; }

    // Runs the calls other threads handed to the GUI thread (the GUI thread
    // does it on its own whenever its event loop runs).
    static void CheckSynchronize();

protected:
    virtual void Execute() = 0;
    // Runs method on the GUI thread and waits for it; what method throws is
    // thrown again here. Called on the GUI thread, it simply runs method.
    void Synchronize(const std::function<void()>& method);
    int ReturnValue = 0;

private:
    class Runner;
    void Run();
    void Finish();
    std::unique_ptr<Runner> runner_;
    QObject* guard_;  // lives on the GUI thread; takes the finish notice
    std::atomic<bool> terminated_{false};
    std::atomic<bool> finished_{false};
    bool started_ = false;
    QString fatal_;
};

}  // namespace vcl
