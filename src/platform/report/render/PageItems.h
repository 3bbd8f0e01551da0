#pragma once

#include "platform/report/template/ReportEnums.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

namespace report::render {

// What a prepared page is made of, in page pixels (96 per inch, the page's
// top left corner at 0,0). Every item carries the name of the template
// object that produced it, so that tests and tools can find it.

// Frame lines of a box; sides is the templates' bitmask (1 left, 2 right,
// 4 top, 8 bottom).
struct FrameLines
{
    int sides = 0;
    QColor color = Qt::black;
    double width = 1.0;
};

// A filled and/or framed rectangle; an invalid fill colour means no fill.
struct BoxItem
{
    QString name;
    QRectF rect;
    QColor fill;
    FrameLines frame;
};

struct TextItem
{
    QString name;
    QRectF rect;
    QString text;
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = true;
    // The order of the line; Persian runs inside it read right to left
    // either way.
    bool rightToLeft = false;
    bool clip = true;
    // Degrees counter-clockwise; the text turns inside its box.
    int rotation = 0;
};

// The bars of a linear barcode: modules from left to right, each
// moduleWidth wide, as high as rect.
struct BarsItem
{
    QString name;
    QRectF rect;
    std::vector<bool> modules;
    double moduleWidth = 1.0;
    QColor color = Qt::black;
};

struct GradientItem
{
    using Style = GradientStyle;

    QString name;
    QRectF rect;
    Style style = Style::Horizontal;
    QColor begin = Qt::white;
    QColor end = Qt::black;
};

struct LineItem
{
    QString name;
    QPointF from;
    QPointF to;
    QColor color = Qt::black;
    double width = 1.0;
};

struct ShapeItem
{
    using Kind = ShapeKind;

    QString name;
    QRectF rect;
    Kind kind = Kind::Rectangle;
    QColor fill;
    QColor line = Qt::black;
    double lineWidth = 1.0;
    double curve = 0;
};

struct PictureItem
{
    QString name;
    QRectF rect;
    QImage image;
    bool stretch = true;
    bool keepAspect = true;
    bool center = false;
};

// The hint of a template object over the object's box, for a preview that
// shows report hints; it draws nothing.
struct HintArea
{
    QString name;
    QRectF rect;
    QString text;
};

using PageItem = std::variant<BoxItem, TextItem, BarsItem, GradientItem, LineItem, ShapeItem, PictureItem>;

} // namespace report::render
