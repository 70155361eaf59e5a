/*
 * Places controls on a page widget inside a QScrollArea that does not stretch the page to the
 * viewport; UpdateRange sizes the page to the bounding box of its visible children, so the scroll
 * range follows them. One event filter watches the page, each child widget on it and, when
 * aligned, the parent, calling UpdateRange or Realign as they change. TControlScrollBar passes the
 * library's scroll-bar calls to the box's Qt bar of one orientation.
 */
#include "vcl/scrollbox.h"

#include "vcl/application.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace vcl {

int TControlScrollBar::Position() const {
    const QScrollBar* b = orientation_ == Qt::Vertical ? box_->verticalScrollBar() : box_->horizontalScrollBar();
    return b->value();
}

void TControlScrollBar::SetPosition(int p) {
    // The range is brought up to date first, so a position set right after moving controls is not
    // clipped to the old page size.
    box_->UpdateRange();
    QScrollBar* b = orientation_ == Qt::Vertical ? box_->verticalScrollBar() : box_->horizontalScrollBar();
    b->setValue(p);  // QScrollBar keeps it within its range
}

int TControlScrollBar::Range() const {
    // This is the page's whole extent, not the scrollable distance: a 500-pixel-high page in a
    // 200-pixel view gives 500.
    return orientation_ == Qt::Vertical ? box_->page_->height() : box_->page_->width();
}

bool TControlScrollBar::Visible() const {
    const Qt::ScrollBarPolicy p = orientation_ == Qt::Vertical ? box_->verticalScrollBarPolicy()
                                                               : box_->horizontalScrollBarPolicy();
    return p != Qt::ScrollBarAlwaysOff;
}

void TControlScrollBar::SetVisible(bool v) {
    const Qt::ScrollBarPolicy p = v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (orientation_ == Qt::Vertical) box_->setVerticalScrollBarPolicy(p);
    else box_->setHorizontalScrollBarPolicy(p);
}

void TControlScrollBar::SetIncrement(int step) {
    QScrollBar* b = orientation_ == Qt::Vertical ? box_->verticalScrollBar() : box_->horizontalScrollBar();
    b->setSingleStep(step);
}

TScrollBox::TScrollBox(TComponent* owner) : QScrollArea(), TControl(owner, this) {
    page_ = new QWidget;
    page_->installEventFilter(this);
    setWidget(page_);
    setWidgetResizable(false);
    setFrameShape(QFrame::StyledPanel);
    page_->resize(0, 0);
}

void TScrollBox::SetAlign(TAlign a) {
    align_ = a;
    if (parentWidget()) {
        // Removed first so repeated calls leave one filter, and alNone stops following the
        // parent's size.
        parentWidget()->removeEventFilter(this);
        if (a != alNone) parentWidget()->installEventFilter(this);
    }
    Realign();
}

void TScrollBox::Realign() {
    AlignToParent(this, align_);
}

void TScrollBox::UpdateRange() {
    // updating_ turns away a nested call made while the page is being resized.
    if (updating_) return;
    updating_ = true;
    int w = 0, h = 0;
    for (QObject* o : page_->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        // Hidden controls take no room; a control at (300,40) sized 100x20 alone makes the page
        // 400x60.
        if (!c || c->isHidden()) continue;
        w = std::max(w, c->x() + c->width());
        h = std::max(h, c->y() + c->height());
    }
    if (page_->size() != QSize(w, h)) page_->resize(w, h);
    updating_ = false;
}

QSize TScrollBox::VisibleSizeFor(QSize page) const {
    // As the scroll area lays out its bars: one bar takes room from the
    // other direction, so a page that fits in height only without the
    // horizontal bar needs both.
    const QSize whole = maximumViewportSize();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    // Example, a 300x200 view with 15-pixel bars and a 310x190 page: the width needs a horizontal
    // bar, which leaves 185 in height, so the vertical bar is needed too and 285x185 comes back.
    bool vertical = page.height() > whole.height();
    const bool horizontal = page.width() > whole.width() - (vertical ? barWidth : 0);
    if (horizontal && !vertical) vertical = page.height() > whole.height() - barHeight;
    return whole - QSize(vertical ? barWidth : 0, horizontal ? barHeight : 0);
}

bool TScrollBox::eventFilter(QObject* o, QEvent* e) {
    if (o == page_) {
        if (e->type() == QEvent::ChildAdded) {
            auto* ce = static_cast<QChildEvent*>(e);
            // Each new child widget is watched too, so its later moves, resizes and visibility
            // changes reach the branch below.
            if (ce->child()->isWidgetType()) ce->child()->installEventFilter(this);
            UpdateRange();
        } else if (e->type() == QEvent::ChildRemoved) {
            UpdateRange();
        }
    } else if (o == parentWidget() && e->type() == QEvent::Resize) {
        Realign();
    } else if (o->isWidgetType() && static_cast<QWidget*>(o)->parentWidget() == page_) {
        switch (e->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::ShowToParent:
            case QEvent::HideToParent:
                UpdateRange();
                break;
            default:
                break;
        }
    }
    return QScrollArea::eventFilter(o, e);
}

void TScrollBox::wheelEvent(QWheelEvent* e) {
    if (OnMouseWheel) {
        bool handled = false;
        TShiftState s;
        if (e->modifiers() & Qt::ShiftModifier) s |= TShiftFlag::Shift;
        if (e->modifiers() & Qt::ControlModifier) s |= TShiftFlag::Ctrl;
        // If the handler destroys the box, the event is left untouched.
        QPointer<TScrollBox> alive(this);
        SafeCall([&] { OnMouseWheel(this, s, e->angleDelta().y(), e->position().toPoint(), handled); });
        if (!alive) return;
        if (handled) {
            e->accept();
            return;
        }
    }
    QScrollArea::wheelEvent(e);
}

void TScrollBox::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<TScrollBox> alive(this);
    QScrollArea::mouseReleaseEvent(e);
    SafeCall([&] { if (OnClick) OnClick(this); });
    if (alive) FireMouseUp(e);
}

}  // namespace vcl
