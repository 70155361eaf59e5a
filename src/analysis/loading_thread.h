#pragma once
// TMyThread: the loading thread. While an analysis window is being set up it
// asks the main thread every 100 ms to show the loading prompt in status
// panel 1 and to advance the frame's progress bar, until it is told to stop.
// It touches nothing but its own flags: StepProgress runs on the main thread.

#include "vcl/thread.h"

namespace analysis {

class TMyThread : public vcl::TThread {
public:
    // Created suspended and resumed at once: it runs as soon as it is made.
    TMyThread();
    ~TMyThread() override;
    // On the main thread: the prompt and one step of the bar; nothing once
    // the thread has been told to stop (a step queued before that).
    void StepProgress();

protected:
    void Execute() override;
};

// The program's one loading thread, or none. Read and written on the main
// thread only: FormCreate sets it, the first paint after the bar moved
// clears it.
extern TMyThread* LoadingThread;

// Tells the thread in LoadingThread to stop and clears the reference. The
// thread leaves its loop after its current sleep and frees itself.
void StopLoadingThread();

}  // namespace analysis
