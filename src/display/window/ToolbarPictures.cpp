/*
 * Draws the toolbar's three pictures with QPainter at 16 pixels and pairs each with its disabled
 * form, in the order that the toolbar buttons index them.
 */
#include "display/window/ToolbarPictures.h"

#include "platform/vcl/PictureDrawing.h"

#include <QPainterPath>

#include <cmath>

namespace {

using PictureDrawing::ArrowHead;
using PictureDrawing::Pencil;
using PictureDrawing::Vertical;

void DrawExit(QPainter &p)
{
    // A door frame, the door swung open, and an arrow leaving through it.
    p.setPen(QPen(QColor(70, 70, 80), 1));
    p.setBrush(QColor(235, 235, 240));
    // The frame is drawn before the door, so the door's shape (x 1.5 to 6.5) covers the frame's
    // left side.
    p.drawRect(QRectF(1.5, 1.5, 8, 13));
    QPainterPath door;
    door.moveTo(1.5, 1.5);
    door.lineTo(6.5, 3);
    door.lineTo(6.5, 16);
    door.lineTo(1.5, 14.5);
    door.closeSubpath();
    p.setBrush(Vertical(1, 16, QColor(196, 126, 64), QColor(140, 80, 34)));
    p.setPen(QPen(QColor(100, 56, 20), 0.8));
    p.drawPath(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 120));
    p.drawEllipse(QPointF(5.2, 9.2), 0.7, 0.7);
    // Flat caps stop the shaft exactly at x 8 and x 12 instead of past them.
    p.setPen(QPen(QColor(30, 150, 60), 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8, 8.5), QPointF(12, 8.5));
    ArrowHead(p, QPointF(15.5, 8.5), 0, 4, QColor(30, 150, 60));
}

void DrawEdit(QPainter &p)
{
    // A page with lines of text and a pencil writing on it.
    QPainterPath page;
    page.moveTo(2.5, 1.5);
    page.lineTo(9.5, 1.5);
    page.lineTo(12.5, 4.5);
    page.lineTo(12.5, 14.5);
    page.lineTo(2.5, 14.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(90, 100, 120), 1));
    p.setBrush(Vertical(1, 15, Qt::white, QColor(225, 232, 242)));
    p.drawPath(page);
    p.setBrush(QColor(200, 210, 225));
    // The folded corner is the triangle that the page's slanted edge cuts off, from (9.5, 1.5) to
    // (12.5, 4.5).
    p.drawPolygon(QPolygonF({QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)}));
    p.setPen(QPen(QColor(120, 140, 175), 1));
    for (qreal y : {6.5, 8.5, 10.5})
        p.drawLine(QPointF(4.5, y), QPointF(10.5, y));
    Pencil(p, QPointF(15.2, 3.2), QPointF(6.2, 13.8), 3.2);
}

void DrawRefresh(QPainter &p)
{
    // Two arrows chasing each other round a circle.
    const QColor blue(30, 130, 205);
    const QPointF centre(8, 8);
    const qreal radius = 5;
    const qreal headLength = 4;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(blue, 2, Qt::SolidLine, Qt::FlatCap));
    for (qreal start : {60.0, 240.0}) {
        const qreal span = 130;
        // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
        // two arcs run from 60° to 190° and from 240° to 370°, that is 10°.
        p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), int(start * 16), int(span * 16));
        // The head continues the arc's counter-clockwise run from its end.
        const qreal end = qDegreesToRadians(start + span);
        // Screen y grows downward, hence the minus on the sine; at 190° the end point is (3.08,
        // 8.87).
        const QPointF tail = centre + QPointF(radius * std::cos(end), -radius * std::sin(end));
        // This is the derivative of (cos, -sin), the tangent for counter-clockwise travel. At 190°
        // it is (0.17, 0.98), pointing down the left side, so the tip lands near (3.77, 12.81).
        const QPointF direction(-std::sin(end), -std::cos(end));
        ArrowHead(p, tail + direction * headLength, -(start + span + 90), headLength, blue);
    }
}

} // namespace

std::vector<QPixmap> DisplayToolbarPictures()
{
    std::vector<QPixmap> pictures;
    for (const auto &draw : {DrawExit, DrawEdit, DrawRefresh}) {
        const QPixmap normal = PictureDrawing::Render(16, draw);
        // Pushing the normal picture and then the disabled one for each drawing gives indices 0 to
        // 5. CreateToolbar relies on each disabled picture sitting at imageIndex + 1.
        pictures.push_back(normal);
        pictures.push_back(PictureDrawing::DisabledForm(normal));
    }
    return pictures;
}
