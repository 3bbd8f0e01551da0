/*
 * Draws 3-D frames as one-pixel lines of light and shade along chosen sides of a rectangle, and
 * gives the width of each frame style. DrawFrame picks the order of the two colours for the style
 * and returns the rectangle left inside the lines. A groove calls the edge drawing twice, the
 * second time on the rectangle the first call returns.
 */
#include "platform/vcl/FramePainter.h"

#include <QPainter>

namespace FramePainter {

namespace {

const QColor Highlight(255, 255, 255);
const QColor Shadow(160, 160, 160);

// One line of light on the top and left sides and of shade on the others.
QRect DrawEdge(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight, Qt::Edges sides)
{
    QRect inner = rect;
    if (sides & Qt::TopEdge) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        // Each side drawn moves that side of the inner rect in by one pixel, so a second frame
        // starts inside the first.
        inner.setTop(inner.top() + 1);
    }
    if (sides & Qt::LeftEdge) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        inner.setLeft(inner.left() + 1);
    }
    if (sides & Qt::BottomEdge) {
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        inner.setBottom(inner.bottom() - 1);
    }
    if (sides & Qt::RightEdge) {
        painter.setPen(bottomRight);
        painter.drawLine(rect.topRight(), rect.bottomRight());
        inner.setRight(inner.right() - 1);
    }
    return inner;
}

} // namespace

int FrameWidth(TFrameStyle style)
{
    switch (style) {
    case fsNone:
        return 0;
    case fsLowered:
    case fsRaised:
        return 1;
    case fsGroove:
        return 2;
    }
    // A style outside the switch has width 0, and DrawFrame draws nothing for it.
    return 0;
}

QRect DrawFrame(QPainter &painter, const QRect &rect, TFrameStyle style, Qt::Edges sides)
{
    // The save/restore pair stops the pens that the edges set from staying on the caller's
    // painter.
    painter.save();
    QRect inner = rect;
    switch (style) {
    case fsNone:
        break;
    case fsLowered:
        inner = DrawEdge(painter, rect, Shadow, Highlight, sides);
        break;
    case fsRaised:
        inner = DrawEdge(painter, rect, Highlight, Shadow, sides);
        break;
    case fsGroove:
        // Shade and then light outside, light and then shade inside. This makes a groove two
        // pixels wide on each drawn side, matching FrameWidth.
        inner = DrawEdge(painter, DrawEdge(painter, rect, Shadow, Highlight, sides), Highlight, Shadow, sides);
        break;
    }
    painter.restore();
    return inner;
}

} // namespace FramePainter
