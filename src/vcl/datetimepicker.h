#pragma once
// TDateTimePicker: a date in the edition's short date format with a drop-down
// calendar. OnChange comes on every change the user makes, by the calendar or
// the keyboard; a date set by the program raises nothing.

#include "vcl/control.h"

#include <QDateEdit>
#include <QDateTime>

namespace vcl {

class TDateTimePicker : public QDateEdit, public TControl {
    Q_OBJECT
public:
    explicit TDateTimePicker(TComponent* owner);

    QDate Date() const { return date(); }
    void SetDate(const QDate& d);
    // The control shows the date only; the time of day is kept as given.
    QDateTime DateTime() const { return QDateTime(date(), time_); }
    void SetDateTime(const QDateTime& dt);

    TNotifyEvent OnChange;
    TKeyEvent OnKeyDown;
    TNotifyEvent OnExit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool programChange_ = false;
    QDate shownDate_;  // the date OnChange last saw
    QTime time_;
};

}  // namespace vcl
