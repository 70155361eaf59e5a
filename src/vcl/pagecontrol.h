#pragma once
// TPageControl and TTabSheet: pages with tabs. A sheet is created with its
// owner and put on a page control with SetPageControl; controls placed on a
// sheet live in its client area.

#include "vcl/control.h"

#include <QTabWidget>
#include <QWidget>

namespace vcl {

class TPageControl;

class TTabSheet : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& c);
    TPageControl* PageControl() const { return pageControl_; }
    void SetPageControl(TPageControl* pc);
    int PageIndex() const;

private:
    friend class TPageControl;
    QString caption_;
    TPageControl* pageControl_ = nullptr;
};

class TPageControl : public QTabWidget, public TControl {
    Q_OBJECT
public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;

    int PageCount() const { return count(); }
    TTabSheet* Pages(int i) const;
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int i);

    // Raised when the user turns to another page, not when the program does.
    TNotifyEvent OnChange;

private:
    friend class TTabSheet;
    bool programChange_ = false;
};

}  // namespace vcl
