#include "roundaboutsketch.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

namespace pictures {

namespace {

// Colours: the leg badges take the leg-number cells' pale yellow and the
// section letters the red of the section-letter cells, so the sketch and the
// grid read alike.
const QColor kGrass(0xdd, 0xe8, 0xd0);
const QColor kAsphalt(0x62, 0x66, 0x6b);
const QColor kSlowLane(0x8b, 0x90, 0x96);
const QColor kIsland(0x8c, 0xbf, 0x6a);
const QColor kIslandEdge(0x55, 0x86, 0x3f);
const QColor kCentreLine(0xf2, 0xc2, 0x30);
const QColor kMarking(0xf4, 0xf4, 0xf4);
const QColor kBadgeFill(255, 255, 170);
const QColor kBadgeEdge(0x1f, 0x3b, 0x73);
const QColor kSectionRed(0xd0, 0x10, 0x10);

struct Geometry {
    QPointF centre;
    double island;      // radius of the central island
    double ringOuter;   // outer edge of the circulating carriageway
    double stripRadius; // centre of the ring's lane-separation strip (median only)
    double halfWidth;   // half the width of a leg
    double stripOffset; // distance of a leg's separation strip from its axis
    double stripWidth;
    double fillet;      // corner rounding where a leg meets the ring
    double badgeRadius; // where the leg numbers sit, from the centre
    double letterRadius;
};

Geometry geometryFor(int legs, bool median) {
    Geometry g;
    g.centre = QPointF(kSketchWidth / 2.0, kSketchHeight / 2.0);
    g.island = 21;
    g.ringOuter = median ? 47 : 44;
    g.stripRadius = g.ringOuter - 7;
    // Seven divided legs need a little less width to leave grass between them.
    g.halfWidth = median ? (legs >= 6 ? 13 : 14.5) : (legs >= 6 ? 9 : 10);
    g.stripOffset = g.halfWidth - 5;
    g.stripWidth = 2;
    g.fillet = legs >= 6 ? 3 : 5;
    g.badgeRadius = 76;
    g.letterRadius = g.ringOuter + 14;
    return g;
}

// Visual angle of leg k in degrees, counter-clockwise from 3 o'clock. Leg 1
// comes in from the bottom; the legs follow one another counter-clockwise,
// the direction traffic circulates (driving on the right), so section k, between
// leg k and leg k + 1, is the stretch a vehicle entering at leg k drives first.
double legAngle(int k, int legs) { return -90.0 + 360.0 * k / legs; }

QPointF polar(const QPointF& c, double radius, double degrees) {
    const double a = qDegreesToRadians(degrees);
    return c + QPointF(radius * qCos(a), -radius * qSin(a));
}

QPainterPath legPath(const Geometry& g, double degrees, double halfWidth) {
    // A long rectangle from the centre outwards, well past the picture's edge.
    const double a = qDegreesToRadians(degrees);
    const QPointF u(qCos(a), -qSin(a));
    const QPointF p(-u.y(), u.x());
    const double far = kSketchWidth;
    QPainterPath path;
    path.moveTo(g.centre + p * halfWidth);
    path.lineTo(g.centre + u * far + p * halfWidth);
    path.lineTo(g.centre + u * far - p * halfWidth);
    path.lineTo(g.centre - p * halfWidth);
    path.closeSubpath();
    return path;
}

QPainterPath grow(const QPainterPath& path, double by) {
    QPainterPathStroker stroker;
    stroker.setWidth(2 * by);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    return path.united(stroker.createStroke(path)).simplified();
}

// A ring of the given radius with legs of the given half width, the inner
// corners between a leg and the ring rounded (grow the road, then grow the
// grass back over it).
QPainterPath ringWithLegs(const Geometry& g, int legs, double radius, double halfWidth, double fillet) {
    QPainterPath road;
    road.addEllipse(g.centre, radius, radius);
    for (int k = 0; k < legs; ++k) road = road.united(legPath(g, legAngle(k, legs), halfWidth));
    QPainterPath all;
    all.addRect(QRectF(-kSketchWidth, -kSketchHeight, 3 * kSketchWidth, 3 * kSketchHeight));
    const QPainterPath grass = all.subtracted(grow(road, fillet));
    return all.subtracted(grow(grass, fillet));
}

// The road surface. With a median the slow lanes, along the outer edge of the
// ring and of every leg, are lighter and set off from the fast lanes by a
// green strip, drawn as the edge of the fast-lane area so that it bends from
// each leg into the ring with the kerb.
void drawCarriageway(QPainter& p, const Geometry& g, int legs, bool median) {
    p.setPen(Qt::NoPen);
    p.setBrush(median ? kSlowLane : kAsphalt);
    p.drawPath(ringWithLegs(g, legs, g.ringOuter, g.halfWidth, g.fillet));
    if (!median) return;
    p.setPen(QPen(kIsland, g.stripWidth));
    p.setBrush(kAsphalt);
    p.drawPath(ringWithLegs(g, legs, g.stripRadius, g.stripOffset, g.fillet + 2));
}

void drawArrowHead(QPainter& p, const QPointF& tip, const QPointF& dir, double size) {
    const QPointF n(-dir.y(), dir.x());
    QPolygonF head;
    head << tip << tip - dir * size + n * size * 0.6 << tip - dir * size - n * size * 0.6;
    p.drawPolygon(head);
}

// Circulation arrows on the ring, one in the middle of every section.
void drawCirculation(QPainter& p, const Geometry& g, int legs, bool median) {
    const double radius = median ? (g.island + g.stripRadius) / 2.0 : (g.island + g.ringOuter) / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(kMarking);
    for (int k = 0; k < legs; ++k) {
        const double mid = legAngle(k, legs) + 180.0 / legs;
        const double a = qDegreesToRadians(mid);
        const QPointF dir(-qSin(a), -qCos(a));  // counter-clockwise tangent on screen
        drawArrowHead(p, polar(g.centre, radius, mid) + dir * 3.5, dir, 6);
    }
}

void drawCentreLines(QPainter& p, const Geometry& g, int legs) {
    for (int k = 0; k < legs; ++k) {
        const double a = qDegreesToRadians(legAngle(k, legs));
        const QPointF u(qCos(a), -qSin(a));
        // Centre line, from just outside the ring to the edge.
        p.setPen(QPen(kCentreLine, 1.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(g.centre + u * (g.ringOuter + 3), g.centre + u * kSketchWidth);
    }
}

void drawIsland(QPainter& p, const Geometry& g) {
    p.setPen(QPen(kIslandEdge, 1.5));
    p.setBrush(kIsland);
    p.drawEllipse(g.centre, g.island, g.island);
    // A few shrubs, so the island reads as planted.
    p.setPen(Qt::NoPen);
    p.setBrush(kIslandEdge);
    for (int i = 0; i < 3; ++i) p.drawEllipse(polar(g.centre, g.island * 0.45, 90 + 120 * i), 4.0, 4.0);
}

QFont labelFont(int pixelSize) {
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Sans Serif")});
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void drawLegNumbers(QPainter& p, const Geometry& g, int legs) {
    p.setFont(labelFont(11));
    for (int k = 0; k < legs; ++k) {
        const QPointF at = polar(g.centre, g.badgeRadius, legAngle(k, legs));
        p.setPen(QPen(kBadgeEdge, 1.4));
        p.setBrush(kBadgeFill);
        p.drawEllipse(at, 8.0, 8.0);
        p.setPen(kBadgeEdge);
        p.drawText(QRectF(at - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter, QString::number(k + 1));
    }
}

void drawSectionLetters(QPainter& p, const Geometry& g, int legs) {
    static const char* const letters[] = {"I", "J", "K", "L", "M", "N", "O"};
    p.setFont(labelFont(13));
    for (int k = 0; k < legs; ++k) {
        const QPointF at = polar(g.centre, g.letterRadius, legAngle(k, legs) + 180.0 / legs);
        const QRectF plate(at - QPointF(7, 7.5), QSizeF(14, 15));
        p.setPen(QPen(kSectionRed, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(plate, 3, 3);
        p.setPen(kSectionRed);
        p.drawText(plate, Qt::AlignCenter, QString::fromLatin1(letters[k]));
    }
}

}  // namespace

QString sketchFileName(int legs, bool median) {
    return QStringLiteral("%1leg%2.bmp").arg(legs).arg(median ? QStringLiteral("yes") : QStringLiteral("no"));
}

QImage drawRoundaboutSketch(int legs, bool median) {
    QImage image(kSketchWidth, kSketchHeight, QImage::Format_RGB32);
    image.fill(kGrass);
    const Geometry g = geometryFor(legs, median);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawCarriageway(p, g, legs, median);
    drawCentreLines(p, g, legs);
    drawIsland(p, g);
    drawCirculation(p, g, legs, median);
    drawLegNumbers(p, g, legs);
    drawSectionLetters(p, g, legs);
    p.end();
    return image;
}

}  // namespace pictures
