#pragma once
// TSplitter: a bar the user drags to resize the control before it (the one
// above a horizontal bar). The bar resizes that control and raises OnMoved;
// whoever lays out the window places the rest after it.

#include "vcl/control.h"

#include <QWidget>

namespace vcl {

class TSplitter : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TSplitter(TComponent* owner);

    // The control whose height the bar changes.
    TControl* Control() const { return control_; }
    void SetControl(TControl* c) { control_ = c; }
    int MinSize() const { return minSize_; }
    void SetMinSize(int m) { minSize_ = m; }

    TNotifyEvent OnMoved;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TControl* control_ = nullptr;
    int minSize_ = 30;
    int grab_ = -1;
};

}  // namespace vcl
