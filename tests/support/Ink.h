#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace testsupport {

// The bounding box of what is drawn inside area of a rendered window: the
// pixels that stand out from ground (dark text, lines, pictures). Empty when
// nothing is.
inline QRect InkIn(const QImage &image, const QRect &area, QRgb ground = qRgb(240, 240, 240))
{
    QRect ink;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int difference = std::max({std::abs(qRed(pixel) - qRed(ground)),
                                             std::abs(qGreen(pixel) - qGreen(ground)),
                                             std::abs(qBlue(pixel) - qBlue(ground))});
            if (difference > 96)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace testsupport
