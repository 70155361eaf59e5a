#pragma once
// TScrollBox: a scrolling area whose controls keep fixed places on a client
// page. The page grows to hold every control placed on it, so the scroll
// range follows the controls as they move.

#include "vcl/control.h"
#include "vcl/groupbox.h"

#include <QScrollArea>

namespace vcl {

class TScrollBox;

// The class library's scroll-bar object of a scroll box.
class TControlScrollBar {
public:
    TControlScrollBar(TScrollBox* box, Qt::Orientation o) : box_(box), orientation_(o) {}
    int Position() const;
    void SetPosition(int p);  // kept within the range
    int Range() const;        // extent of the client page
    bool Visible() const;
    void SetVisible(bool v);
    void SetSmooth(bool) {}   // drawing style only
    void SetIncrement(int step);

private:
    TScrollBox* box_;
    Qt::Orientation orientation_;
};

class TScrollBox : public QScrollArea, public TControl {
    Q_OBJECT
public:
    explicit TScrollBox(TComponent* owner);

    QWidget* ClientWidget() const override { return page_; }
    TControlScrollBar* VertScrollBar() { return &vert_; }
    TControlScrollBar* HorzScrollBar() { return &horz_; }
    TAlign Align() const { return align_; }
    void SetAlign(TAlign a);
    // Recomputes the page size from the controls on it (runs by itself when
    // a control moves, resizes, shows or hides).
    void UpdateRange();
    // The size of the visible area at the box's present size when its page
    // is `page` big and each scroll bar shows only if the page needs it
    // (whether a bar is turned off is not looked at).
    QSize VisibleSizeFor(QSize page) const;

    // Wheel over the box: delta +120 per notch away from the user. A handler
    // that sets Handled keeps the box from scrolling by itself.
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, QPoint MousePos, bool& Handled)> OnMouseWheel;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    friend class TControlScrollBar;
    void Realign();
    QWidget* page_;
    TControlScrollBar vert_{this, Qt::Vertical};
    TControlScrollBar horz_{this, Qt::Horizontal};
    TAlign align_ = alNone;
    bool updating_ = false;
};

}  // namespace vcl
