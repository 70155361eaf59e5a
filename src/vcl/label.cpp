/*
 * TLabel stores its alignment and layout and merges them into one Qt alignment. Changing the
 * caption or AutoSize refits the label to its text.
 */
#include "vcl/label.h"

#include "vcl/application.h"

#include <QPointer>

namespace vcl {

TLabel::TLabel(TComponent* owner) : QLabel(), TControl(owner, this) {
    // Plain text, so a caption holding markup shows as written.
    setTextFormat(Qt::PlainText);
    ApplyAlignment();
}

void TLabel::SetCaption(const QString& c) {
    setText(c);
    Fit();
}

void TLabel::SetAutoSize(bool a) {
    autoSize_ = a;
    Fit();
}

void TLabel::SetAlignment(TAlignment a) {
    alignment_ = a;
    ApplyAlignment();
}

void TLabel::SetLayout(TTextLayout l) {
    layout_ = l;
    ApplyAlignment();
}

void TLabel::ApplyAlignment() {
    // Any alignment other than center or right becomes left, and any layout other than center or
    // bottom becomes top.
    Qt::Alignment h = alignment_ == taCenter ? Qt::AlignHCenter
                      : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    Qt::Alignment v = layout_ == tlCenter ? Qt::AlignVCenter
                      : layout_ == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    setAlignment(h | v);
}

void TLabel::Fit() {
    // Turning AutoSize off keeps the current size; it takes effect from the next caption on.
    if (autoSize_) resize(sizeHint());
}

void TLabel::mouseReleaseEvent(QMouseEvent* e) {
    // OnClick may delete the label, so FireMouseUp runs only if it still exists.
    QPointer<TLabel> alive(this);
    QLabel::mouseReleaseEvent(e);
    SafeCall([&] { if (OnClick) OnClick(this); });
    if (alive) FireMouseUp(e);
}

}  // namespace vcl
