#pragma once
// What someone may leave in the report folder where a report goes: a
// symbolic link to a file elsewhere, or a FIFO that blocks whoever opens it
// for writing until a reader comes. FifoRescue keeps a test that meets a
// program blocked on such a FIFO from hanging: when the test has not called
// release() within the limit, it opens the FIFO as the missing reader, reads
// what comes, and reports that it had to.
// Header-only; Core and POSIX only.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace rbtest {

// Replaces whatever is at `at` with a symbolic link to `target`.
inline bool PlantLink(const QString& at, const QString& target) {
    QFile::remove(at);
    return QFile::link(target, at);
}

// Replaces whatever is at `at` with a FIFO that nobody reads.
inline bool PlantFifo(const QString& at) {
    QFile::remove(at);
    return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0;
}

class FifoRescue {
public:
    explicit FifoRescue(const QString& fifo, std::chrono::seconds limit = std::chrono::seconds(60))
        : path_(QFile::encodeName(fifo)), thread_([this, limit] { run(limit); }) {}
    ~FifoRescue() { release(); }
    FifoRescue(const FifoRescue&) = delete;
    FifoRescue& operator=(const FifoRescue&) = delete;

    // The test is past the step that could block: the reader is not needed.
    void release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    // True when the program was still blocked at the limit.
    bool hadToRescue() const { return rescued_; }

private:
    void run(std::chrono::seconds limit) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, limit, [this] { return released_; })) return;
        rescued_ = true;
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        char buffer[4096];
        // Reads until released: the program writes as long as it wants to.
        while (!released_) {
            lock.unlock();
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                if (::read(fd, buffer, sizeof buffer) <= 0) ::usleep(10000);
            }
            lock.lock();
        }
        ::close(fd);
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    std::atomic<bool> rescued_{false};
    std::thread thread_;
};

}  // namespace rbtest
