/*
 * Draws one template page as the designer shows it into a PreparedPage, and records where each
 * band and object landed so it can be found and hit-tested. The constructor draws the page's own
 * objects first, then each band in Top order with its objects inside. AddObject draws one object
 * and notes the range of page items it added. The Find and At lookups search those records.
 */
#include "platform/report/render/DesignPage.h"

#include "platform/report/render/ObjectRenderer.h"
#include "platform/report/render/ReportFonts.h"
#include "platform/report/template/Band.h"
#include "platform/report/template/ChartView.h"
#include "platform/report/template/ForeignView.h"
#include "platform/report/template/ReportPage.h"
#include "platform/report/template/ReportUnits.h"

#include <algorithm>

namespace report::render {

namespace {

// What the engine draws of a chart is only its box, and of an object of a
// kind it does not know nothing at all; a frame labelled with the object's
// name and kind stands for them.
TextItem KindLabel(const View &view, const QRectF &rect)
{
    TextItem label;
    label.name = view.Name;
    label.rect = rect.adjusted(3, 2, -3, -2);
    label.text = view.Name + QStringLiteral(" (") + view.ClassName + u')';
    label.font = FontFromTemplate(QStringLiteral("Tahoma"), -11, 0);
    label.color = Qt::darkGray;
    return label;
}

} // namespace

DesignPage::DesignPage(const ReportPage &page, const QLocale &locale)
{
    const double width = MmToUnits(page.PaperWidth);
    const double height = MmToUnits(page.PaperHeight);
    // A page colour of clNone falls back to white; the printable area is the paper less its four
    // margins, converted from millimetres.
    page_ = PreparedPage(QSizeF(width, height), page.Color == clNone ? QColor(Qt::white) : ToQColor(page.Color));
    printable_ = QRectF(QPointF(MmToUnits(page.LeftMargin), MmToUnits(page.TopMargin)),
                        QPointF(width - MmToUnits(page.RightMargin), height - MmToUnits(page.BottomMargin)));

    ObjectRenderer renderer(nullptr, locale);

    // Objects on the page itself get a default-constructed font, while band objects take their
    // band's Font.
    const ReportFont pageFont;
    for (const View *view : page.Views())
        AddObject(*view, nullptr, printable_, pageFont, renderer);

    std::vector<const Band *> bands = page.Bands();
    // stable_sort keeps bands with equal Top in template order, which fixes both the drawing order
    // and the band BandAt prefers.
    std::stable_sort(bands.begin(), bands.end(), [](const Band *a, const Band *b) { return a->Top < b->Top; });
    for (const Band *band : bands) {
        const QRectF rect = ContainerOf(band);
        // The item count taken before the band's box is drawn starts its range, so the range
        // covers the box and all of the band's objects.
        const std::size_t first = page_.Items().size();
        ObjectRenderer::AddBox(band->Name, rect, band->FillColor, band->Frame, page_);
        for (const View *view : band->ChildrenOf<View>())
            AddObject(*view, band, rect, band->Font, renderer);
        // The caption strip sits just above the box: a box starting at y 100 gets a caption from
        // 84 to 100.
        bands_.push_back({band, rect, QRectF(rect.left(), rect.top() - kCaptionHeight, rect.width(), kCaptionHeight),
                          first, page_.Items().size()});
    }
}

void DesignPage::AddObject(const View &view, const Band *band, const QRectF &container, const ReportFont &font,
                           ObjectRenderer &renderer)
{
    const std::size_t first = page_.Items().size();
    QRectF rect = renderer.Render(view, container, font, page_);
    // A foreign object's place comes from its Left and Top inside the container rather than from
    // the renderer, and it is drawn as a gray frame.
    if (dynamic_cast<const ForeignView *>(&view)) {
        rect = QRectF(container.topLeft() + QPointF(view.Left, view.Top), QSizeF(view.Width, view.Height));
        page_.Add(BoxItem{view.Name, rect, QColor(), {15, Qt::gray, 1}});
    }
    if (dynamic_cast<const ChartView *>(&view) || dynamic_cast<const ForeignView *>(&view))
        page_.Add(KindLabel(view, rect));
    // The recorded rect is the one that any frame and label were drawn in, and it is what ObjectAt
    // tests against.
    objects_.push_back({&view, band, rect, first, page_.Items().size()});
}

QRectF DesignPage::ContainerOf(const Band *band) const
{
    if (!band)
        return printable_;
    // A band whose Width is zero or less spans the printable width. Its Left and Top are offsets
    // from the printable area's top-left corner.
    const double width = band->Width > 0 ? band->Width : printable_.width();
    return QRectF(printable_.left() + band->Left, printable_.top() + band->Top, width, band->Height);
}

const DesignPage::ObjectPlace *DesignPage::FindObject(const View *view) const
{
    const auto found =
        std::find_if(objects_.begin(), objects_.end(), [&](const ObjectPlace &place) { return place.view == view; });
    return found == objects_.end() ? nullptr : &*found;
}

const DesignPage::BandPlace *DesignPage::FindBand(const Band *band) const
{
    const auto found =
        std::find_if(bands_.begin(), bands_.end(), [&](const BandPlace &place) { return place.band == band; });
    return found == bands_.end() ? nullptr : &*found;
}

const DesignPage::ObjectPlace *DesignPage::ObjectAt(QPointF point, double slack) const
{
    // Searching from the end returns the object drawn last, the one on top. normalized lets a box
    // with a negative width or height, such as a line drawn backwards, still be hit.
    for (auto place = objects_.rbegin(); place != objects_.rend(); ++place) {
        if (place->rect.normalized().adjusted(-slack, -slack, slack, slack).contains(point))
            return &*place;
    }
    return nullptr;
}

const DesignPage::BandPlace *DesignPage::BandAt(QPointF point) const
{
    // Reverse order again, so where boxes or captions overlap, the band later in Top order wins.
    for (auto place = bands_.rbegin(); place != bands_.rend(); ++place) {
        if (place->rect.contains(point) || place->caption.contains(point))
            return &*place;
    }
    return nullptr;
}

} // namespace report::render
