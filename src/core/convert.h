#pragma once
// The class library's text-to-number and text-to-date conversions. A text
// that does not convert raises EConvertError with the class library's own
// message, which the application's handler shows in an error box.

#include <QDate>
#include <QString>
#include <stdexcept>

namespace core {

class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    QString Message() const { return message_; }

private:
    QString message_;
};

// Whole numbers: optional sign, decimal digits, or "$" followed by hex digits;
// blanks around the text are not allowed. Message "'x' is not a valid integer value".
int StrToInt(const QString& s);
// Decimal numbers with "." as the point and an optional exponent; blanks at
// both ends are ignored. Message "'x' is not a valid floating point value".
double StrToFloat(const QString& s);
// A date in the edition's short date format; also accepted: the other
// edition's form and "yyyy-MM-dd". Message "'x' is not a valid date".
QDate StrToDate(const QString& s);
// The date in the edition's short date format.
QString DateToStr(const QDate& d);

}  // namespace core
