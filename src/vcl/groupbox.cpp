/*
 * TGroupBox and TPanel put a Qt group box and frame into the control tree. A mouse release runs
 * OnClick and then the mouse-up event, but only if the handler left the control alive. TPanel
 * draws its caption itself over the frame. Once aligned, it watches its parent's resizes and
 * places itself again.
 */
#include "vcl/groupbox.h"

#include "vcl/application.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>

namespace vcl {

TGroupBox::TGroupBox(TComponent* owner) : QGroupBox(), TControl(owner, this) {}

void TGroupBox::mouseReleaseEvent(QMouseEvent* e) {
    // OnClick may free the control, so FireMouseUp runs only while this pointer still holds it.
    QPointer<TGroupBox> alive(this);
    QGroupBox::mouseReleaseEvent(e);
    SafeCall([&] { if (OnClick) OnClick(this); });
    if (alive) FireMouseUp(e);
}

// Stretches w along one side of its parent and keeps its own thickness. For example, with alBottom
// a 20-high panel in a 300-high parent goes to y=280 at full width.
void AlignToParent(QWidget* w, TAlign align) {
    QWidget* p = w->parentWidget();
    if (!p || align == alNone) return;
    const QRect r = p->rect();
    switch (align) {
        case alTop: w->setGeometry(0, 0, r.width(), w->height()); break;
        case alBottom: w->setGeometry(0, r.height() - w->height(), r.width(), w->height()); break;
        case alLeft: w->setGeometry(0, 0, w->width(), r.height()); break;
        case alRight: w->setGeometry(r.width() - w->width(), 0, w->width(), r.height()); break;
        case alClient: w->setGeometry(r); break;
        case alNone: break;
    }
}

TPanel::TPanel(TComponent* owner) : QFrame(), TControl(owner, this) {
    SetBevelOuter(bvRaised);
}

void TPanel::SetCaption(const QString& c) {
    caption_ = c;
    update();
}

void TPanel::SetAlignment(TAlignment a) {
    alignment_ = a;
    update();
}

void TPanel::SetBevelOuter(TPanelBevel b) {
    setFrameShape(b == bvNone ? QFrame::NoFrame : QFrame::Panel);
    setFrameShadow(b == bvLowered ? QFrame::Sunken : QFrame::Raised);
}

void TPanel::SetAlign(TAlign a) {
    align_ = a;
    if (parentWidget()) {
        // Removing first keeps at most one filter after repeated calls; alNone then stops the
        // following.
        parentWidget()->removeEventFilter(this);
        if (a != alNone) parentWidget()->installEventFilter(this);
    }
    Realign();
}

bool TPanel::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget() && e->type() == QEvent::Resize) Realign();
    // False lets the parent still handle its own resize.
    return false;
}

void TPanel::Realign() {
    AlignToParent(this, align_);
}

void TPanel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (caption_.isEmpty()) return;
    QPainter p(this);
    const Qt::Alignment h = alignment_ == taCenter ? Qt::AlignHCenter
                            : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    // Insets the text 2 pixels from each side of the frame.
    p.drawText(contentsRect().adjusted(2, 0, -2, 0), h | Qt::AlignVCenter, caption_);
}

void TPanel::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<TPanel> alive(this);
    QFrame::mouseReleaseEvent(e);
    SafeCall([&] { if (OnClick) OnClick(this); });
    if (alive) FireMouseUp(e);
}

}  // namespace vcl
