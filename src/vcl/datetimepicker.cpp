/*
 * Wraps a date edit with a calendar popup whose user edits raise OnChange once per real date
 * change, while SetDate and SetDateTime update it without events. The dateChanged handler compares
 * the new date with shownDate_ and checks programChange_, and key presses pass through
 * DispatchKeyDown before the edit sees them.
 */
#include "vcl/datetimepicker.h"

#include "core/edition.h"
#include "vcl/application.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace vcl {

TDateTimePicker::TDateTimePicker(TComponent* owner) : QDateEdit(), TControl(owner, this) {
    setCalendarPopup(true);
    setDisplayFormat(core::edition().shortDateFormat());
    setDateRange(QDate(1752, 9, 14), QDate(9999, 12, 31));
    shownDate_ = date();
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        // Enter re-reads the text and reports the date again even when it
        // stayed the same: that is no change.
        if (d == shownDate_) return;
        // Updated even for a program change, so a user who later picks that same date raises
        // nothing.
        shownDate_ = d;
        if (programChange_) return;
        SafeCall([&] { if (OnChange) OnChange(this); });
    });
}

void TDateTimePicker::SetDate(const QDate& d) {
    programChange_ = true;
    setDate(d);
    programChange_ = false;
}

void TDateTimePicker::SetDateTime(const QDateTime& dt) {
    time_ = dt.time();
    SetDate(dt.date());
}

void TDateTimePicker::keyPressEvent(QKeyEvent* e) {
    if (DispatchKeyDown(e, OnKeyDown)) {
        e->accept();
        return;
    }
    QDateEdit::keyPressEvent(e);
}

void TDateTimePicker::focusOutEvent(QFocusEvent* e) {
    QDateEdit::focusOutEvent(e);
    if (IsExitFocusChange(e, this)) SafeCall([&] { if (OnExit) OnExit(this); });
}

}  // namespace vcl
