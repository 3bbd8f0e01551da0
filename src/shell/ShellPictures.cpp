/*
 * Paints the main window's glyphs and the program icon with QPainter, using coordinates inside a
 * 16 by 16 square. Each Draw function paints one picture on the painter it is given. GlyphIcon
 * turns a picture into a button glyph, and ProgramIcon renders its picture once for each icon
 * size.
 */
#include "shell/ShellPictures.h"

#include "platform/vcl/PictureDrawing.h"

#include <QPainterPath>

#include <cmath>

namespace ShellPictures {

namespace {

using PictureDrawing::Pencil;
using PictureDrawing::Vertical;

// Drawn back to front: the back with its tab, then a white sheet, then the front flap over both.
// The flap starts at 7.5, so only the sheet's strip from 6 to 7.5 shows above it.
void DrawFolder(QPainter &p)
{
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(6, 3.5);
    back.lineTo(7.5, 5);
    back.lineTo(14.5, 5);
    back.lineTo(14.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.setPen(QPen(QColor(170, 120, 20), 1));
    p.setBrush(Vertical(3, 14, QColor(250, 208, 90), QColor(222, 160, 40)));
    p.drawPath(back);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(3, 6, 10, 5));
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(3.2, 7.5);
    front.lineTo(15.5, 7.5);
    front.lineTo(14.5, 13.5);
    front.closeSubpath();
    p.setPen(QPen(QColor(170, 120, 20), 1));
    p.setBrush(Vertical(7, 14, QColor(255, 226, 120), QColor(240, 182, 50)));
    p.drawPath(front);
}

void DrawPencilGlyph(QPainter &p)
{
    Pencil(p, QPointF(14.5, 1.5), QPointF(1.5, 14.5), 4);
}

void DrawChequeredFlag(QPainter &p)
{
    // A flag of black and white squares, waving from a pole.
    p.setPen(QPen(QColor(90, 70, 50), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 1.5), QPointF(2, 15));
    const int columns = 4;
    const int rows = 3;
    const qreal left = 2.7;
    const qreal width = 12.3;
    const qreal top = 2;
    const qreal height = 8;
    // wave moves a point up or down by at most 0.9 and runs one full sine period across the
    // 12.3-unit flag, so it is 0 at both ends, +0.9 at a quarter and -0.9 at three quarters.
    auto wave = [](qreal x) { return 0.9 * std::sin(x / 12.3 * 2 * M_PI); };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Corners take the wave at their own x, so neighbouring cells share exact corners.
            // Each cell is 12.3 / 4 wide and 8 / 3 high, so column 1 spans 5.775 to 8.85.
            const qreal x0 = left + width * column / columns;
            const qreal x1 = left + width * (column + 1) / columns;
            const qreal y0 = top + height * row / rows;
            const qreal y1 = top + height * (row + 1) / rows;
            QPolygonF square({QPointF(x0, y0 + wave(x0 - left)), QPointF(x1, y0 + wave(x1 - left)),
                              QPointF(x1, y1 + wave(x1 - left)), QPointF(x0, y1 + wave(x0 - left))});
            p.setPen(Qt::NoPen);
            // Cells whose row plus column is even are dark, so the top-left cell is dark.
            p.setBrush((row + column) % 2 ? QColor(250, 250, 250) : QColor(25, 25, 30));
            p.drawPolygon(square);
        }
    }
    // The outline follows the top edge left to right in steps of 0.5 and then the bottom edge
    // back. The top stops at x 12.0, the last step not past 12.3, while the bottom starts at 12.3.
    QPainterPath outline;
    outline.moveTo(left, top + wave(0));
    for (qreal x = 0; x <= width; x += 0.5)
        outline.lineTo(left + x, top + wave(x));
    for (qreal x = width; x >= 0; x -= 0.5)
        outline.lineTo(left + x, top + height + wave(x));
    outline.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 45), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

// The translate, rotate, translate sequence turns the whole tag -30 degrees about the centre (8,
// 8); every later shape is drawn in that turned frame.
void DrawProgramIcon(QPainter &p)
{
    // A price tag with a barcode on it, hanging at a slant.
    p.translate(8, 8);
    p.rotate(-30);
    p.translate(-8, -8);
    QPainterPath tag;
    tag.moveTo(0.8, 8);
    tag.lineTo(4.2, 3.6);
    tag.lineTo(15.2, 3.6);
    tag.lineTo(15.2, 12.4);
    tag.lineTo(4.2, 12.4);
    tag.closeSubpath();
    p.setPen(QPen(QColor(150, 70, 0), 0.7));
    p.setBrush(Vertical(3.6, 12.4, QColor(255, 186, 70), QColor(236, 120, 20)));
    p.drawPath(tag);
    p.setPen(QPen(QColor(150, 70, 0), 0.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(3.6, 8), 0.9, 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white field spans 6 to 14.2 across and 4.8 to 11.2 down. The bars, given as left edge
    // and width, run from 6.7 to 13.5 across and from 5.4 to 10.6 down, so they stay inside it.
    p.drawRoundedRect(QRectF(6, 4.8, 8.2, 6.4), 0.6, 0.6);
    p.setBrush(QColor(20, 20, 25));
    const qreal bars[][2] = {{6.7, 0.35}, {7.3, 0.7}, {8.3, 0.35}, {8.9, 0.35}, {9.6, 0.8},
                             {10.7, 0.35}, {11.3, 0.6}, {12.2, 0.35}, {12.8, 0.7}};
    for (const auto &bar : bars)
        p.drawRect(QRectF(bar[0], 5.4, bar[1], 5.2));
}

} // namespace

QIcon FolderGlyph()
{
    return PictureDrawing::GlyphIcon(DrawFolder);
}

QIcon PencilGlyph()
{
    return PictureDrawing::GlyphIcon(DrawPencilGlyph);
}

QIcon ChequeredFlagGlyph()
{
    return PictureDrawing::GlyphIcon(DrawChequeredFlag);
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(PictureDrawing::Render(size, DrawProgramIcon));
    return icon;
}

} // namespace ShellPictures
