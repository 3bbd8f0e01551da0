/*
 * Paints the icon either stretched over the whole control or at its natural size from the top-left
 * corner; the setters store the value and call update, so the next paint shows it.
 */
#include "platform/vcl/TImage.h"

#include <QPainter>

TImage::TImage(TControl *AParent)
    : TControl(AParent)
{
    SetBounds(0, 0, 105, 105);
}

void TImage::SetPicture(const QIcon &value)
{
    FPicture = value;
    update();
}

void TImage::SetStretch(bool value)
{
    FStretch = value;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (FPicture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (FStretch) {
        // The largest image, scaled to fit, keeps the most detail.
        QSize largest = size();
        // Only widths are compared: a 105-wide control whose icon has 64 and 256 images draws from
        // the 256 one.
        for (const QSize &available : FPicture.availableSizes()) {
            if (available.width() > largest.width())
                largest = available;
        }
        painter.drawPixmap(rect(), FPicture.pixmap(largest));
    } else {
        const QSize natural = FPicture.actualSize(size());
        painter.drawPixmap(QRect(QPoint(0, 0), natural), FPicture.pixmap(natural));
    }
}
