#include "platform/report/ui/TfrxPreview.h"

#include "platform/report/render/PagePainter.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// The grey ground shows this much around and between the pages.
constexpr int kMargin = 10;
// A template's zoom beyond this (a damaged one's million) would ask for
// glyphs and scroll ranges far past what a screen or an int can hold.
constexpr double kMaxZoom = 10;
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
    zoom_ = zoom > 0 ? std::min(zoom, kMaxZoom) : 1.0;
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
    return {static_cast<int>(std::ceil(width)) + 2 * kMargin, static_cast<int>(height)};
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

void TfrxPreview::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), kGround);
    if (!pages_ || pages_->empty())
        return;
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
        const QRectF placed(QPointF(std::round(left), std::round(top)), size);
        if (placed.intersects(event->rect())) {
            painter.save();
            painter.translate(placed.topLeft());
            painter.scale(zoom_, zoom_);
            report::render::PagePainter::Paint(painter, page);
            painter.restore();
        }
        top += std::ceil(size.height()) + kMargin;
    }
}
