/*
 * Resizes the bar's Control by how far the mouse moved vertically since the left-button press. The
 * height is kept between MinSize and the parent's height less MinSize, and OnMoved is raised after
 * each change.
 */
#include "vcl/splitter.h"

#include "vcl/application.h"

#include <QMouseEvent>

namespace vcl {

TSplitter::TSplitter(TComponent* owner) : QWidget(), TControl(owner, this) {
    setCursor(Qt::SplitVCursor);
    resize(100, 3);
}

void TSplitter::mousePressEvent(QMouseEvent* e) {
    // grab_ holds the press's y in the bar's own coordinates; -1 means no drag is under way.
    if (e->button() == Qt::LeftButton) grab_ = int(e->position().y());
}

void TSplitter::mouseMoveEvent(QMouseEvent* e) {
    if (grab_ < 0 || !control_) return;
    const int dy = int(e->position().y()) - grab_;
    int h = control_->Height() + dy;
    if (h < minSize_) h = minSize_;
    // Example: parent 200 high and MinSize 30 caps heights at 170; a parent under 60 high still
    // allows MinSize.
    if (parentWidget() && h > parentWidget()->height() - minSize_) h = std::max(minSize_, parentWidget()->height() - minSize_);
    if (h == control_->Height()) return;
    control_->SetHeight(h);
    SafeCall([&] { if (OnMoved) OnMoved(this); });
}

void TSplitter::mouseReleaseEvent(QMouseEvent*) { grab_ = -1; }

}  // namespace vcl
