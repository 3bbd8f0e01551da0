#include "platform/report/ui/TfrxPreview.h"

#include "platform/report/render/PagePainter.h"
#include "platform/report/template/PropertyBounds.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// The grey ground shows this much around and between the pages.
constexpr int kMargin = 10;
// A template's zoom beyond this (a damaged one's million) would ask for
// glyphs and scroll ranges far past what a screen or an int can hold; one
// below the least would show a page too small to see, or none.
constexpr double kMaxZoom = report::PropertyBounds::kMaxZoom;
constexpr double kMinZoom = 0.1;
// The scroll range in pixels; a report of thousands of pages of the largest
// paper would pass what an int holds, and its later pages are cut off here.
constexpr double kMaxContent = 1 << 30;
const QColor kGround(128, 128, 128);

} // namespace

TfrxPreview::TfrxPreview(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
}

void TfrxPreview::ShowPages(std::shared_ptr<const Pages> pages, double zoom)
{
    pages_ = std::move(pages);
    zoom_ = zoom > 0 ? std::clamp(zoom, kMinZoom, kMaxZoom) : 1.0;
    UpdateScrollBars();
    // A new report starts at the top of its first page, wherever the last
    // one had been scrolled to.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

bool TfrxPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QAbstractScrollArea::eventFilter(watched, event);
}

QSize TfrxPreview::ContentSize() const
{
    if (!pages_ || pages_->empty())
        return {};
    double width = 0;
    double height = kMargin;
    for (const auto &page : *pages_) {
        width = std::max(width, page.Size().width() * zoom_);
        height += std::ceil(page.Size().height() * zoom_) + kMargin;
    }
    return {static_cast<int>(std::min(std::ceil(width), kMaxContent)) + 2 * kMargin,
            static_cast<int>(std::min(height, kMaxContent))};
}

void TfrxPreview::UpdateScrollBars()
{
    const QSize content = ContentSize();
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void TfrxPreview::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

std::vector<QRectF> TfrxPreview::PagePlaces() const
{
    std::vector<QRectF> places;
    if (!pages_ || pages_->empty())
        return places;
    const QSize content = ContentSize();
    const QSize view = viewport()->size();
    // Centred while it fits, scrolled once it does not.
    const int originX = content.width() < view.width() ? (view.width() - content.width()) / 2
                                                        : -horizontalScrollBar()->value();
    const int originY = content.height() < view.height() ? (view.height() - content.height()) / 2
                                                           : -verticalScrollBar()->value();
    double top = originY + kMargin;
    for (const auto &page : *pages_) {
        const QSizeF size = page.Size() * zoom_;
        const double left = originX + (content.width() - size.width()) / 2;
        places.emplace_back(QPointF(std::round(left), std::round(top)), size);
        top += std::ceil(size.height()) + kMargin;
    }
    return places;
}

void TfrxPreview::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), kGround);
    const std::vector<QRectF> places = PagePlaces();
    for (size_t i = 0; i < places.size(); ++i) {
        if (!places[i].intersects(event->rect()))
            continue;
        painter.save();
        painter.translate(places[i].topLeft());
        painter.scale(zoom_, zoom_);
        report::render::PagePainter::Paint(painter, (*pages_)[i]);
        painter.restore();
    }
}

bool TfrxPreview::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const std::vector<QRectF> places = PagePlaces();
    for (size_t i = 0; useReportHints_ && i < places.size(); ++i) {
        if (!places[i].contains(help->pos()))
            continue;
        const QPointF onPage = (QPointF(help->pos()) - places[i].topLeft()) / zoom_;
        const auto &hints = (*pages_)[i].Hints();
        // The topmost object under the mouse, the last one drawn.
        for (auto hint = hints.rbegin(); hint != hints.rend(); ++hint) {
            if (hint->rect.contains(onPage)) {
                const QRectF area(places[i].topLeft() + hint->rect.topLeft() * zoom_, hint->rect.size() * zoom_);
                QToolTip::showText(help->globalPos(), hint->text, viewport(), area.toAlignedRect());
                return true;
            }
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}
