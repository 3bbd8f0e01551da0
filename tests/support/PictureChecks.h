#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <vector>

namespace testsupport {

// Whether any pixel of the picture shows.
inline bool HasVisiblePixels(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

// Whether every pixel that shows is a shade of grey, as a disabled picture is.
inline bool IsGrey(const QImage &image)
{
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb pixel = plain.pixel(x, y);
            if (qAlpha(pixel) != 0 && (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)))
                return false;
        }
    }
    return true;
}

// The pictures of each row side by side, each drawn `scale` times its size on
// a light background, the rows one below the other: a sheet for a look.
inline QImage PictureSheet(const std::vector<std::vector<QPixmap>> &rows, int scale)
{
    int width = 0;
    int height = 0;
    for (const auto &row : rows) {
        int rowWidth = 0;
        int rowHeight = 0;
        for (const QPixmap &picture : row) {
            const QSize size = picture.deviceIndependentSize().toSize() * scale;
            rowWidth += size.width();
            rowHeight = std::max(rowHeight, size.height());
        }
        width = std::max(width, rowWidth);
        height += rowHeight;
    }
    QImage sheet(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    sheet.fill(QColor(240, 240, 240));
    QPainter painter(&sheet);
    int y = 0;
    for (const auto &row : rows) {
        int x = 0;
        int rowHeight = 0;
        for (const QPixmap &picture : row) {
            const QSize size = picture.deviceIndependentSize().toSize() * scale;
            painter.drawPixmap(QRect(QPoint(x, y), size), picture);
            x += size.width();
            rowHeight = std::max(rowHeight, size.height());
        }
        y += rowHeight;
    }
    return sheet;
}

// Keeps a picture for a person to look at in /tmp/pricechecker-png, out of
// the repository; returns whether it was written.
inline bool SaveForALook(const QImage &image, const QString &name)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/pricechecker-png");
    return QDir().mkpath(folder) && image.save(folder + u'/' + name);
}

} // namespace testsupport
