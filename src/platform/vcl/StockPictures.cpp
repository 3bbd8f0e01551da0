/*
 * Draws the program's stock pictures in code on a 16-unit grid: the display toolbar's exit, edit
 * and refresh pictures, three button glyphs and the program icon in three sizes. Each public
 * function runs one or more Draw routines through Render, which scales the grid to the output size
 * and the screen's ratio. DisabledForm greys a result for the disabled state, and GlyphIcon puts
 * both forms into one QIcon. Vertical, ArrowHead and DrawPencil are parts that several pictures
 * share.
 */
#include "platform/vcl/StockPictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace StockPictures {

namespace {

// Draws a picture of side `size` pixels; the drawing works on a 16 x 16 grid
// and is scaled, and the pixmap carries the screen's pixel ratio.
QPixmap Render(int size, const std::function<void(QPainter &)> &draw)
{
    // With no QGuiApplication the ratio falls back to 1.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The image is sized in device pixels, so a 16-pixel picture at ratio 2 is 32 x 32.
    QImage image(QSize(size, size) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // This maps the 16-unit grid to the image: the 48-pixel program icon at ratio 1 is scaled
        // by 3.
        painter.scale(size * ratio / 16.0, size * ratio / 16.0);
        draw(painter);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// The greyed form of a picture.
QPixmap DisabledForm(const QPixmap &picture)
{
    // Non-premultiplied ARGB32 lets grey and alpha be written independently for each pixel.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // Lighter grey, half transparent: the usual look of a disabled picture.
            const int grey = 96 + qGray(pixel) * 150 / 255;
            // Alpha 255 becomes 153 and alpha 0 stays 0, so transparent areas stay transparent.
            // Opaque white becomes grey 246, and opaque black becomes grey 96.
            line[x] = qRgba(grey, grey, grey, qAlpha(pixel) * 3 / 5);
        }
    }
    QPixmap disabled = QPixmap::fromImage(image);
    disabled.setDevicePixelRatio(picture.devicePixelRatio());
    return disabled;
}

QIcon GlyphIcon(const std::function<void(QPainter &)> &draw)
{
    const QPixmap normal = Render(16, draw);
    QIcon icon(normal);
    icon.addPixmap(DisabledForm(normal), QIcon::Disabled);
    return icon;
}

QLinearGradient Vertical(qreal top, qreal bottom, const QColor &upper, const QColor &lower)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, upper);
    gradient.setColorAt(1, lower);
    return gradient;
}

// An arrow head at tip, pointing along the angle (degrees, 0 to the right).
void ArrowHead(QPainter &painter, QPointF tip, qreal degrees, qreal length, const QColor &color)
{
    painter.save();
    painter.translate(tip);
    painter.rotate(degrees);
    QPainterPath head;
    head.moveTo(0, 0);
    // The tip is at the origin and the base is `length` behind it, 1.5 * length tall. Length 4
    // gives a triangle 4 long and 6 high.
    head.lineTo(-length, -length * 0.75);
    head.lineTo(-length, length * 0.75);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(head);
    painter.restore();
}

void DrawExit(QPainter &p)
{
    // A door frame, the door swung open, and an arrow leaving through it.
    p.setPen(QPen(QColor(70, 70, 80), 1));
    p.setBrush(QColor(235, 235, 240));
    // The frame is 8 by 13 from (1.5, 1.5). The half-unit offsets put 1-unit pen lines on whole
    // pixels at 16 pixels.
    p.drawRect(QRectF(1.5, 1.5, 8, 13));
    QPainterPath door;
    door.moveTo(1.5, 1.5);
    door.lineTo(6.5, 3);
    door.lineTo(6.5, 16);
    // The door hangs from the frame's left side, and its edge away from the hinge runs down to y
    // 16, below the frame's bottom at 14.5.
    door.lineTo(1.5, 14.5);
    door.closeSubpath();
    p.setBrush(Vertical(1, 16, QColor(196, 126, 64), QColor(140, 80, 34)));
    p.setPen(QPen(QColor(100, 56, 20), 0.8));
    p.drawPath(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 120));
    p.drawEllipse(QPointF(5.2, 9.2), 0.7, 0.7);
    p.setPen(QPen(QColor(30, 150, 60), 2.2, Qt::SolidLine, Qt::FlatCap));
    // The flat-capped shaft ends at x 12. The 4-unit head, tipped at 15.5, has its base at 11.5,
    // so shaft and head overlap by half a unit with no gap.
    p.drawLine(QPointF(8, 8.5), QPointF(12, 8.5));
    ArrowHead(p, QPointF(15.5, 8.5), 0, 4, QColor(30, 150, 60));
}

void DrawPencil(QPainter &p, QPointF from, QPointF to, qreal width)
{
    // A pencil lying from its eraser (from) to its point (to).
    const QLineF axis(from, to);
    p.save();
    p.translate(from);
    // QLineF::angle counts counter-clockwise with y up, so it is negated. After this, the pencil
    // lies along the positive x axis.
    p.rotate(-axis.angle());
    const qreal length = axis.length();
    const qreal half = width / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 120, 140));
    p.drawRoundedRect(QRectF(0, -half, 2.2, width), 0.6, 0.6);
    p.setBrush(QColor(170, 170, 180));
    p.drawRect(QRectF(2.2, -half, 1.2, width));
    p.setBrush(Vertical(-half, half, QColor(255, 214, 70), QColor(226, 150, 20)));
    // The body starts after the eraser (2.2) and the band (1.2) and stops at length - 4, where the
    // wood cone begins.
    p.drawRect(QRectF(3.4, -half, length - 7.4, width));
    QPainterPath wood;
    wood.moveTo(length - 4, -half);
    wood.lineTo(length, 0);
    wood.lineTo(length - 4, half);
    wood.closeSubpath();
    p.setBrush(QColor(238, 200, 150));
    p.drawPath(wood);
    QPainterPath lead;
    lead.moveTo(length - 1.6, -half * 0.4);
    lead.lineTo(length, 0);
    lead.lineTo(length - 1.6, half * 0.4);
    lead.closeSubpath();
    p.setBrush(QColor(50, 50, 55));
    p.drawPath(lead);
    p.setPen(QPen(QColor(120, 80, 10), 0.6));
    p.setBrush(Qt::NoBrush);
    // The body's outline is drawn last and unfilled, over the fills next to it.
    p.drawRect(QRectF(3.4, -half, length - 7.4, width));
    p.restore();
}

void DrawEdit(QPainter &p)
{
    // A page with lines of text and a pencil writing on it.
    QPainterPath page;
    page.moveTo(2.5, 1.5);
    page.lineTo(9.5, 1.5);
    // The cut from (9.5, 1.5) to (12.5, 4.5) leaves room for the corner triangle that is filled
    // separately below.
    page.lineTo(12.5, 4.5);
    page.lineTo(12.5, 14.5);
    page.lineTo(2.5, 14.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(90, 100, 120), 1));
    p.setBrush(Vertical(1, 15, Qt::white, QColor(225, 232, 242)));
    p.drawPath(page);
    p.setBrush(QColor(200, 210, 225));
    p.drawPolygon(QPolygonF({QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)}));
    p.setPen(QPen(QColor(120, 140, 175), 1));
    for (qreal y : {6.5, 8.5, 10.5})
        p.drawLine(QPointF(4.5, y), QPointF(10.5, y));
    // The pencil runs from top right to its point at (6.2, 13.8), low on the page. It is drawn
    // after the page so that it lies on top.
    DrawPencil(p, QPointF(15.2, 3.2), QPointF(6.2, 13.8), 3.2);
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
    // Two 130-degree arcs half a turn apart leave two 50-degree gaps, where the heads sit.
    for (qreal start : {60.0, 240.0}) {
        const qreal span = 130;
        // drawArc takes its angles in sixteenths of a degree, counter-clockwise from the 3 o'clock
        // position.
        p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), int(start * 16), int(span * 16));
        // The head continues the arc's counter-clockwise run from its end.
        const qreal end = qDegreesToRadians(start + span);
        // y is negated because the painter's y runs down. For start 60 the end is 190 degrees,
        // giving about (3.08, 8.87).
        const QPointF tail = centre + QPointF(radius * std::cos(end), -radius * std::sin(end));
        // This is the unit tangent for counter-clockwise travel on screen. At 190 degrees it is
        // about (0.17, 0.98), pointing down.
        const QPointF direction(-std::sin(end), -std::cos(end));
        // The tip is placed headLength ahead of the arc's end, so the head's base sits on it.
        // -(190 + 90) = -280, which is the same as 80 degrees, the tangent's screen direction.
        ArrowHead(p, tail + direction * headLength, -(start + span + 90), headLength, blue);
    }
}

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
    // A white sheet between the back and the front shows above the front's top edge, from y 6 to
    // 7.5.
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
    DrawPencil(p, QPointF(14.5, 1.5), QPointF(1.5, 14.5), 4);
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
    // One sine period over the flag's 12.3-unit width, with amplitude 0.9. x is measured from the
    // flag's left edge.
    auto wave = [](qreal x) { return 0.9 * std::sin(x / 12.3 * 2 * M_PI); };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const qreal x0 = left + width * column / columns;
            const qreal x1 = left + width * (column + 1) / columns;
            const qreal y0 = top + height * row / rows;
            const qreal y1 = top + height * (row + 1) / rows;
            // Each corner is shifted by the wave at its own x, so the shared edges of neighbouring
            // squares meet exactly.
            QPolygonF square({QPointF(x0, y0 + wave(x0 - left)), QPointF(x1, y0 + wave(x1 - left)),
                              QPointF(x1, y1 + wave(x1 - left)), QPointF(x0, y1 + wave(x0 - left))});
            p.setPen(Qt::NoPen);
            // The colour alternates with the parity of row + column, so the top-left square (0, 0)
            // is dark.
            p.setBrush((row + column) % 2 ? QColor(250, 250, 250) : QColor(25, 25, 30));
            p.drawPolygon(square);
        }
    }
    QPainterPath outline;
    outline.moveTo(left, top + wave(0));
    // The top edge is traced left to right and the bottom edge right to left, in steps of 0.5. The
    // top stops at x 12 and the bottom starts at 12.3, so a short straight join closes each end.
    for (qreal x = 0; x <= width; x += 0.5)
        outline.lineTo(left + x, top + wave(x));
    for (qreal x = width; x >= 0; x -= 0.5)
        outline.lineTo(left + x, top + height + wave(x));
    outline.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 45), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

void DrawProgramIcon(QPainter &p)
{
    // A price tag with a barcode on it, hanging at a slant.
    p.translate(8, 8);
    p.rotate(-30);
    p.translate(-8, -8);
    QPainterPath tag;
    // The pointed end is on the left, and the hole is drawn near it below.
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
    p.drawRoundedRect(QRectF(6, 4.8, 8.2, 6.4), 0.6, 0.6);
    p.setBrush(QColor(20, 20, 25));
    // Each bar is {x, width} in grid units. All bars are drawn 5.2 tall from y 5.4, inside the
    // white label that spans 4.8 to 11.2.
    const qreal bars[][2] = {{6.7, 0.35}, {7.3, 0.7}, {8.3, 0.35}, {8.9, 0.35}, {9.6, 0.8},
                             {10.7, 0.35}, {11.3, 0.6}, {12.2, 0.35}, {12.8, 0.7}};
    for (const auto &bar : bars)
        p.drawRect(QRectF(bar[0], 5.4, bar[1], 5.2));
}

} // namespace

std::vector<QPixmap> DisplayToolbarPictures()
{
    std::vector<QPixmap> pictures;
    // Pictures are pushed in pairs, normal then disabled, so index 2k is normal and 2k + 1 is its
    // disabled form.
    for (const auto &draw : {DrawExit, DrawEdit, DrawRefresh}) {
        const QPixmap normal = Render(16, draw);
        pictures.push_back(normal);
        pictures.push_back(DisabledForm(normal));
    }
    return pictures;
}

QIcon FolderGlyph()
{
    return GlyphIcon(DrawFolder);
}

QIcon PencilGlyph()
{
    return GlyphIcon(DrawPencilGlyph);
}

QIcon ChequeredFlagGlyph()
{
    return GlyphIcon(DrawChequeredFlag);
}

QIcon ProgramIcon()
{
    QIcon icon;
    // Each size is rendered from the grid on its own rather than scaled from another pixmap, and
    // QIcon chooses among them by the size asked for.
    for (int size : {16, 32, 48})
        icon.addPixmap(Render(size, DrawProgramIcon));
    return icon;
}

} // namespace StockPictures
