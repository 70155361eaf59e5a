/*
 * Draws its own panels instead of using QStatusBar's widgets. Each panel's place comes from
 * PanelRect, which adds up the widths of the panels before it. paintEvent draws a sunken frame and
 * one line of text there. AddPanel and SetPanelText repaint the bar, and OnResize follows each
 * resize so the program can lay controls over panels again.
 */
#include "vcl/statusbar.h"

#include "vcl/application.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace vcl {

namespace {
constexpr int kBorder = 2;  // the sunken edge around each panel
}

TStatusBar::TStatusBar(TComponent* owner) : QStatusBar(), TControl(owner, this) {
    setSizeGripEnabled(false);
    setMinimumHeight(fontMetrics().height() + 2 * kBorder + 4);
}

void TStatusBar::AddPanel(int width) {
    TStatusPanel p;
    p.Width = width;
    panels_.push_back(p);
    update();
}

void TStatusBar::SetPanelText(int i, const QString& text) {
    if (i < 0 || i >= PanelCount()) return;
    panels_[size_t(i)].Text = text;
    update();
}

QRect TStatusBar::PanelRect(int i) const {
    if (i < 0 || i >= PanelCount()) return QRect();
    int left = 0;
    for (int k = 0; k < i; ++k) left += panels_[size_t(k)].Width;
    int width = panels_[size_t(i)].Width;
    // Example: panels 100 and 50 wide in a bar 400 wide: the last one starts at 100 and is widened
    // to 300. Its rectangle is 298 wide, from y 2, and 4 less than the bar's height.
    if (i == PanelCount() - 1) width = std::max(width, this->width() - left);
    return QRect(left, kBorder, width - kBorder, height() - 2 * kBorder);
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect r = PanelRect(i);
        // Every later panel lies further right, so drawing stops at the first one that starts past
        // the edge.
        if (r.left() >= width()) break;
        qDrawShadePanel(&p, r, palette(), true, 1);
        // The text is inset 3 pixels from the frame's left and 2 from its right.
        p.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   panels_[size_t(i)].Text);
    }
}

void TStatusBar::resizeEvent(QResizeEvent* e) {
    QStatusBar::resizeEvent(e);
    SafeCall([&] { if (OnResize) OnResize(this); });
}

}  // namespace vcl
