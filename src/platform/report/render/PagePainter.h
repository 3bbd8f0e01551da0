#pragma once

#include "platform/report/render/PreparedPage.h"

#include <QImage>

class QPainter;

namespace report::render {

// Draws a prepared page. The preview and the image export share it, so the
// screen and a saved picture show the same thing.
class PagePainter
{
public:
    // Paints the paper and its items in page pixels; the caller's transform
    // places and scales the page.
    static void Paint(QPainter &painter, const PreparedPage &page);
    // One item alone, as Paint draws it; for views that draw a page in parts.
    static void PaintItem(QPainter &painter, const PageItem &item);
    static QImage ToImage(const PreparedPage &page, double zoom = 1.0);
};

} // namespace report::render
