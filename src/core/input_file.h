#pragma once
// Files the program reads from outside: project and case files, the history
// file, the factor tables, the pictures. A name may stand for something that
// is no file at all: a FIFO would hold open() until a writer comes (for ever,
// with the main thread and every window with it), a device such as
// /dev/zero never ends, a folder holds no text. Each is refused at once, and
// the open itself cannot block: it is made non-blocking and the opened file
// is checked, so nothing can be swapped in between the check and the read.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace core {

// Why a file was not read.
struct InputRefusal {
    enum Kind {
        None,
        Missing,           // no such file
        NotRegularFile,    // a folder, FIFO, socket or device
        NoReadPermission,  // the user may not read it
        TooLarge,          // larger than its reader takes
        SystemError,       // any other failure; systemReason says which
    };
    Kind kind = None;
    qint64 sizeLimit = 0;  // with TooLarge: the largest size taken
    QString systemReason;  // with SystemError: the system's own words

    explicit operator bool() const { return kind != None; }
    // One line in the running edition saying why the file was not read;
    // empty without a refusal and for a missing file, which the cannot-open
    // messages name themselves.
    QString Why() const;
};

// A cannot-open message with the refusal's reason on a line of its own
// (the message as it is when there is no reason to add).
QString WithWhy(const QString& message, const InputRefusal& refusal);

constexpr qint64 NoSizeLimit = -1;

class InputFile {
public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Opens a regular file for reading; anything else is refused without
    // waiting, and so is a file of more than maxSize bytes (NoSizeLimit: any
    // size). A device is not even opened, as opening one can do something.
    bool Open(const QString& path, qint64 maxSize = NoSizeLimit);
    // Open for reading once Open gave true (its fileName() is empty).
    QFile& File() { return file_; }
    const InputRefusal& Refusal() const { return refusal_; }

private:
    bool Refuse(InputRefusal::Kind kind);
    bool Fail(int error);

    QFile file_;
    InputRefusal refusal_;
};

// The whole file at path, refused (bytes empty) when it is larger than
// maxSize. The read is bounded too, as a file may grow while it is read.
InputRefusal ReadInputFile(const QString& path, qint64 maxSize, QByteArray& bytes);

// The first maxBytes bytes of the file at path (all of a shorter one); more
// says whether the file goes on after them.
InputRefusal ReadInputFileStart(const QString& path, qint64 maxBytes, QByteArray& bytes, bool* more = nullptr);

}  // namespace core
