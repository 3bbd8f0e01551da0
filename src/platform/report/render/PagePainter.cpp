/*
 * Paints the items of a PreparedPage with a QPainter, in the order the page holds them, so later
 * items cover earlier ones. Paint fills the page colour, clips to the page rectangle and hands
 * each item to ItemPainter, a visitor over the PageItem variant that calls the per-kind paint
 * function. ToImage creates a scaled image and runs Paint into it. Each paint function that
 * changes clip, transform or render hints saves and restores the painter, so no item's settings
 * leak into the next.
 */
#include "platform/report/render/PagePainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextOption>

#include <cmath>

namespace report::render {

namespace {

QPen LinePen(const QColor &color, double width)
{
    // Flat caps end lines exactly at their endpoints and miter joins keep path corners square, so
    // frame sides meet without overshoot.
    QPen pen(color, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void PaintFrame(QPainter &p, const QRectF &r, const FrameLines &frame)
{
    // sides is the template bitmask: 1 left, 2 right, 4 top, 8 bottom.
    if (frame.sides == 0)
        return;
    p.setPen(LinePen(frame.color, frame.width));
    if (frame.sides & 1)
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (frame.sides & 2)
        p.drawLine(r.topRight(), r.bottomRight());
    if (frame.sides & 4)
        p.drawLine(r.topLeft(), r.topRight());
    if (frame.sides & 8)
        p.drawLine(r.bottomLeft(), r.bottomRight());
}

QColor Mix(const QColor &from, const QColor &to, int step, int steps)
{
    // Integer interpolation per channel: step 0 gives from, step == steps gives to. For example,
    // red 0 to 255 at step 128 of 255 gives 128. Alpha is not carried over, so the result is
    // opaque.
    auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// 256 concentric rectangles from the outside in, each step inset by 1/255 of
// half the width and height. Only the ring between one step and the next is
// filled, so every pixel is painted once. The steps are cut to the painter's
// clip (the page) before they become whole pixels, so that a gradient far
// larger than the page cannot leave the range of pixel coordinates.
void PaintRectangleGradient(QPainter &p, const GradientItem &g)
{
    constexpr int kSteps = 255;
    const QRectF r = g.rect;
    const QRectF visible = p.clipBoundingRect();
    auto stepRect = [&](int i) {
        const double dx = r.width() / 2 * i / kSteps;
        const double dy = r.height() / 2 * i / kSteps;
        return QRectF(r.left() + dx, r.top() + dy, r.width() - 2 * dx, r.height() - 2 * dy)
            .intersected(visible)
            .toAlignedRect();
    };
    // Step 0 is the whole gradient rectangle and takes the begin colour; the colour moves toward
    // end as the steps move inward.
    QRect outer = stepRect(0);
    for (int i = 0; i <= kSteps; ++i) {
        const QRect inner = i < kSteps ? stepRect(i + 1) : QRect();
        const QColor color = Mix(g.begin, g.end, i, kSteps);
        // Once the next step is empty (at the last step, or when it lies outside the visible
        // area), the remaining rectangle is filled whole and the loop ends.
        if (inner.isEmpty()) {
            p.fillRect(outer, color);
            break;
        }
        // The four fills are the top band, the bottom band, and the left and right strips between
        // them. QRect's right() and bottom() are inclusive, hence the +1 past the inner edge.
        p.fillRect(QRect(outer.left(), outer.top(), outer.width(), inner.top() - outer.top()), color);
        p.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), outer.bottom() - inner.bottom()), color);
        p.fillRect(QRect(outer.left(), inner.top(), inner.left() - outer.left(), inner.height()), color);
        p.fillRect(QRect(inner.right() + 1, inner.top(), outer.right() - inner.right(), inner.height()), color);
        outer = inner;
    }
}

void PaintGradient(QPainter &p, const GradientItem &g)
{
    using Style = GradientItem::Style;
    const QRectF r = g.rect;
    switch (g.style) {
    case Style::Rectangle:
        PaintRectangleGradient(p, g);
        return;
    case Style::Elliptic: {
        // The radius is half the diagonal, so the corners reach the begin colour while the centre
        // shows the end colour.
        QRadialGradient radial(r.center(), std::hypot(r.width(), r.height()) / 2);
        radial.setColorAt(0, g.end);
        radial.setColorAt(1, g.begin);
        p.fillRect(r, radial);
        return;
    }
    case Style::Horizontal:
    case Style::Vertical:
    case Style::HorizCenter:
    case Style::VertCenter: {
        const bool across = g.style == Style::Horizontal || g.style == Style::HorizCenter;
        QLinearGradient linear(r.topLeft(), across ? r.topRight() : r.bottomLeft());
        linear.setColorAt(0, g.begin);
        const bool centred = g.style == Style::HorizCenter || g.style == Style::VertCenter;
        // Centre styles run begin, end, begin, with end in the middle; the others run begin to end
        // across the width or down the height.
        linear.setColorAt(centred ? 0.5 : 1, g.end);
        if (centred)
            linear.setColorAt(1, g.begin);
        p.fillRect(r, linear);
        return;
    }
    }
}

// Text may run past its box when the box does not clip it. Qt's drawing
// clips to the layout rectangle, so the rectangle grows away from the
// alignment edge instead (sideways only for text that does not wrap).
QRectF LayoutRect(const TextItem &t, QRectF box)
{
    if (t.clip)
        return box;
    constexpr double kRoom = 100000;
    if (!t.wordWrap) {
        // Right- and centre-aligned text grows to the left, and left- and centre-aligned text
        // grows to the right, so the aligned edge stays where it was.
        if (t.alignment & (Qt::AlignRight | Qt::AlignHCenter))
            box.setLeft(box.left() - kRoom);
        if (!(t.alignment & Qt::AlignRight))
            box.setRight(box.right() + kRoom);
    }
    // The same rule applies vertically, and it applies also to wrapped text, which can only
    // overflow downward or upward.
    if (t.alignment & (Qt::AlignBottom | Qt::AlignVCenter))
        box.setTop(box.top() - kRoom);
    if (!(t.alignment & Qt::AlignBottom))
        box.setBottom(box.bottom() + kRoom);
    return box;
}

void PaintText(QPainter &p, const TextItem &t)
{
    if (t.text.isEmpty())
        return;
    p.save();
    // The clip is set before any rotation, so it is the unrotated box in page coordinates.
    if (t.clip)
        p.setClipRect(t.rect, Qt::IntersectClip);
    QRectF box = t.rect;
    if (t.rotation != 0) {
        p.translate(box.center());
        // The angle is negated because Qt rotates clockwise in y-down coordinates, while the
        // item's degrees are counter-clockwise.
        p.rotate(-t.rotation);
        const bool sideways = std::abs(t.rotation) % 180 == 90;
        // At 90 or 270 degrees the layout box swaps width and height, so after turning it covers
        // the page box. For example, a 100x20 box lays out its text in 20x100.
        const QSizeF size = sideways ? box.size().transposed() : box.size();
        box = QRectF(QPointF(-size.width() / 2, -size.height() / 2), size);
    }
    QTextOption option(t.alignment);
    // Wrapping may also break inside a word that is longer than the box width.
    option.setWrapMode(t.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setTextDirection(t.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    p.setFont(t.font);
    p.setPen(t.color);
    p.drawText(LayoutRect(t, box), t.text, option);
    p.restore();
}

void PaintBars(QPainter &p, const BarsItem &b)
{
    const size_t n = b.modules.size();
    size_t i = 0;
    while (i < n) {
        if (!b.modules[i]) {
            ++i;
            continue;
        }
        // Adjacent dark modules are merged into one rectangle, so no seams show between them. For
        // example, modules 1101 give a rectangle two modules wide at 0 and one module wide at 3.
        size_t end = i;
        while (end < n && b.modules[end])
            ++end;
        p.fillRect(QRectF(b.rect.left() + static_cast<double>(i) * b.moduleWidth, b.rect.top(),
                          static_cast<double>(end - i) * b.moduleWidth, b.rect.height()),
                   b.color);
        i = end;
    }
}

void PaintShape(QPainter &p, const ShapeItem &s)
{
    using Kind = ShapeItem::Kind;
    const QRectF r = s.rect;
    QPainterPath path;
    switch (s.kind) {
    case Kind::Rectangle: path.addRect(r); break;
    case Kind::RoundRectangle: {
        // A positive curve gives a radius of twice the curve; otherwise the radius is a quarter of
        // the shorter side. For example, an 80x40 box gives 10.
        const double radius = s.curve > 0 ? s.curve * 2 : std::min(r.width(), r.height()) / 4;
        path.addRoundedRect(r, radius, radius);
        break;
    }
    case Kind::Ellipse: path.addEllipse(r); break;
    case Kind::Triangle:
        path.addPolygon(QPolygonF({r.bottomLeft(), QPointF(r.center().x(), r.top()), r.bottomRight()}));
        path.closeSubpath();
        break;
    case Kind::Diamond:
        path.addPolygon(QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                                   QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())}));
        path.closeSubpath();
        break;
    // The diagonals are open paths; filling them covers no area, so only the stroke shows.
    case Kind::Diagonal1:
        path.moveTo(r.bottomLeft());
        path.lineTo(r.topRight());
        break;
    case Kind::Diagonal2:
        path.moveTo(r.topLeft());
        path.lineTo(r.bottomRight());
        break;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (s.fill.isValid())
        p.fillPath(path, s.fill);
    // The outline is always stroked, even when the shape has a fill.
    p.strokePath(path, LinePen(s.line, s.lineWidth));
    p.restore();
}

void PaintPicture(QPainter &p, const PictureItem &pic)
{
    if (pic.image.isNull())
        return;
    QSizeF size = pic.image.size();
    // Without stretch the image keeps its natural size at the box's top-left. With stretch and
    // keepAspect it is scaled to fit, so 200x100 in a 100x100 box becomes 100x50.
    if (pic.stretch)
        size = pic.keepAspect ? size.scaled(pic.rect.size(), Qt::KeepAspectRatio) : pic.rect.size();
    QRectF target(pic.rect.topLeft(), size);
    if (pic.center)
        target.moveCenter(pic.rect.center());
    p.save();
    // The image is clipped to its box, so an unstretched large image does not spill over
    // neighbouring items.
    p.setClipRect(pic.rect, Qt::IntersectClip);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, pic.image);
    p.restore();
}

struct ItemPainter
{
    QPainter &p;

    void operator()(const BoxItem &b) const
    {
        if (b.fill.isValid())
            p.fillRect(b.rect, b.fill);
        PaintFrame(p, b.rect, b.frame);
    }
    void operator()(const TextItem &t) const { PaintText(p, t); }
    void operator()(const BarsItem &b) const { PaintBars(p, b); }
    void operator()(const GradientItem &g) const { PaintGradient(p, g); }
    void operator()(const LineItem &l) const
    {
        p.setPen(LinePen(l.color, l.width));
        p.drawLine(l.from, l.to);
    }
    void operator()(const ShapeItem &s) const { PaintShape(p, s); }
    void operator()(const PictureItem &pic) const { PaintPicture(p, pic); }
};

} // namespace

void PagePainter::Paint(QPainter &painter, const PreparedPage &page)
{
    painter.save();
    // The page colour is painted first, under every item.
    painter.fillRect(QRectF(QPointF(0, 0), page.Size()), page.Color());
    // IntersectClip keeps any clip the caller already set.
    painter.setClipRect(QRectF(QPointF(0, 0), page.Size()), Qt::IntersectClip);
    for (const PageItem &item : page.Items())
        PaintItem(painter, item);
    painter.restore();
}

void PagePainter::PaintItem(QPainter &painter, const PageItem &item)
{
    std::visit(ItemPainter{painter}, item);
}

QImage PagePainter::ToImage(const PreparedPage &page, double zoom)
{
    // The image size is the page size times zoom, at least 1x1; for example, an 800x600 page at
    // zoom 1.5 gives 1200x900.
    const QSize size = (page.Size() * zoom).toSize();
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Scaling the painter lets every item keep its page-pixel coordinates.
    painter.scale(zoom, zoom);
    Paint(painter, page);
    return image;
}

} // namespace report::render
