#pragma once
// The class library's arithmetic and range errors. The calculation raises
// them where a value read from the grid makes a step impossible (a PHF of 0,
// a leg count beyond the grid) instead of writing "inf" or reading past the
// grid; like a conversion error, the operation stops there, keeps what it
// has written, and the application's handler shows the message.

#include <QString>
#include <stdexcept>

namespace core {

class EMathError : public std::runtime_error {
public:
    explicit EMathError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    QString Message() const { return message_; }

private:
    QString message_;
};

// "Floating point division by zero"
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(QStringLiteral("Floating point division by zero")) {}
};

// "Invalid floating point operation"
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(QStringLiteral("Invalid floating point operation")) {}
};

// "Range check error"
class ERangeError : public std::runtime_error {
public:
    ERangeError() : std::runtime_error("Range check error") {}
    QString Message() const { return QStringLiteral("Range check error"); }
};

}  // namespace core
