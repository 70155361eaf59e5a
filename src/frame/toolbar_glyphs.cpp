/*
 * Draws the tool button pictures with QPainter at run time and hands them out as icons by button
 * name. Painters() holds one drawing function per name, and each function draws in a 16 by 16 unit
 * square using the shared colours and the Page, Window and Arrow shapes. ToolGlyph looks a name
 * up, runs its function once per pixel scale into a transparent pixmap, and gathers the pixmaps
 * into one icon.
 */
#include "frame/toolbar_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

namespace frame {

namespace {

// kInk is the outline pen every glyph starts with; the other colours fill shapes.
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(40, 90, 180);
const QColor kYellow(240, 200, 80);
const QColor kGreen(40, 140, 60);
const QColor kRed(200, 40, 40);

// A sheet with its top-right corner cut off: the top edge stops 4 units short of the right and a
// diagonal runs 4 units down. For r = (3, 1, 10, 14) the top ends at x 9 and the diagonal meets
// the right edge at (13, 5). It is filled white and outlined with whatever pen is current.
void Page(QPainter& p, QRectF r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 4, r.top());
    path.lineTo(r.right(), r.top() + 4);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(path);
}

// A white window whose top 3 units are painted blue as a title bar; fillRect ignores the pen, so
// the bar gets no outline of its own.
void Window(QPainter& p, QRectF r) {
    p.setBrush(kPaper);
    p.drawRect(r);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 3), kBlue);
}

// A green block arrow across the 16 unit square. With left true its tip is at x 2, otherwise at x
// 14, and the shaft runs from y 5.5 to 10.5.
void Arrow(QPainter& p, bool left) {
    QPolygonF a;
    if (left) a << QPointF(2, 8) << QPointF(8, 2) << QPointF(8, 5.5) << QPointF(14, 5.5) << QPointF(14, 10.5)
                << QPointF(8, 10.5) << QPointF(8, 14);
    else a << QPointF(14, 8) << QPointF(8, 2) << QPointF(8, 5.5) << QPointF(2, 5.5) << QPointF(2, 10.5)
           << QPointF(8, 10.5) << QPointF(8, 14);
    p.setBrush(kGreen);
    p.drawPolygon(a);
}

using Painter = std::function<void(QPainter&)>;

// Keyed by the button's object name. As a function-local static, the map is built on the first
// lookup and kept from then on.
const std::map<QString, Painter>& Painters() {
    static const std::map<QString, Painter> painters = {
        {"sbtn_new", [](QPainter& p) { Page(p, QRectF(3, 1, 10, 14)); }},
        {"sbtn_open",
         [](QPainter& p) {
             p.setBrush(kYellow);
             p.drawRect(QRectF(1, 5, 12, 9));
             p.drawLine(QPointF(1, 5), QPointF(3, 3));
             p.drawLine(QPointF(3, 3), QPointF(6, 3));
             p.setBrush(QColor(250, 225, 130));
             QPolygonF lid;
             lid << QPointF(3, 8) << QPointF(15, 8) << QPointF(13, 14) << QPointF(1, 14);
             p.drawPolygon(lid);
         }},
        {"sbtn_save",
         [](QPainter& p) {
             p.setBrush(kBlue);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setBrush(kPaper);
             p.drawRect(QRectF(4, 1.5, 8, 5));
             p.drawRect(QRectF(3.5, 9, 9, 5.5));
         }},
        {"sbtn_cut",
         [](QPainter& p) {
             p.setBrush(Qt::NoBrush);
             p.drawLine(QPointF(5, 1), QPointF(10, 10));
             p.drawLine(QPointF(11, 1), QPointF(6, 10));
             // The blades above were drawn with the default ink pen; only the two handle rings
             // after this line are red.
             p.setPen(QPen(kRed, 1.5));
             p.drawEllipse(QRectF(2, 10, 4.5, 4.5));
             p.drawEllipse(QRectF(9.5, 10, 4.5, 4.5));
         }},
        {"sbtn_copy",
         [](QPainter& p) {
             Page(p, QRectF(1.5, 1.5, 8, 10));
             Page(p, QRectF(6.5, 4.5, 8, 10));
         }},
        {"sbtn_paste",
         [](QPainter& p) {
             p.setBrush(QColor(170, 120, 60));
             p.drawRect(QRectF(1.5, 2.5, 10, 12));
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(QRectF(4, 1, 5, 3));
             Page(p, QRectF(7, 6, 7.5, 9));
         }},
        {"sbtn_title",
         [](QPainter& p) {
             Window(p, QRectF(1.5, 2.5, 6, 11));
             Window(p, QRectF(8.5, 2.5, 6, 11));
         }},
        {"sbtn_caste",
         [](QPainter& p) {
             Window(p, QRectF(1.5, 1.5, 9, 7));
             Window(p, QRectF(3.5, 4.5, 9, 7));
             Window(p, QRectF(5.5, 7.5, 9, 7));
         }},
        {"sbtn_arrange",
         [](QPainter& p) {
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.fillRect(QRectF(2.5, 11, 4, 3), kBlue);
             p.fillRect(QRectF(7.5, 11, 4, 3), kBlue);
         }},
        {"sbtn_print",
         [](QPainter& p) {
             Page(p, QRectF(4, 1, 8, 6));
             p.setBrush(QColor(190, 190, 190));
             p.drawRect(QRectF(1.5, 6.5, 13, 6));
             Page(p, QRectF(4, 10.5, 8, 4));
         }},
        {"sbtn_vbw",
         [](QPainter& p) {
             p.setBrush(kBlue.lighter(150));
             p.drawRect(QRectF(2, 2, 12, 9));
             p.setBrush(QColor(190, 190, 190));
             p.drawRect(QRectF(5, 12, 6, 2.5));
         }},
        {"sbtn_undo",
         [](QPainter& p) {
             p.setPen(QPen(kBlue, 2));
             p.setBrush(Qt::NoBrush);
             // Angles are in sixteenths of a degree and a negative span runs clockwise, so this
             // starts at 12 o'clock and sweeps 200 degrees clockwise.
             p.drawArc(QRectF(4, 3, 9, 9), 90 * 16, -200 * 16);
             // With no pen, the head is a solid blue triangle without the arc's 2 unit outline.
             p.setPen(Qt::NoPen);
             p.setBrush(kBlue);
             QPolygonF head;
             head << QPointF(1, 5) << QPointF(7, 1) << QPointF(7, 9);
             p.drawPolygon(head);
         }},
        {"sbtn_ff", [](QPainter& p) { Arrow(p, true); }},
        {"sbtn_bb", [](QPainter& p) { Arrow(p, false); }},
        {"sbtn_stop",
         [](QPainter& p) {
             p.setBrush(kRed);
             p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
             p.setPen(QPen(kPaper, 2));
             p.drawLine(QPointF(5, 5), QPointF(11, 11));
             p.drawLine(QPointF(11, 5), QPointF(5, 11));
         }},
        {"sbtn_refresh",
         [](QPainter& p) {
             p.setPen(QPen(kGreen, 2));
             p.setBrush(Qt::NoBrush);
             // Starts 30 degrees above 3 o'clock and sweeps 290 degrees counter-clockwise. This
             // leaves a 70 degree gap at the top right, where the head sits.
             p.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 290 * 16);
             p.setPen(Qt::NoPen);
             p.setBrush(kGreen);
             QPolygonF head;
             head << QPointF(15, 1) << QPointF(15, 7) << QPointF(9, 7);
             p.drawPolygon(head);
         }},
        {"sbtn_uhome",
         [](QPainter& p) {
             p.setBrush(kRed);
             QPolygonF roof;
             roof << QPointF(8, 1) << QPointF(15, 8) << QPointF(1, 8);
             p.drawPolygon(roof);
             p.setBrush(kYellow);
             p.drawRect(QRectF(3.5, 8, 9, 6.5));
             p.setBrush(QColor(120, 80, 40));
             p.drawRect(QRectF(7, 10.5, 3, 4));
         }},
        {"sbtn_search",
         [](QPainter& p) {
             p.setPen(QPen(kInk, 2));
             p.setBrush(kBlue.lighter(170));
             p.drawEllipse(QRectF(2, 2, 8, 8));
             p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(10, 10), QPointF(14, 14));
         }},
    };
    return painters;
}

}  // namespace

// An unknown name yields a null QIcon, so the button shows no picture.
QIcon ToolGlyph(const QString& name) {
    const auto it = Painters().find(name);
    if (it == Painters().end()) return QIcon();
    QIcon icon;
    // Scale 1 gives a 16 pixel pixmap and scale 2 a 32 pixel one. Because p.scale is applied,
    // every painter keeps drawing in 16 unit coordinates.
    for (int scale : {1, 2}) {
        QPixmap pm(16 * scale, 16 * scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        // Each pass has a fresh QPainter, so pen and brush changes made by a painter never carry
        // over into the next pass. The ink pen is the starting state the painters rely on.
        p.setPen(QPen(kInk, 1));
        it->second(p);
        // Finishes painting so the pixmap is complete before it is added to the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace frame
