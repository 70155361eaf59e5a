#include "vcl/edit.h"

#include "vcl/application.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QValidator>

namespace vcl {

TEdit::TEdit(TComponent* owner) : QLineEdit(), TControl(owner, this) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        SafeCall([&] { if (OnChange) OnChange(this); });
    });
}

namespace {
// The platform's limit holds for what the user types or pastes, not for
// text the program sets: a value read from a file stays whole. Qt's own
// maxLength would cut it, so the limit is a validator (setText bypasses it).
// A text already over the limit may still shrink.
class MaxLengthValidator : public QValidator {
public:
    MaxLengthValidator(QLineEdit* edit, int max) : QValidator(edit), max_(max), length_(edit->text().size()) {
        // While a change is validated the box already shows it; the length
        // to compare with is the one of the last text it accepted.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { length_ = t.size(); });
    }
    State validate(QString& input, int&) const override {
        return input.size() <= max_ || input.size() < length_ ? Acceptable : Invalid;
    }

private:
    int max_;
    qsizetype length_;
};
}  // namespace

void TEdit::SetMaxLength(int n) {
    maxLength_ = n;
    delete validator();
    setValidator(n > 0 ? new MaxLengthValidator(this, n) : nullptr);
}

int TEdit::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TEdit::SelLength() const { return hasSelectedText() ? selectionLength() : 0; }

void TEdit::SetImeMode(TImeMode m) {
    imeMode_ = m;
    Qt::InputMethodHints h = inputMethodHints();
    h.setFlag(Qt::ImhLatinOnly, m == imClose || m == imDisable || m == imSAlpha || m == imAlpha);
    setInputMethodHints(h);
    setAttribute(Qt::WA_InputMethodEnabled, m != imDisable);
}

void TEdit::Undo() {
    const QString before = text();
    undo();
    // Qt counts a box taken back to its first text as unmodified.
    if (text() != before) setModified(true);
}

void TEdit::keyPressEvent(QKeyEvent* e) {
    QPointer<TEdit> alive(this);
    if (DispatchKeyDown(e, OnKeyDown)) {
        e->accept();
        return;
    }
    if (OnKeyPress && !e->text().isEmpty()) {
        const QChar typed = e->text().at(0);
        QChar key = typed;
        SafeCall([&] { OnKeyPress(this, key); });
        if (!alive) return;
        if (key.isNull()) {
            e->accept();
            return;
        }
        if (key != typed) {
            if (!isReadOnly()) insert(QString(key));
            e->accept();
            return;
        }
    }
    const QString before = text();
    QLineEdit::keyPressEvent(e);
    // The box's own undo (Ctrl+Z when the frame's Undo cannot take it) is a
    // change by the user like any other: the box stays modified, where Qt
    // counts a box taken back to its first text as unmodified.
    if (alive && text() != before && !isModified()) setModified(true);
}

void TEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        SafeCall([&] { if (OnEnter) OnEnter(this); });
}

void TEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (IsExitFocusChange(e, this)) SafeCall([&] { if (OnExit) OnExit(this); });
}

void TEdit::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<TEdit> alive(this);
    QLineEdit::mouseReleaseEvent(e);
    if (!alive) return;
    SafeCall([&] { if (OnClick) OnClick(this); });
    if (alive) FireMouseUp(e);
}

}  // namespace vcl
