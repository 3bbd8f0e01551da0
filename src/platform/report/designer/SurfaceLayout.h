#pragma once

#include "platform/report/render/DesignPage.h"

#include <QPointF>
#include <QRectF>

namespace report {
class Component;
class Report;
class ReportPage;
} // namespace report

namespace report::designer {

// The page that the design surface shows, laid out for design (again only
// when asked after a change), the grid that places snap to, and the ways
// from what the layout shows back to the model's components, in page
// pixels.
class SurfaceLayout
{
public:
    explicit SurfaceLayout(Report &model) : m_model(model) {}

    // Which of the report's pages is shown; clamped to those there are.
    int PageIndex() const { return m_pageIndex; }
    void SetPageIndex(int index);
    ReportPage *Page() const;

    // The layout is stale: the model changed.
    void Invalidate() { m_valid = false; }
    bool IsValid() const { return m_valid; }
    const render::DesignPage &Get();

    double GridStep() const { return m_gridStepMm; } // millimetres
    void SetGridStep(double millimetres) { m_gridStepMm = millimetres; }
    double GridUnits() const;
    bool Snaps() const { return m_snap; }
    void SetSnaps(bool snap) { m_snap = snap; }
    // units on the grid, when placing snaps to it.
    double Snapped(double units) const;
    // Where a page point lies in container, on the grid.
    QPointF PlaceIn(const QRectF &container, QPointF pagePoint) const;

    // The component that the layout shows as shown.
    Component *Editable(const Component *shown) const;
    // Whether an object or band stands on the page shown.
    bool IsShown(const Component *component);
    // Its box as drawn; empty for what is not shown.
    QRectF BoxOf(const Component *component);
    // The box that an object's or band's place is measured from.
    QRectF ContainerOf(const Component *component);
    // The band under a page point, or the page itself inside the printable
    // area outside every band; null elsewhere. container is set to the
    // box that places in it are measured from.
    Component *TargetAt(QPointF pagePoint, QRectF &container);

private:
    Report &m_model;
    int m_pageIndex = 0;
    render::DesignPage m_page;
    bool m_valid = false;
    double m_gridStepMm = 1.0;
    bool m_snap = true;
};

} // namespace report::designer
