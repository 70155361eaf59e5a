/*
 * Keeps tab sheets and their page control linked both ways: a sheet holds its control, the control
 * holds the sheets as its tab pages, and each destructor unlinks from the other. Every page change
 * made from code sets programChange_ around the Qt call so the currentChanged handler skips
 * OnChange, leaving it to the user's page turns.
 */
#include "vcl/pagecontrol.h"

#include "vcl/application.h"

namespace vcl {

TTabSheet::TTabSheet(TComponent* owner) : QWidget(), TControl(owner, this) {}

TTabSheet::~TTabSheet() {
    // Taking a page away is the program's change: no OnChange.
    if (pageControl_) {
        const int i = pageControl_->indexOf(this);
        pageControl_->programChange_ = true;
        // indexOf gives -1 if the sheet is no longer a page; nothing is removed then.
        if (i >= 0) pageControl_->removeTab(i);
        pageControl_->programChange_ = false;
    }
}

void TTabSheet::SetCaption(const QString& c) {
    caption_ = c;
    // Without a page control the caption is only stored; SetPageControl hands it to the tab when
    // the sheet is added.
    if (pageControl_) pageControl_->setTabText(pageControl_->indexOf(this), c);
}

void TTabSheet::SetPageControl(TPageControl* pc) {
    if (pageControl_ == pc) return;
    if (pageControl_) {
        pageControl_->programChange_ = true;
        pageControl_->removeTab(pageControl_->indexOf(this));
        pageControl_->programChange_ = false;
    }
    pageControl_ = pc;
    if (pc) {
        pc->programChange_ = true;
        pc->addTab(this, caption_);
        pc->programChange_ = false;
    }
}

int TTabSheet::PageIndex() const { return pageControl_ ? pageControl_->indexOf(const_cast<TTabSheet*>(this)) : -1; }

TPageControl::TPageControl(TComponent* owner) : QTabWidget(), TControl(owner, this) {
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (programChange_) return;
        SafeCall([&] { if (OnChange) OnChange(this); });
    });
}

TPageControl::~TPageControl() {
    // Qt frees the sheets with the pages; they must not look back at us.
    for (int i = 0; i < count(); ++i)
        if (TTabSheet* s = Pages(i)) s->pageControl_ = nullptr;
}

void TPageControl::SetActivePageIndex(int i) {
    programChange_ = true;
    setCurrentIndex(i);
    programChange_ = false;
}

TTabSheet* TPageControl::Pages(int i) const { return dynamic_cast<TTabSheet*>(widget(i)); }

TTabSheet* TPageControl::ActivePage() const { return dynamic_cast<TTabSheet*>(currentWidget()); }

void TPageControl::SetActivePage(TTabSheet* page) {
    const int i = indexOf(page);
    // A page not on this control is ignored and raises no OnChange.
    if (i < 0) return;
    programChange_ = true;
    setCurrentIndex(i);
    programChange_ = false;
}

}  // namespace vcl
