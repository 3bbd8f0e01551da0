#pragma once

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include <functional>

// Drawing pictures in code, so that they need no files and stay sharp at any
// scale: the drawing works on a 16 x 16 grid, and a few parts that pictures
// share.
namespace PictureDrawing {

// Draws a picture of side `size` pixels; the drawing is scaled from the
// 16 x 16 grid, and the pixmap carries the screen's pixel ratio.
QPixmap Render(int size, const std::function<void(QPainter &)> &draw);

// The greyed form of a picture, for disabled use.
QPixmap DisabledForm(const QPixmap &picture);

// A 16 x 16 button glyph with its Disabled form.
QIcon GlyphIcon(const std::function<void(QPainter &)> &draw);

// A gradient from upper at top to lower at bottom.
QLinearGradient Vertical(qreal top, qreal bottom, const QColor &upper, const QColor &lower);

// An arrow head at tip, pointing along the angle (degrees, 0 to the right).
void ArrowHead(QPainter &painter, QPointF tip, qreal degrees, qreal length, const QColor &color);

// A pencil lying from its eraser (from) to its point (to).
void Pencil(QPainter &p, QPointF from, QPointF to, qreal width);

} // namespace PictureDrawing
