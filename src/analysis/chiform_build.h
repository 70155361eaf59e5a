#pragma once
// Small helpers that the analysis window's building steps share: create a
// control with its owner, put it on its parent at its place.

#include "vcl/control.h"
#include "vcl/label.h"

#include <QFontMetrics>
#include <QString>
#include <vector>

namespace analysis::build {

// Owner and parent differ on purpose: design-time controls belong to the
// form wherever they sit, so a group box owns only the grid cells that are
// numbered inside it.
template <class T>
T* Make(vcl::TComponent* owner, vcl::TControl* parent, int left, int top, int width, int height) {
    auto* c = new T(owner);
    c->SetParent(parent);
    c->SetBounds(left, top, width, height);
    return c;
}

// A fixed caption; width < 0 lets it size itself to its text.
inline vcl::TLabel* Title(vcl::TComponent* owner, vcl::TControl* parent, const QString& text,
                            int left, int top, int width = -1, int height = 17) {
    auto* l = new vcl::TLabel(owner);
    l->SetParent(parent);
    if (width >= 0) {
        l->SetAutoSize(false);
        l->SetBounds(left, top, width, height);
        l->SetLayout(vcl::tlCenter);
    } else {
        l->move(left, top);
    }
    l->SetCaption(text);
    // A title longer than its place (the English texts run long) gets a
    // smaller font rather than losing its end.
    if (width > 0) {
        QFont f = l->font();
        while (f.pointSize() > 7 && QFontMetrics(f).horizontalAdvance(text) > width) f.setPointSize(f.pointSize() - 1);
        l->setFont(f);
    }
    return l;
}

// The row titles of one table in one font size: the largest, from the
// table's own size down to 7 points, at which every title (bold ones in their
// bold face) fits its width whole.
inline void FitRowTitles(const std::vector<vcl::TLabel*>& titles) {
    if (titles.empty()) return;
    auto fits = [&](int points) {
        for (const vcl::TLabel* t : titles) {
            QFont f = t->font();
            f.setPointSize(points);
            if (QFontMetrics(f).horizontalAdvance(t->text()) > t->contentsRect().width()) return false;
        }
        return true;
    };
    int points = titles.front()->parentWidget()->font().pointSize();
    while (points > 7 && !fits(points)) --points;
    for (vcl::TLabel* t : titles) {
        QFont f = t->font();
        f.setPointSize(points);
        t->setFont(f);
    }
}

}  // namespace analysis::build
