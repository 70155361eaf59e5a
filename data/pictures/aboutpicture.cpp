/*
 * Paints the about picture in code rather than loading it: a sky-and-grass gradient, a road
 * narrowing to the horizon with a dashed centre line, and a round blue sign with three white
 * arrows circling it. Each step paints over the one before, with antialiasing on. aboutFileName
 * returns the fixed name about.jpg.
 */
#include "aboutpicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace pictures {

namespace {

// A point on a circle in screen coordinates: y is negated because screen y grows downwards, so 90°
// points up; radius 10 at 90° around (0, 0) gives (0, -10).
QPointF polar(const QPointF& c, double radius, double degrees) {
    const double a = qDegreesToRadians(degrees);
    return c + QPointF(radius * qCos(a), -radius * qSin(a));
}

// Three white arrows circling counter-clockwise, as on the roundabout sign
// where traffic drives on the right.
void drawCirclingArrows(QPainter& p, const QPointF& c, double radius, double thickness) {
    const QRectF box(c - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    // Each arc spans 78° of its 120° share, leaving 42° gaps; the arcs start at 100°, 220° and
    // 340°.
    const double span = 78;
    for (int i = 0; i < 3; ++i) {
        const double from = 100 + 120 * i;
        QPainterPath arc;
        arc.arcMoveTo(box, from);
        arc.arcTo(box, from, span);
        // FlatCap ends the stroke exactly at the end of the arc, where the arrowhead's base sits.
        p.setPen(QPen(Qt::white, thickness, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);

        const double end = from + span;
        const double a = qDegreesToRadians(end);
        // The tangent at the arc's end in the counter-clockwise direction; n is perpendicular to
        // it, so the head's tip lies len ahead and its base corners lie half to either side.
        const QPointF dir(-qSin(a), -qCos(a));  // counter-clockwise on screen
        const QPointF n(-dir.y(), dir.x());
        const QPointF base = polar(c, radius, end);
        const double len = thickness * 1.7, half = thickness * 1.25;
        QPolygonF head;
        head << base + dir * len << base + n * half << base - n * half;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(head);
    }
}

}  // namespace

QString aboutFileName() { return QStringLiteral("about.jpg"); }

QImage drawAboutPicture() {
    QImage image(kAboutWidth, kAboutHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Morning sky over a green verge.
    QLinearGradient sky(0, 0, 0, kAboutHeight);
    sky.setColorAt(0.0, QColor(0xcf, 0xe6, 0xf7));
    sky.setColorAt(0.62, QColor(0xf4, 0xf8, 0xfb));
    // Stops 0.62 and 0.63 almost touch, which gives a sharp horizon instead of a blend.
    sky.setColorAt(0.63, QColor(0xc9, 0xdf, 0xb4));
    sky.setColorAt(1.0, QColor(0x9d, 0xc4, 0x7f));
    p.fillRect(image.rect(), sky);

    // A road running towards the horizon under the sign.
    QPolygonF road;
    // Narrow at the horizon (x 48 to 72) and wide at the bottom (x 16 to 104), both centred on x =
    // 60, where the dashed line runs.
    road << QPointF(48, kAboutHeight * 0.63) << QPointF(72, kAboutHeight * 0.63) << QPointF(104, kAboutHeight)
         << QPointF(16, kAboutHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6b, 0x70, 0x76));
    p.drawPolygon(road);
    p.setPen(QPen(QColor(0xf2, 0xc2, 0x30), 2.2, Qt::DashLine, Qt::FlatCap));
    p.drawLine(QPointF(60, kAboutHeight * 0.66), QPointF(60, kAboutHeight));

    // The sign: a blue disc with a white rim and a soft shadow.
    const QPointF c(kAboutWidth / 2.0, 46);
    const double r = 38;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // Shadow, rim and face are drawn in that order, each over the last; the shadow is offset by
    // (2, 3), and the white rim is 3 px wider than the blue face.
    p.drawEllipse(c + QPointF(2, 3), r + 3, r + 3);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r + 3, r + 3);
    // The gradient's centre lies up and to the left of the disc's centre, which shades the face.
    QRadialGradient blue(c - QPointF(r * 0.35, r * 0.35), r * 1.6);
    blue.setColorAt(0.0, QColor(0x3a, 0x7b, 0xd5));
    blue.setColorAt(1.0, QColor(0x0b, 0x3d, 0x91));
    p.setBrush(blue);
    p.drawEllipse(c, r, r);
    // For r = 38 the arrows circle at radius 21.28 with strokes 6.46 thick.
    drawCirclingArrows(p, c, r * 0.56, r * 0.17);
    // Painting ends before the image is returned.
    p.end();
    return image;
}

}  // namespace pictures
