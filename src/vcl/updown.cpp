/*
 * Builds two auto-repeating arrow buttons stacked in a layout and binds them to an edit box
 * through an event filter. The filter keeps the arrows against the box's right edge, shows and
 * hides them with the box, and turns Up and Down key presses into steps. Each step reads the
 * position from the box's text, moves it by Increment within Min..Max (wrapping if asked), writes
 * it back and raises OnClick.
 */
#include "vcl/updown.h"

#include "vcl/application.h"
#include "vcl/edit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vcl {

TUpDown::TUpDown(TComponent* owner) : QWidget(), TControl(owner, this) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    // NoFocus keeps the focus in the box. The Ignored size policies let the layout shrink the
    // buttons to whatever height the control is given.
    for (QToolButton* b : {up_, down_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        lay->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { Step(btNext); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(btPrev); });
    resize(17, 21);
}

TUpDown::~TUpDown() {
    // The box stops passing its events to this control.
    if (associate_) associate_->removeEventFilter(this);
}

void TUpDown::SetAssociate(TEdit* edit) {
    if (associate_) associate_->removeEventFilter(this);
    associate_ = edit;
    if (!edit) return;
    // The box's current geometry and visibility are taken at once, and the stored position
    // replaces its text.
    edit->installEventFilter(this);
    Reposition();
    SetPosition(position_);
}

void TUpDown::Reposition() {
    if (!associate_) return;
    // The arrows become a sibling of the box, so their geometry uses the same coordinates as the
    // box's.
    if (parentWidget() != associate_->parentWidget()) setParent(associate_->parentWidget());
    setGeometry(associate_->x() + associate_->width(), associate_->y(), width(), associate_->height());
    // The arrows are only shown here, never hidden; hiding follows the box's HideToParent event.
    if (!associate_->isHidden()) show();
}

int TUpDown::Position() const {
    if (associate_) {
        bool ok = false;
        const int v = associate_->Text().toInt(&ok);
        // Text that is not a whole number, or lies outside Min..Max, leaves position_ as it was.
        // position_ is mutable so this const getter can keep it.
        if (ok && v >= min_ && v <= max_) position_ = v;
    }
    return position_;
}

void TUpDown::SetPosition(int p) {
    // Example: with Min 0 and Max 100, SetPosition(150) stores 100 and writes "100" into the box.
    position_ = p < min_ ? min_ : p > max_ ? max_ : p;
    if (associate_) associate_->SetText(QString::number(position_));
}

void TUpDown::Step(TUDBtnType button) {
    const int from = Position();
    int to = button == btNext ? from + increment_ : from - increment_;
    // Example: Min 0, Max 10, Increment 3, at 9: a next step gives 12, so 10 without Wrap or 0
    // with it. At 10 without Wrap the result equals from, and the step returns.
    if (to > max_) to = wrap_ ? min_ : max_;
    if (to < min_) to = wrap_ ? max_ : min_;
    if (to == from) return;
    // Written as the program writes a text: the box's modified flag stays
    // clear, and the click handler decides what the step means.
    SetPosition(to);
    SafeCall([&] { if (OnClick) OnClick(this, button); });
}

bool TUpDown::eventFilter(QObject* o, QEvent* e) {
    if (o == associate_) {
        switch (e->type()) {
            case QEvent::Move:
            case QEvent::Resize:
                Reposition();
                break;
            case QEvent::ShowToParent:
                show();
                break;
            case QEvent::HideToParent:
                hide();
                break;
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(e);
                if (arrowKeys_ && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
                    Step(k->key() == Qt::Key_Up ? btNext : btPrev);
                    // Returning true keeps the key press from reaching the box as well.
                    return true;
                }
                break;
            }
            default:
                break;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace vcl
