#pragma once

#include "platform/report/render/DesignPage.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <vector>

class QPainter;

namespace report::designer {

// Draws the design surface's layers into the viewport: the page with its
// design aids (margins, a faint outline of every object, the grid, the
// bands' captions), what a move carries, and the selection's frames. The
// page's items are drawn by the same painter as prepared pages.
class SurfacePainter
{
public:
    // Whether a band's caption shows as selected.
    using BandTest = std::function<bool(const Band *)>;

    // origin: where the paper's top left corner lies in the viewport.
    SurfacePainter(QPainter &painter, const render::DesignPage &layout, QPointF origin, double zoom);

    // Everything but the items marked in carried (by their index) and the
    // captions of the carried bands; the grid's dots gridUnits apart in each
    // band (none for 0), only where visible (in page pixels) shows.
    void PaintPage(const std::vector<bool> &carried, const std::vector<const Band *> &carriedBands,
                   const BandTest &selected, double gridUnits, const QRectF &visible);
    // The carried items and captions, moved by offset (in page pixels).
    void PaintCarried(const std::vector<bool> &carried, const std::vector<const Band *> &carriedBands,
                      const BandTest &selected, QPointF offset);
    // A selected box (in page pixels) with its eight grips, or with only its
    // bottom grip for a band.
    void PaintSelected(const QRectF &box, bool band);
    void PaintRubberBand(const QRectF &area);

private:
    QRectF ToViewport(const QRectF &box) const;
    void PaintGrid(double gridUnits, const QRectF &visible);
    void PaintCaption(const render::DesignPage::BandPlace &band, bool selected);

    QPainter &m_painter;
    const render::DesignPage &m_layout;
    QPointF m_origin;
    double m_zoom;
};

} // namespace report::designer
