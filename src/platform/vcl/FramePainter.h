#pragma once

#include "platform/vcl/VclTypes.h"

#include <QRect>

class QPainter;

// The 3-D frames of panels, borders and the toolbar, drawn in the Windows
// button colours.
namespace FramePainter {

// Width in pixels of one frame of this style.
int FrameWidth(TFrameStyle style);

// Draws the frame on the given sides of rect and returns the rect inside it.
QRect DrawFrame(QPainter &painter, const QRect &rect, TFrameStyle style,
                Qt::Edges sides = Qt::TopEdge | Qt::LeftEdge | Qt::BottomEdge | Qt::RightEdge);

} // namespace FramePainter
