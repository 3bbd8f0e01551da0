#pragma once

#include "support/TestSupport.h"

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

// The pictures of each row side by side, each `scale` times its size in a
// cell as large as the largest, the rows one below the other, on a light
// background: a sheet for a look.
inline QImage PictureSheet(const std::vector<std::vector<QPixmap>> &rows, int scale)
{
    int cell = 1;
    size_t columns = 1;
    for (const auto &row : rows) {
        columns = std::max(columns, row.size());
        for (const QPixmap &picture : row)
            cell = std::max(cell, picture.deviceIndependentSize().toSize().width() * scale);
    }
    QImage sheet(int(columns) * cell, std::max<int>(int(rows.size()), 1) * cell, QImage::Format_ARGB32);
    sheet.fill(QColor(240, 240, 240));
    QPainter painter(&sheet);
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const QPixmap &picture = rows[y][x];
            painter.drawPixmap(QRect(QPoint(int(x) * cell, int(y) * cell), picture.deviceIndependentSize().toSize() * scale),
                               picture);
        }
    }
    return sheet;
}

// Keeps a picture for a person to look at in PictureFolder(); returns
// whether it was written.
inline bool SaveForALook(const QImage &image, const QString &name)
{
    const QString folder = PictureFolder();
    return QDir().mkpath(folder) && image.save(folder + u'/' + name);
}

} // namespace testsupport
