/*
 * Helps to draw pictures in code. Render paints a caller's drawing on a 16-unit grid, scaled to
 * the requested size and the screen's pixel ratio. DisabledForm greys a pixmap, and GlyphIcon puts
 * the normal and greyed pixmaps into one icon. Vertical, ArrowHead and Pencil are shapes that a
 * drawing callback can use on the painter that Render gives it.
 */
#include "platform/vcl/PictureDrawing.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>

namespace PictureDrawing {

QPixmap Render(int size, const std::function<void(QPainter &)> &draw)
{
    // With no QGuiApplication the ratio falls back to 1.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The image is sized in device pixels: size 16 at ratio 2 gives 32 x 32.
    QImage image(QSize(size, size) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter must end before the image becomes a pixmap, so it lives in this inner scope.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // This maps the 16-unit grid onto the image: size 32 at ratio 1.5 scales by 32 * 1.5 / 16
        // = 3.
        painter.scale(size * ratio / 16.0, size * ratio / 16.0);
        draw(painter);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    // With the ratio set, the pixmap lays out at `size` logical pixels whatever its device size.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap DisabledForm(const QPixmap &picture)
{
    // Non-premultiplied ARGB32 lets each pixel's grey and alpha be written independently.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // Lighter grey, half transparent: the usual look of a disabled picture.
            const int grey = 96 + qGray(pixel) * 150 / 255;
            // An opaque white pixel becomes grey 246 at alpha 153, and an opaque black one becomes
            // grey 96 at alpha 153. Alpha 0 stays 0.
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

void Pencil(QPainter &p, QPointF from, QPointF to, qreal width)
{
    const QLineF axis(from, to);
    p.save();
    p.translate(from);
    // QLineF::angle counts counter-clockwise with y up, so it is negated for the painter's y-down
    // rotation. After this, the pencil lies along the positive x axis from the origin.
    p.rotate(-axis.angle());
    const qreal length = axis.length();
    const qreal half = width / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 120, 140));
    p.drawRoundedRect(QRectF(0, -half, 2.2, width), 0.6, 0.6);
    p.setBrush(QColor(170, 170, 180));
    p.drawRect(QRectF(2.2, -half, 1.2, width));
    p.setBrush(Vertical(-half, half, QColor(255, 214, 70), QColor(226, 150, 20)));
    // The body starts after the eraser (2.2) and the band (1.2) and ends 4 units short of the tip,
    // where the wood cone starts: 3.4 + (length - 7.4) = length - 4.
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
    // The body's outline is drawn last and unfilled, so it lies over the fills next to it.
    p.drawRect(QRectF(3.4, -half, length - 7.4, width));
    p.restore();
}

} // namespace PictureDrawing
