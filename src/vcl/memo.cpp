/*
 * Turns a plain-text edit into the library's multi-line box, passing Qt's text-change signal and
 * the key, focus and mouse handlers on to OnChange, OnKeyDown, OnExit and OnClick, each run
 * through SafeCall. Lines are read and written through the whole text: Lines splits it, and
 * SetLines and AddLine join it again and hand it to SetText, which clears the document's modified
 * flag.
 */
#include "vcl/memo.h"

#include "vcl/application.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

namespace vcl {

TMemo::TMemo(TComponent* owner) : QPlainTextEdit(), TControl(owner, this) {
    ApplyScrollBars();
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        SafeCall([&] { if (OnChange) OnChange(this); });
    });
}

void TMemo::SetText(const QString& t) {
    setPlainText(t);
    // Text set by the program counts as unchanged, so Modified() reads false right after; only
    // later edits set it.
    document()->setModified(false);
}

QStringList TMemo::Lines() const {
    const QString t = toPlainText();
    if (t.isEmpty()) return {};
    QStringList l = t.split('\n');
    // Text ending in a line break splits into a last empty string, which is dropped: "a\nb\n" and
    // "a\nb" both give two lines.
    if (l.last().isEmpty()) l.removeLast();
    return l;
}

void TMemo::SetLines(const QStringList& lines) { SetText(lines.join('\n')); }

void TMemo::AddLine(const QString& line) {
    // The whole text is rebuilt and set again, so adding a line also resets Modified.
    QStringList l = Lines();
    l << line;
    SetLines(l);
}

void TMemo::SetScrollBars(TScrollStyle s) {
    scrollBars_ = s;
    ApplyScrollBars();
}

void TMemo::SetWordWrap(bool w) { setLineWrapMode(w ? WidgetWidth : NoWrap); }

void TMemo::ApplyScrollBars() {
    const bool v = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    const bool h = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::keyPressEvent(QKeyEvent* e) {
    if (DispatchKeyDown(e, OnKeyDown)) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TMemo::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    if (IsExitFocusChange(e, this)) SafeCall([&] { if (OnExit) OnExit(this); });
}

void TMemo::mouseReleaseEvent(QMouseEvent* e) {
    // A handler may destroy the control; alive then reads null and nothing after it touches the
    // object.
    QPointer<TMemo> alive(this);
    QPlainTextEdit::mouseReleaseEvent(e);
    if (!alive) return;
    SafeCall([&] { if (OnClick) OnClick(this); });
    if (alive) FireMouseUp(e);
}

}  // namespace vcl
