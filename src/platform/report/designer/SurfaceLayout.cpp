/*
 * Holds which page is shown and its design layout, built lazily: SetPageIndex and Invalidate mark
 * it stale and Get rebuilds it from the current page on its next call, so each query through Get
 * sees the model as it is then. Snapping rounds to a grid step kept in millimetres and converted
 * to units. The rest maps between the layout's places and the model's components and boxes.
 */
#include "platform/report/designer/SurfaceLayout.h"

#include "platform/report/template/Band.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/ReportPage.h"
#include "platform/report/template/ReportUnits.h"
#include "platform/report/template/View.h"

#include <algorithm>
#include <cmath>

namespace report::designer {

void SurfaceLayout::SetPageIndex(int index)
{
    // Stored as given; Page clamps it when read.
    m_pageIndex = index;
    m_valid = false;
}

ReportPage *SurfaceLayout::Page() const
{
    const std::vector<ReportPage *> pages = m_model.Pages();
    if (pages.empty())
        return nullptr;
    // With 3 pages, index 7 shows page 2 and -1 shows page 0.
    return pages[static_cast<std::size_t>(std::clamp(m_pageIndex, 0, static_cast<int>(pages.size()) - 1))];
}

const render::DesignPage &SurfaceLayout::Get()
{
    if (!m_valid) {
        const ReportPage *page = Page();
        // Without a page the layout is empty yet marked valid, so it is not rebuilt until the next
        // invalidation.
        m_page = page ? render::DesignPage(*page) : render::DesignPage();
        m_valid = true;
    }
    return m_page;
}

double SurfaceLayout::GridUnits() const
{
    return MmToUnits(m_gridStepMm);
}

double SurfaceLayout::Snapped(double units) const
{
    if (!m_snap)
        return units;
    // Rounds to the nearest multiple of the step: with a step of 4, 9 becomes 8 and 10 becomes 12,
    // as std::round takes halves away from zero.
    return std::round(units / GridUnits()) * GridUnits();
}

QPointF SurfaceLayout::PlaceIn(const QRectF &container, QPointF pagePoint) const
{
    // The grid counts from the container's top left, not the page's, and each axis is snapped on
    // its own.
    return QPointF(Snapped(pagePoint.x() - container.left()), Snapped(pagePoint.y() - container.top()));
}

Component *SurfaceLayout::Editable(const Component *shown) const
{
    ReportPage *page = Page();
    if (!page || !shown)
        return nullptr;
    // Only the page's children and the children of its bands are searched; anything deeper gives
    // null.
    for (std::size_t i = 0; i < page->ChildCount(); ++i) {
        Component *child = page->ChildAt(i);
        if (child == shown)
            return child;
        if (!dynamic_cast<Band *>(child))
            continue;
        for (std::size_t j = 0; j < child->ChildCount(); ++j) {
            if (child->ChildAt(j) == shown)
                return child->ChildAt(j);
        }
    }
    return nullptr;
}

bool SurfaceLayout::IsShown(const Component *component)
{
    // Goes through Get, so a stale layout is rebuilt first; what is neither a View nor a Band is
    // never shown.
    const render::DesignPage &layout = Get();
    if (const auto *view = dynamic_cast<const View *>(component))
        return layout.FindObject(view) != nullptr;
    if (const auto *band = dynamic_cast<const Band *>(component))
        return layout.FindBand(band) != nullptr;
    return false;
}

QRectF SurfaceLayout::BoxOf(const Component *component)
{
    const render::DesignPage &layout = Get();
    if (const auto *view = dynamic_cast<const View *>(component)) {
        if (const auto *place = layout.FindObject(view))
            return place->rect;
    } else if (const auto *band = dynamic_cast<const Band *>(component)) {
        if (const auto *place = layout.FindBand(band))
            return place->rect;
    }
    return QRectF();
}

QRectF SurfaceLayout::ContainerOf(const Component *component)
{
    const render::DesignPage &layout = Get();
    if (const auto *view = dynamic_cast<const View *>(component)) {
        if (const auto *place = layout.FindObject(view))
            return layout.ContainerOf(place->band);
    }
    // A band, an object not laid out, or anything else is measured from the printable area.
    return layout.Printable();
}

Component *SurfaceLayout::TargetAt(QPointF pagePoint, QRectF &container)
{
    ReportPage *page = Page();
    if (!page)
        return nullptr;
    const render::DesignPage &layout = Get();
    // A point inside a band's rect targets that band; outside every band, the printable area
    // targets the page; outside that too, nothing, and container is left unchanged.
    if (const auto *place = layout.BandAt(pagePoint); place && place->rect.contains(pagePoint)) {
        container = place->rect;
        return Editable(place->band);
    }
    if (!layout.Printable().contains(pagePoint))
        return nullptr;
    container = layout.Printable();
    return page;
}

} // namespace report::designer
