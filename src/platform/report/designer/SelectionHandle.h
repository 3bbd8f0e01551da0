#pragma once

#include <QPointF>
#include <QRectF>

#include <array>

namespace report::designer {

// The eight grips around a selected object's box, and what dragging one
// does to the box. Boxes and points are in page pixels; size is a grip's
// side in the same units.
enum class SelectionHandle { None, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };

// A grip's side on the screen, in pixels, whatever the zoom.
inline constexpr double kGripSize = 7;

inline constexpr std::array<SelectionHandle, 8> kSelectionHandles{
    SelectionHandle::TopLeft,     SelectionHandle::Top,    SelectionHandle::TopRight,   SelectionHandle::Right,
    SelectionHandle::BottomRight, SelectionHandle::Bottom, SelectionHandle::BottomLeft, SelectionHandle::Left};

// The grip's square, centred on its corner or edge of box.
QRectF HandleRect(SelectionHandle handle, const QRectF &box, double size);
// The grip under point, or None.
SelectionHandle HandleAt(const QRectF &box, const QPointF &point, double size);
// box with the edges that handle holds moved by delta; an edge cannot pass
// the opposite one, so width and height stay at least zero.
QRectF ResizedBox(const QRectF &box, SelectionHandle handle, const QPointF &delta);

} // namespace report::designer
