// Things under a file's name that are no readable or writable file: a FIFO,
// a link to a device or to a file elsewhere, a folder, a socket, a file the
// user may not read. Header-only, Core and POSIX.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace rbtest {

inline bool MakeFifo(const QString& path) {
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline bool MakeLink(const QString& target, const QString& path) {
    QFile::remove(path);
    return QFile::link(target, path);
}

// A bound Unix socket at path, closed (the name stays) when it goes.
class SocketFile {
public:
    explicit SocketFile(const QString& path) {
        QFile::remove(path);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (fd_ < 0 || size_t(name.size()) >= sizeof a.sun_path) return;
        std::memcpy(a.sun_path, name.constData(), size_t(name.size()));
        ok_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~SocketFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
};

// A safety net for a program that does block on a FIFO: without it a broken
// build would hang until the test runner kills it. Once a generous grace has
// passed without stop(), it plays the missing other end: for a program
// blocked reading it keeps opening the writing end (the reader then goes on
// to an empty file, which the test reports as a wrong answer); for one
// blocked writing it opens the reading end and drains what comes. A program
// that never blocks never meets it, and rescued() stays false.
class FifoRescue {
public:
    enum Blocked { BlockedReading, BlockedWriting };
    FifoRescue(const QString& fifo, Blocked side, std::chrono::seconds grace = std::chrono::seconds(30))
        : path_(QFile::encodeName(fifo)), side_(side), thread_([this, grace] { Run(grace); }) {}
    ~FifoRescue() { stop(); }
    FifoRescue(const FifoRescue&) = delete;
    FifoRescue& operator=(const FifoRescue&) = delete;

    // The test is past the step that could block.
    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    // True when the program was still blocked after the grace.
    bool rescued() const { return rescued_; }

private:
    void Run(std::chrono::seconds grace) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, grace, [this] { return stopped_; })) return;
        if (side_ == BlockedWriting) {
            rescued_ = true;
            const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) return;
            char buffer[4096];
            while (!stopped_) {
                lock.unlock();
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 100) > 0 && ::read(fd, buffer, sizeof buffer) <= 0) ::usleep(10000);
                lock.lock();
            }
            ::close(fd);
            return;
        }
        while (!stopped_) {
            // Non-blocking: without a reader this fails at once (ENXIO).
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                rescued_ = true;
                ::close(fd);
            }
            wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopped_; });
        }
    }
    QByteArray path_;
    Blocked side_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    std::atomic<bool> rescued_{false};
    std::thread thread_;
};

// A file that this thread may not read while the scope lasts: its mode is
// 000, and for the super-user, whom permissions do not bind, the thread
// also gives up the capabilities that override them (capabilities belong to
// each thread; the permitted set keeps them, so they come back at the end).
// The refusal is the system's own. ok() is false when the file stays
// readable all the same.
class UnreadableScope {
public:
    explicit UnreadableScope(const QString& path) : path_(path) {
        QFile::setPermissions(path_, QFileDevice::Permissions());
        if (!Readable()) {
            ok_ = true;
            return;
        }
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct dropped[2];
        std::memcpy(dropped, saved_, sizeof dropped);
        dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (::syscall(SYS_capset, &header_, dropped) != 0) return;
        dropped_ = true;
        ok_ = !Readable();
    }
    ~UnreadableScope() {
        if (dropped_) ::syscall(SYS_capset, &header_, saved_);
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    bool ok() const { return ok_; }

private:
    bool Readable() const {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
        return fd >= 0;
    }
    QString path_;
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
    bool ok_ = false;
};

}  // namespace rbtest
