// Tile, Cascade and ArrangeIcons of an MDI frame, laid out as the platform's
// MDI client lays out its children:
// - a maximised child is restored first, so that every child ends up a normal
//   window with its own title bar;
// - minimised children stay icons: they line up along the bottom of the
//   area, and tiling and cascading keep clear of their rows;
// - Tile fills the area with a grid of about sqrt(n) rows and columns (one
//   column per window up to three windows when tiling vertically, one band
//   per window when tiling horizontally), the active child first;
// - Cascade gives every child the same size, the area less a third of its
//   height, each one a title bar further down and right, the active child
//   in front; the staggering starts again at the top-left corner once it
//   has used that third.
#include "vcl/form.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLayout>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

// The children the user sees, the least recently active first.
QList<QMdiSubWindow*> ShownChildren(QMdiArea* area) {
    QList<QMdiSubWindow*> out;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (!w->isHidden()) out.append(w);
    return out;
}

QList<QMdiSubWindow*> Minimised(const QList<QMdiSubWindow*>& children) {
    QList<QMdiSubWindow*> out;
    for (QMdiSubWindow* w : children)
        if (w->isMinimized()) out.append(w);
    return out;
}

// Restores the children that are not icons; the ones to move.
QList<QMdiSubWindow*> RestoredWindows(const QList<QMdiSubWindow*>& children) {
    QList<QMdiSubWindow*> out;
    for (QMdiSubWindow* w : children) {
        if (w->isMinimized()) continue;
        if (w->isMaximized() || w->isShaded()) w->showNormal();
        out.append(w);
    }
    return out;
}

// Lines the icons up from the bottom-left corner, row over row; returns the
// height their rows take.
int LineUpIcons(const QList<QMdiSubWindow*>& icons, const QRect& area) {
    int x = 0, rowBottom = area.bottom() + 1, rowHeight = 0, used = 0;
    for (QMdiSubWindow* w : icons) {
        const QSize s = w->size();
        if (x > 0 && x + s.width() > area.width()) {
            rowBottom -= rowHeight;
            x = 0;
            rowHeight = 0;
        }
        rowHeight = qMax(rowHeight, s.height());
        w->move(area.left() + x, rowBottom - s.height());
        x += s.width();
        used = area.bottom() + 1 - (rowBottom - rowHeight);
    }
    return used;
}

// The area left to the windows once the icons have their rows.
QRect AreaAboveIcons(QMdiArea* mdi, const QList<QMdiSubWindow*>& children) {
    QRect area = mdi->viewport()->rect();
    const int icons = LineUpIcons(Minimised(children), area);
    // With no room left above the icons the windows cover them.
    if (area.height() - icons >= area.height() / 2) area.setBottom(area.bottom() - icons);
    return area;
}

// Title bar and frame: how far each cascaded window moves down and right.
int CascadeStep(QMdiSubWindow* w) {
    QStyleOptionTitleBar options;
    options.initFrom(w);
    const int titleBar = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, &options, w);
    const int frame = w->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, w);
    return qMax(titleBar + frame, 8);
}

// Where the n-th cascaded window goes, with the size all of them take.
QRect CascadeGeometry(const QRect& area, int step, int n) {
    const int stagger = qMax(0, area.height() / (3 * step));
    const QSize size(qMax(area.width() - stagger * step, area.width() / 2),
                     qMax(area.height() - stagger * step, area.height() / 2));
    const int offset = step * (n % (stagger + 1));
    return QRect(area.topLeft() + QPoint(offset, offset), size);
}

}  // namespace

void TForm::PlaceAsNewChild(QSize designed) {
    QMdiSubWindow* w = subWindow_;
    // The normal size (restored, not maximised) is the form's own with the
    // title bar and frame around it; Qt would take the form's size hint,
    // which a form of placed controls does not have.
    w->resize(designed);
    if (w->layout()) w->layout()->activate();
    QRect normal(QPoint(0, 0), designed + w->size() - size());
    // Its place is the next step of a cascade, as a new window of the
    // platform's MDI client gets, and it stays inside the area.
    QMdiArea* mdi = w->mdiArea();
    if (mdi && mdi->isVisible()) {
        const QRect area = mdi->viewport()->rect();
        int others = 0;
        for (QMdiSubWindow* o : mdi->subWindowList())
            if (o != w && !o->isHidden()) ++others;
        const QPoint at = CascadeGeometry(area, CascadeStep(w), others).topLeft();
        normal.setSize(normal.size().boundedTo(area.size()));
        normal.moveTopLeft(QPoint(qMax(0, qMin(at.x(), area.right() + 1 - normal.width())),
                                  qMax(0, qMin(at.y(), area.bottom() + 1 - normal.height()))));
    }
    w->setGeometry(normal);
}

void TForm::Tile() {
    if (!mdiArea_) return;
    const QScopedValueRollback<bool> arranging(arranging_, true);
    const QList<QMdiSubWindow*> children = ShownChildren(mdiArea_);
    QList<QMdiSubWindow*> windows = RestoredWindows(children);
    const QRect area = AreaAboveIcons(mdiArea_, children);
    const int n = windows.size();
    if (n == 0) return;
    std::reverse(windows.begin(), windows.end());  // the active child first
    int rows = qMax(1, int(std::sqrt(double(n))));
    int columns = n / rows;
    if (TileMode == tbHorizontal) std::swap(rows, columns);
    int i = 0;
    for (int c = 0; c < columns && i < n; ++c) {
        // The last column takes the windows left over.
        const int inColumn = c == columns - 1 ? n - i : rows;
        const int left = area.left() + area.width() * c / columns;
        const int right = area.left() + area.width() * (c + 1) / columns;
        for (int r = 0; r < inColumn; ++r, ++i) {
            const int top = area.top() + area.height() * r / inColumn;
            const int bottom = area.top() + area.height() * (r + 1) / inColumn;
            windows[i]->setGeometry(left, top, right - left, bottom - top);
        }
    }
}

void TForm::Cascade() {
    if (!mdiArea_) return;
    const QScopedValueRollback<bool> arranging(arranging_, true);
    const QList<QMdiSubWindow*> children = ShownChildren(mdiArea_);
    const QList<QMdiSubWindow*> windows = RestoredWindows(children);
    const QRect area = AreaAboveIcons(mdiArea_, children);
    if (windows.isEmpty()) return;
    const int step = CascadeStep(windows.first());
    int n = 0;
    for (QMdiSubWindow* w : windows) {
        w->setGeometry(CascadeGeometry(area, step, n++));
        w->raise();  // the active child, last in the list, ends in front
    }
}

void TForm::ArrangeIcons() {
    if (!mdiArea_) return;
    LineUpIcons(Minimised(ShownChildren(mdiArea_)), mdiArea_->viewport()->rect());
}

}  // namespace vcl
