/*
 * Paints the design surface in layers: PaintPage draws the paper, grid, items not carried,
 * margins, outlines and captions in page pixels under a translate by origin and a scale by zoom,
 * and PaintCarried redraws the carried items and captions shifted by the drag offset.
 * PaintSelected and PaintRubberBand draw in viewport pixels, so frames and grips keep their screen
 * size. carried is indexed like the prepared page's items and must have an entry for each. Each
 * public method saves and restores the painter's state.
 */
#include "platform/report/designer/SurfacePainter.h"

#include "platform/report/designer/ObjectKindName.h"
#include "platform/report/designer/SelectionHandle.h"
#include "platform/report/render/PagePainter.h"
#include "platform/report/template/Band.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace report::designer {

namespace {

// The rubber band's fill is this colour at alpha 30.
const QColor kSelection(0, 90, 200);

bool Contains(const std::vector<const Band *> &bands, const Band *band)
{
    return std::find(bands.begin(), bands.end(), band) != bands.end();
}

} // namespace

SurfacePainter::SurfacePainter(QPainter &painter, const render::DesignPage &layout, QPointF origin, double zoom)
    : m_painter(painter), m_layout(layout), m_origin(origin), m_zoom(zoom)
{
}

QRectF SurfacePainter::ToViewport(const QRectF &box) const
{
    // Scaled by zoom, then offset by origin: at zoom 2 and origin (10, 20), a box at (5, 5) sized
    // 3 by 4 becomes one at (20, 30) sized 6 by 8.
    return QRectF(m_origin + box.topLeft() * m_zoom, box.size() * m_zoom);
}

void SurfacePainter::PaintPage(const std::vector<bool> &carried, const std::vector<const Band *> &carriedBands,
                               const BandTest &selected, double gridUnits, const QRectF &visible)
{
    QPainter &p = m_painter;
    const render::PreparedPage &page = m_layout.Page();
    const QRectF paper(QPointF(0, 0), page.Size());
    p.save();
    p.translate(m_origin);
    p.scale(m_zoom, m_zoom);
    p.fillRect(paper, page.Color());
    // The clip keeps items and grid dots from spilling past the paper's edge.
    p.setClipRect(paper);
    // The grid lies on the paper, under what is drawn on it.
    if (gridUnits > 0)
        PaintGrid(gridUnits, visible);
    const auto &items = page.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!carried[i])
            render::PagePainter::PaintItem(p, items[i]);
    }

    // The margins, and a faint outline of every object, so that one without
    // frame or content can still be found.
    const double hairline = 1 / m_zoom;
    // A pen width of 1 / zoom stays one screen pixel wide under the scale.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), hairline, Qt::DashLine));
    p.drawRect(m_layout.Printable());
    p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), hairline, Qt::DotLine));
    for (const auto &object : m_layout.Objects()) {
        // An object with no items is always outlined; otherwise its outline is skipped while its
        // first item is carried.
        if (object.firstItem == object.endItem || !carried[object.firstItem])
            p.drawRect(object.rect.normalized());
    }
    for (const auto &band : m_layout.Bands()) {
        if (!Contains(carriedBands, band.band))
            PaintCaption(band, selected(band.band));
    }
    p.restore();
}

void SurfacePainter::PaintGrid(double gridUnits, const QRectF &visible)
{
    // Dots at every step of the grid where they stand at least 6 pixels
    // apart, else at every few steps, from each band's top left corner.
    int every = 1;
    // Steps are skipped until the dots stand 6 screen pixels apart: a grid of 2 units at zoom 1
    // gives every 3, a spacing of 6 units.
    while (gridUnits * every * m_zoom < 6)
        ++every;
    const double spacing = gridUnits * every;
    QPolygonF dots;
    for (const auto &band : m_layout.Bands()) {
        const QRectF area = band.rect.intersected(visible);
        if (area.isEmpty())
            continue;
        // The first dot at or past the visible area, counted from the band's corner so dots fall
        // on the places PlaceIn snaps to: band left 10, area left 23, spacing 6 gives 10 + ceil(13
        // / 6) * 6 = 28.
        const double firstX = band.rect.left() + std::ceil((area.left() - band.rect.left()) / spacing) * spacing;
        const double firstY = band.rect.top() + std::ceil((area.top() - band.rect.top()) / spacing) * spacing;
        for (double y = firstY; y <= area.bottom(); y += spacing) {
            for (double x = firstX; x <= area.right(); x += spacing)
                dots.append(QPointF(x, y));
        }
    }
    m_painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1 / m_zoom));
    // Every band's dots go out in one call.
    m_painter.drawPoints(dots);
}

void SurfacePainter::PaintCaption(const render::DesignPage::BandPlace &band, bool selected)
{
    QPainter &p = m_painter;
    const QRectF caption = band.caption;
    p.fillRect(caption, selected ? QColor(0xB8, 0xCF, 0xEE) : QColor(0xDD, 0xE6, 0xF2));
    p.setPen(QPen(QColor(0x90, 0xA8, 0xC8), 1 / m_zoom));
    p.drawLine(caption.bottomLeft(), caption.bottomRight());
    // The caption's text keeps its size on the screen whatever the zoom.
    p.save();
    p.translate(caption.topLeft());
    p.scale(1 / m_zoom, 1 / m_zoom);
    QFont font = QApplication::font();
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(0x30, 0x40, 0x60));
    // After the unscale the rect is in screen pixels: the caption's size times zoom, inset by 4 on
    // each side.
    p.drawText(QRectF(4, 0, caption.width() * m_zoom - 8, caption.height() * m_zoom), Qt::AlignLeft | Qt::AlignVCenter,
               band.band->Name + QStringLiteral(": ") + ObjectKindName(*band.band));
    p.restore();
}

void SurfacePainter::PaintCarried(const std::vector<bool> &carried, const std::vector<const Band *> &carriedBands,
                                  const BandTest &selected, QPointF offset)
{
    QPainter &p = m_painter;
    p.save();
    p.translate(m_origin);
    p.scale(m_zoom, m_zoom);
    // The clip is set before the offset, so carried items are cut at the paper's edge where they
    // land, not where they started.
    p.setClipRect(QRectF(QPointF(0, 0), m_layout.Page().Size()));
    p.translate(offset);
    const auto &items = m_layout.Page().Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (carried[i])
            render::PagePainter::PaintItem(p, items[i]);
    }
    for (const auto &band : m_layout.Bands()) {
        if (Contains(carriedBands, band.band))
            PaintCaption(band, selected(band.band));
    }
    p.restore();
}

void SurfacePainter::PaintSelected(const QRectF &box, bool band)
{
    QPainter &p = m_painter;
    // Drawn without the zoom scale, so grips keep kGripSize on the screen at any zoom.
    const QRectF shown = ToViewport(box.normalized());
    p.save();
    p.setPen(QPen(kSelection, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(shown);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(kSelection);
    // A band stores only its top and height, so it gets only the bottom grip.
    if (band) {
        p.drawRect(HandleRect(SelectionHandle::Bottom, shown, kGripSize));
    } else {
        for (SelectionHandle handle : kSelectionHandles)
            p.drawRect(HandleRect(handle, shown, kGripSize));
    }
    p.restore();
}

void SurfacePainter::PaintRubberBand(const QRectF &area)
{
    m_painter.save();
    m_painter.setPen(QPen(kSelection, 1, Qt::DashLine));
    m_painter.setBrush(QColor(0, 90, 200, 30));
    m_painter.drawRect(ToViewport(area.normalized()));
    m_painter.restore();
}

} // namespace report::designer
