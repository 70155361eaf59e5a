#include "vcl/edit.h"

#include "vcl/application.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

namespace vcl {

TEdit::TEdit(TComponent* owner) : QLineEdit(), TControl(owner, this) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        SafeCall([&] { if (OnChange) OnChange(this); });
    });
}

void TEdit::SetMaxLength(int n) {
    maxLength_ = n;
    setMaxLength(n > 0 ? n : 32767);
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
    QLineEdit::keyPressEvent(e);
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
