#pragma once
// Clocks, memory and event-loop probes for the user-wait benchmarks. A wait
// is timed from the moment before the user's action to the moment the
// condition the user waits for holds, with the event loop of the measured
// program running as it does for a user: conditions are checked whenever the
// loop is about to sleep, never by a busy loop of our own.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWebEngineView;

namespace bench {

// CLOCK_MONOTONIC, in nanoseconds.
qint64 NowNs();
// CPU time of the calling thread / the whole process, in nanoseconds.
qint64 ThreadCpuNs();
qint64 ProcessCpuNs();
// Process ids of every descendant of this process (the WebEngine helpers).
QList<int> HelperPids();
// CPU time (user + system) of the helper processes alive now, in ns.
qint64 HelperCpuNs();
// Proportional set size of this process and of its helpers, in kB.
qint64 PssKb();
int HelperCount();

// Re-executes the program with the moment of the first start in
// RB_BENCH_T0 (when it is not set yet), so that start-up is timed from exec:
// dynamic loading and static initialisation count. Returns that moment.
qint64 StartMoment(char** argv);

// Starts watching the event loop (call once the application object exists).
void WatchEventLoop();
// Calls then() from the event loop once pred() holds; pred is checked each
// time the loop is about to sleep, and every 5 ms besides. Gives up after
// timeoutMs (then() is called all the same; TimedOut() tells).
void When(std::function<bool()> pred, std::function<void()> then, int timeoutMs = 60000);
// Calls then(t) once the event loop has slept quietMs without waking; t is
// the moment it went to sleep. Gives up after timeoutMs and passes the time
// of giving up.
void WhenIdle(int quietMs, std::function<void(qint64)> then, int timeoutMs = 20000);
bool TimedOut();
// The moment the condition of the last finished When was found to hold.
qint64 MetAt();

// Watches a browser control's next load of url (any load when url is empty)
// and tells whether it has finished.
class LoadWatch {
public:
    LoadWatch() = default;
    void Watch(QWebEngineView* view, const QString& url = QString());
    bool Finished() const { return *done_; }
    bool Ok() const { return *ok_; }

private:
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
    std::shared_ptr<bool> ok_ = std::make_shared<bool>(false);
};

// One result line: "key value", parsed by run_user_waits.sh.
void Report(const QString& key, double value);
void ReportMs(const QString& key, qint64 ns);

// Median of a list of values (0 when empty).
double Median(QList<double> values);

}  // namespace bench
