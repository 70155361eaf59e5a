#pragma once
// Small helpers that the analysis window's building steps share: create a
// control with its owner, put it on its parent at its place.

#include "vcl/control.h"
#include "vcl/label.h"

#include <QFontMetrics>
#include <QString>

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

}  // namespace analysis::build
