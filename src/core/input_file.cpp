#include "core/input_file.h"

#include "core/edition.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

QString SizeText(qint64 bytes) {
    constexpr qint64 MiB = 1024 * 1024;
    if (bytes >= MiB && bytes % MiB == 0) return QStringLiteral("%1 MiB").arg(bytes / MiB);
    return QString::number(bytes);
}

}  // namespace

QString InputRefusal::Why() const {
    switch (kind) {
        case None:
        case Missing: return QString();
        case NotRegularFile: return tx(QStringLiteral("input.notRegularFile"));
        case NoReadPermission: return tx(QStringLiteral("input.noReadPermission"));
        case TooLarge: return tx(QStringLiteral("input.tooLarge")).arg(SizeText(sizeLimit));
        case SystemError: return systemReason;
    }
    return QString();
}

QString WithWhy(const QString& message, const InputRefusal& refusal) {
    const QString why = refusal.Why();
    return why.isEmpty() ? message : message + QLatin1Char('\n') + why;
}

bool InputFile::Refuse(InputRefusal::Kind kind) {
    refusal_ = InputRefusal();
    refusal_.kind = kind;
    return false;
}

bool InputFile::Fail(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return Refuse(InputRefusal::Missing);
        case EACCES:
        case EPERM: return Refuse(InputRefusal::NoReadPermission);
        case EISDIR:
        case ENXIO:
        case ENODEV: return Refuse(InputRefusal::NotRegularFile);
        default:
            Refuse(InputRefusal::SystemError);
            refusal_.systemReason = QString::fromLocal8Bit(std::strerror(error));
            return false;
    }
}

bool InputFile::Open(const QString& path, qint64 maxSize) {
    file_.close();
    refusal_ = InputRefusal();
    if (path.isEmpty()) return Refuse(InputRefusal::Missing);
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // Looked at before the open, so that a device (a link to one included)
    // is never opened; what the open then gives is checked again.
    if (::stat(native.constData(), &st) != 0) return Fail(errno);
    if (!S_ISREG(st.st_mode)) return Refuse(InputRefusal::NotRegularFile);

    // O_NONBLOCK: a FIFO put in the file's place after the look does not
    // hold the open; O_NOCTTY: nor does a terminal become ours.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Fail(errno);
    auto refuseOpened = [fd, this](InputRefusal::Kind kind) {
        ::close(fd);
        return Refuse(kind);
    };
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return Fail(error);
    }
    if (!S_ISREG(st.st_mode)) return refuseOpened(InputRefusal::NotRegularFile);
    if (maxSize >= 0 && st.st_size > maxSize) {
        refuseOpened(InputRefusal::TooLarge);
        refusal_.sizeLimit = maxSize;
        return false;
    }
    // A regular file never makes a read wait; the flag goes all the same, so
    // that no reader takes a short read for "try again".
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Refuse(InputRefusal::SystemError);
        refusal_.systemReason = file_.errorString();
        return false;
    }
    return true;
}

InputRefusal ReadInputFileStart(const QString& path, qint64 maxBytes, QByteArray& bytes, bool* more) {
    bytes.clear();
    if (more) *more = false;
    InputFile in;
    if (!in.Open(path)) return in.Refusal();
    bytes = in.File().read(maxBytes + 1);
    InputRefusal refusal;
    if (in.File().error() != QFileDevice::NoError) {
        bytes.clear();
        refusal.kind = InputRefusal::SystemError;
        refusal.systemReason = in.File().errorString();
        return refusal;
    }
    if (bytes.size() > maxBytes) {
        bytes.truncate(maxBytes);
        if (more) *more = true;
    }
    return refusal;
}

InputRefusal ReadInputFile(const QString& path, qint64 maxSize, QByteArray& bytes) {
    bytes.clear();
    InputFile in;
    if (!in.Open(path, maxSize)) return in.Refusal();
    // read() with a bound, as the file may have grown since it was looked at.
    bytes = in.File().read(maxSize + 1);
    InputRefusal refusal;
    if (in.File().error() != QFileDevice::NoError) {
        refusal.kind = InputRefusal::SystemError;
        refusal.systemReason = in.File().errorString();
    } else if (bytes.size() > maxSize) {
        refusal.kind = InputRefusal::TooLarge;
        refusal.sizeLimit = maxSize;
    }
    if (refusal) bytes.clear();
    return refusal;
}

}  // namespace core
