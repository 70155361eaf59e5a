/*
 * Supplies the clocks, memory figures and event-loop waits of the user-wait benchmarks, built on
 * Linux clocks and /proc. Waits registered with When sit in one pending list; CheckPending scans
 * it whenever the loop is about to sleep (once WatchEventLoop has connected the hooks) and when a
 * wait's deadline timer fires, and it queues the continuation of each met or expired wait on the
 * loop. WhenIdle adds a detached thread that reads the sleep flags set by the loop's hooks and
 * ends through a When of its own. Helper processes are found by walking the parent ids read from
 * /proc/<pid>/stat.
 */
#include "wait_probe.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <thread>
#include <unistd.h>

namespace bench {

namespace {

// Whole seconds scaled to ns plus the ns part: 2 s and 500 ns give 2000000500.
qint64 ClockNs(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The event loop's state, written on the main thread, read by the idle
// watcher's thread.
std::atomic<bool> blocked{false};
// When the loop last went to sleep; it counts only while blocked is true.
std::atomic<qint64> blockedSince{0};
// timedOut is set once any wait expires and is never cleared; metAt is the time the last wait left
// the list.
bool timedOut = false;
qint64 metAt = 0;

struct PendingWait {
    std::function<bool()> pred;
    std::function<void()> then;
    qint64 deadline;
};
QList<PendingWait*>& Pending() {
    static QList<PendingWait*> pending;
    return pending;
}

void CheckPending() {
    // Iterates over a copy, because met waits are removed from the live list inside the loop.
    const auto list = Pending();
    for (PendingWait* w : list) {
        const bool expired = NowNs() > w->deadline;
        if (!w->pred() && !expired) continue;
        Pending().removeOne(w);
        // An expired wait still runs its then(), so a condition that never holds cannot stall the
        // run; TimedOut() records it.
        if (expired) timedOut = true;
        metAt = NowNs();
        // Run from the loop, not from inside its going to sleep.
        QTimer::singleShot(0, qApp, std::move(w->then));
        delete w;
    }
}

// Fields 14 and 15 (utime, stime) of /proc/<pid>/stat, in ns; the parent
// id in *ppid.
qint64 StatCpuNs(int pid, int* ppid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray s = f.readAll();
    // The command name in parentheses may itself hold spaces or ')', so fields are split only
    // after the last ')'.
    const int close = s.lastIndexOf(')');
    if (close < 0) return 0;
    const QList<QByteArray> fields = s.mid(close + 2).split(' ');  // field 3 onwards
    if (fields.size() < 13) return 0;
    // After the split, index 0 is field 3, so fields[1] is the parent id (field 4), and fields[11]
    // and fields[12] are fields 14 and 15.
    if (ppid) *ppid = fields[1].toInt();
    const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();
    // Ticks to ns: at 100 ticks per second each tick is 10000000 ns.
    return ticks * (1000000000 / sysconf(_SC_CLK_TCK));
}

// Takes the number on the Pss line, e.g. "Pss:   12345 kB" gives 12345; 0 when the file or the
// line is missing.
qint64 SmapsPssKb(int pid) {
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("Pss:")) return line.mid(4).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

}  // namespace

qint64 NowNs() { return ClockNs(CLOCK_MONOTONIC); }
qint64 ThreadCpuNs() { return ClockNs(CLOCK_THREAD_CPUTIME_ID); }
qint64 ProcessCpuNs() { return ClockNs(CLOCK_PROCESS_CPUTIME_ID); }

QList<int> HelperPids() {
    QHash<int, int> parent;
    // Each numeric entry of /proc is a process; one whose stat cannot be read gets parent 0.
    for (const QString& e : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const int pid = e.toInt(&ok);
        if (!ok) continue;
        int ppid = 0;
        StatCpuNs(pid, &ppid);
        parent.insert(pid, ppid);
    }
    QList<int> out;
    const int self = int(getpid());
    for (auto it = parent.cbegin(); it != parent.cend(); ++it) {
        int p = it.value();
        // Climbs at most 16 ancestors, stopping at pid 1 or at an unknown parent, so a process
        // counts only if this process is among those ancestors.
        for (int depth = 0; p > 1 && depth < 16; ++depth) {
            if (p == self) {
                out << it.key();
                break;
            }
            p = parent.value(p, 0);
        }
    }
    return out;
}

qint64 HelperCpuNs() {
    qint64 sum = 0;
    // Only helpers alive at the call are summed; CPU time of helpers that have exited is not
    // counted.
    for (int pid : HelperPids()) sum += StatCpuNs(pid, nullptr);
    return sum;
}

qint64 PssKb() {
    qint64 sum = SmapsPssKb(int(getpid()));
    for (int pid : HelperPids()) sum += SmapsPssKb(pid);
    return sum;
}

int HelperCount() { return int(HelperPids().size()); }

qint64 StartMoment(char** argv) {
    const QByteArray t0 = qgetenv("RB_BENCH_T0");
    // Second run: the variable is set, so the moment stored before the re-exec is returned.
    if (!t0.isEmpty()) return t0.toLongLong();
    qputenv("RB_BENCH_T0", QByteArray::number(NowNs()));
    // On success execv does not return, and the new image starts from main again with RB_BENCH_T0
    // set; on failure timing falls back to now.
    execv("/proc/self/exe", argv);
    std::perror("execv");
    return NowNs();
}

void WatchEventLoop() {
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    // Runs on the main thread just before the loop sleeps: pending waits are checked first, then
    // the sleep is marked for WhenIdle's thread.
    QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [] {
        CheckPending();
        blockedSince = NowNs();
        blocked = true;
    });
    QObject::connect(d, &QAbstractEventDispatcher::awake, [] { blocked = false; });
}

void When(std::function<bool()> pred, std::function<void()> then, int timeoutMs) {
    // The deadline as an absolute time: a timeoutMs of 60000 gives now + 60000000000 ns.
    Pending() << new PendingWait{std::move(pred), std::move(then), NowNs() + qint64(timeoutMs) * 1000000};
    // Only the deadline needs a timer; every other check rides on the
    // loop's own going to sleep, so the waits add no wake-ups.
    QTimer::singleShot(timeoutMs + 1, qApp, [] { CheckPending(); });
}

void WhenIdle(int quietMs, std::function<void(qint64)> then, int timeoutMs) {
    // A thread of its own watches the loop sleep: a timer on the loop would
    // wake it and never see it idle.
    auto result = std::make_shared<std::atomic<qint64>>(0);
    auto done = std::make_shared<std::atomic<bool>>(false);
    // Quiet time in ns: quietMs 100 gives 100000000.
    const qint64 quiet = qint64(quietMs) * 1000000;
    const qint64 deadline = NowNs() + qint64(timeoutMs) * 1000000;
    std::thread([=] {
        for (;;) {
            // Polls every 2 ms, so a quiet period is confirmed up to about 2 ms after it has
            // elapsed.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const qint64 now = NowNs();
            const qint64 since = blockedSince;
            // The deadline is tested first; on giving up, the time of giving up is passed on.
            if (now > deadline) {
                *result = now;
                break;
            }
            if (blocked && now - since >= quiet) {
                *result = since;
                break;
            }
        }
        *done = true;
        // Wakes the loop, which then finds the wait over.
        QMetaObject::invokeMethod(qApp, [] {}, Qt::QueuedConnection);
    }).detach();
    // This wait's timeout is 5 s longer than the thread's own deadline, so the thread normally
    // ends first and this wait does not expire.
    When([done] { return done->load(); }, [=] { then(result->load()); }, timeoutMs + 5000);
}

bool TimedOut() { return timedOut; }
qint64 MetAt() { return metAt; }

void LoadWatch::Watch(QWebEngineView* view, const QString& url) {
    *done_ = false;
    *ok_ = false;
    // The handler holds its own copies of the shared flags, so any copy of the LoadWatch, such as
    // one captured in a predicate, sees the same state.
    auto done = done_;
    auto ok = ok_;
    QObject::connect(view, &QWebEngineView::loadFinished, view, [view, url, done, ok](bool success) {
        // Only the first matching load counts; later loadFinished signals are ignored.
        if (*done) return;
        // With a url given, loads of other pages are skipped; the comparison uses the fully
        // encoded form, the same form ReportUrl produces.
        if (!url.isEmpty() && view->url().toString(QUrl::FullyEncoded) != url) return;
        *done = true;
        *ok = success;
    });
}

void Report(const QString& key, double value) {
    std::printf("%s %.3f\n", qPrintable(key), value);
    // Flushed per line so the results are out before the _exit the drivers end with.
    std::fflush(stdout);
}

void ReportMs(const QString& key, qint64 ns) { Report(key, double(ns) / 1e6); }

double Median(QList<double> values) {
    if (values.isEmpty()) return 0;
    std::sort(values.begin(), values.end());
    const int n = int(values.size());
    // An odd count takes the middle value; an even count averages the two middle ones, e.g. {1, 3,
    // 4, 9} gives (3 + 4) / 2 = 3.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace bench
