#pragma once

#include "platform/report/render/PreparedPage.h"

#include <QLocale>
#include <QRectF>

#include <cstddef>
#include <vector>

namespace report {
class Band;
class ReportPage;
class View;
struct ReportFont;
} // namespace report

namespace report::render {

class ObjectRenderer;

// A report page as the designer shows it: the paper at its size, each band
// at its design place (its Top below the printable area's top) with a
// caption strip above it, and every object drawn as a prepared page draws
// it, but with its content as written. Objects that the engine cannot draw
// (charts, kinds it does not know) show as a frame labelled with their name
// and kind. Everything is in page pixels, as a prepared page.
class DesignPage
{
public:
    // The height of a band's caption strip.
    static constexpr double kCaptionHeight = 16;

    // A band's box, its caption strip and the page items that draw it and
    // its objects, [firstItem, endItem).
    struct BandPlace
    {
        const Band *band = nullptr;
        QRectF rect;
        QRectF caption;
        std::size_t firstItem = 0;
        std::size_t endItem = 0;
    };

    // An object's box, its band (null for an object on the page itself) and
    // the page items that draw it, [firstItem, endItem).
    struct ObjectPlace
    {
        const View *view = nullptr;
        const Band *band = nullptr;
        QRectF rect;
        std::size_t firstItem = 0;
        std::size_t endItem = 0;
    };

    DesignPage() = default;
    explicit DesignPage(const ReportPage &page, const QLocale &locale = QLocale());

    const PreparedPage &Page() const { return page_; }
    QRectF Printable() const { return printable_; }
    // Bands in the order they stand, top to bottom.
    const std::vector<BandPlace> &Bands() const { return bands_; }
    // Objects in drawing order: the page's own, then each band's, bands
    // from top to bottom.
    const std::vector<ObjectPlace> &Objects() const { return objects_; }

    const ObjectPlace *FindObject(const View *view) const;
    const BandPlace *FindBand(const Band *band) const;
    // The topmost object whose box (grown by slack on every side, so that
    // thin lines can be hit) holds point, or null.
    const ObjectPlace *ObjectAt(QPointF point, double slack = 0) const;
    // The band whose box or caption holds point; the last one drawn wins.
    const BandPlace *BandAt(QPointF point) const;
    // The rectangle objects of band lie in: the band's box, or the printable
    // area for objects on the page.
    QRectF ContainerOf(const Band *band) const;

private:
    void AddObject(const View &view, const Band *band, const QRectF &container, const ReportFont &font,
                   ObjectRenderer &renderer);

    PreparedPage page_;
    QRectF printable_;
    std::vector<BandPlace> bands_;
    std::vector<ObjectPlace> objects_;
};

} // namespace report::render
