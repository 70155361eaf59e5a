/*
 * Holds the Qt-facing half of every control: colour, font, hint, focus, parent and key handling
 * act on the widget passed in as self. Keys go through DispatchKeyDown, where the form's preview
 * handler runs before the control's own, and either can stop the key. Parent and form lookups walk
 * Qt's parent chain.
 */
#include "vcl/control.h"

#include "vcl/application.h"
#include "vcl/form.h"
#include "vcl/keys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace vcl {

QColor ToQColor(TColor c) {
    // A top byte of all ones marks a system colour, whose low byte picks a palette role; any other
    // value unknown there gets the button colour.
    if ((unsigned(c) & 0xFF000000u) == 0xFF000000u) {
        const QPalette p = QApplication::palette();
        switch (c & 0xFF) {
            case 5: return p.color(QPalette::Base);
            case 8: return p.color(QPalette::Text);
            case 24: return QColor(255, 255, 225);  // info background
            default: return p.color(QPalette::Button);  // button face
        }
    }
    // Otherwise the lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Includes w itself, so a form finds itself.
TForm* FormOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* f = dynamic_cast<TForm*>(w)) return f;
    return nullptr;
}

TControl::TControl(TComponent* owner, QWidget* self) : TComponent(owner), self_(self) {}

TControl* TControl::Parent() const {
    // Starts at the parent, so a control is never its own Parent.
    for (QWidget* w = self_->parentWidget(); w; w = w->parentWidget())
        if (auto* c = dynamic_cast<TControl*>(w)) return c;
    return nullptr;
}

void TControl::SetParent(TControl* parent) {
    // Counts as visible unless it was explicitly hidden, since Qt reports a never-shown widget as
    // hidden too.
    const bool visible = !self_->isHidden() || !self_->testAttribute(Qt::WA_WState_ExplicitShowHide);
    // A control's children go into the parent's client widget, not the parent widget itself.
    self_->setParent(parent ? parent->ClientWidget() : nullptr);
    // Reparenting hides a widget in Qt; a control keeps its own flag.
    if (parent && visible) self_->setVisible(true);
}

TForm* TControl::ParentForm() const { return FormOf(self_); }

void TControl::SetBounds(int left, int top, int width, int height) {
    self_->setGeometry(left, top, width, height);
}

void TControl::SetColor(TColor c) {
    color_ = c;
    QPalette p = self_->palette();
    p.setColor(ColorRole(), ToQColor(c));
    self_->setPalette(p);
    // Without background fill Qt would not paint the palette colour behind the widget.
    self_->setAutoFillBackground(true);
}

void TControl::SetFontColor(TColor c) {
    fontColor_ = c;
    QPalette p = self_->palette();
    const QColor q = ToQColor(c);
    // Sets all three text roles so labels, edits and buttons all take the colour.
    p.setColor(QPalette::WindowText, q);
    p.setColor(QPalette::Text, q);
    p.setColor(QPalette::ButtonText, q);
    self_->setPalette(p);
}

int TControl::FontSize() const { return self_->font().pointSize(); }

void TControl::SetFontSize(int points) {
    QFont f = self_->font();
    f.setPointSize(points);
    self_->setFont(f);
}

bool TControl::FontBold() const { return self_->font().bold(); }

void TControl::SetFontBold(bool bold) {
    QFont f = self_->font();
    f.setBold(bold);
    self_->setFont(f);
}

QString TControl::FontName() const { return self_->font().family(); }

void TControl::SetFontName(const QString& family) {
    QFont f = self_->font();
    f.setFamily(family);
    self_->setFont(f);
}

void TControl::SetHint(const QString& hint) {
    hint_ = hint;
    ApplyToolTip();
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    ApplyToolTip();
}

void TControl::ApplyToolTip() {
    // The tooltip shows only the short part; with ShowHint off it is cleared.
    self_->setToolTip(showHint_ ? GetShortHint(hint_) : QString());
}

bool TControl::CanFocus() const {
    // Any hidden or disabled widget up to the window makes focusing impossible.
    for (const QWidget* w = self_; w; w = w->parentWidget()) {
        if (w->isHidden() || !w->isEnabled()) return false;
        if (w->isWindow()) break;
    }
    return self_->focusPolicy() != Qt::NoFocus;
}

void TControl::SetFocus() { self_->setFocus(Qt::OtherFocusReason); }

bool TControl::DispatchKeyDown(QKeyEvent* e, const TKeyEvent& handler) {
    WORD key = VirtualKey(e);
    const TShiftState shift = ShiftState(e);
    QPointer<QWidget> alive(self_);
    TForm* form = ParentForm();
    // The form's preview runs first, and only when KeyPreview is set.
    if (form && form->KeyPreview && form->OnKeyDown) {
        SafeCall([&] { form->OnKeyDown(this, key, shift); });
        // True means the key is used up: the control was destroyed or a handler set key to 0.
        if (!alive) return true;
        if (key == 0) return true;
    }
    if (handler) {
        SafeCall([&] { handler(this, key, shift); });
        if (!alive) return true;
        if (key == 0) return true;
    }
    return false;
}

bool TControl::IsExitFocusChange(QFocusEvent* e, QWidget* self) {
    // Window switches and popups are not a move to another control.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return false;
    QWidget* next = QApplication::focusWidget();
    if (!next || next == self) return false;
    // True only when focus moves to another widget on the same form, such as by Tab to the next
    // edit.
    return FormOf(next) == FormOf(self);
}

void TControl::FireMouseUp(QMouseEvent* e) {
    if (!OnMouseUp) return;
    // Any button other than right or middle counts as left.
    TMouseButton b = e->button() == Qt::RightButton ? mbRight
                     : e->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
    TShiftState s;
    if (e->modifiers() & Qt::ShiftModifier) s |= TShiftFlag::Shift;
    if (e->modifiers() & Qt::ControlModifier) s |= TShiftFlag::Ctrl;
    // Coordinates are relative to the widget.
    const QPoint p = e->position().toPoint();
    SafeCall([&] { OnMouseUp(this, b, s, p.x(), p.y()); });
}

}  // namespace vcl
