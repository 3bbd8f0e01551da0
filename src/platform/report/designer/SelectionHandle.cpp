/*
 * Geometry of the eight resize grips around a selected box: where each grip sits, which grip a
 * point hits, and the box that a drag of one grip gives. The four Holds helpers say which edges a
 * grip moves. A corner moves two edges, a side grip one, and on the axis a grip does not move it
 * sits at the box's centre.
 */
#include "platform/report/designer/SelectionHandle.h"

#include <algorithm>

namespace report::designer {

namespace {

bool HoldsLeft(SelectionHandle h)
{
    return h == SelectionHandle::TopLeft || h == SelectionHandle::Left || h == SelectionHandle::BottomLeft;
}
bool HoldsRight(SelectionHandle h)
{
    return h == SelectionHandle::TopRight || h == SelectionHandle::Right || h == SelectionHandle::BottomRight;
}
bool HoldsTop(SelectionHandle h)
{
    return h == SelectionHandle::TopLeft || h == SelectionHandle::Top || h == SelectionHandle::TopRight;
}
bool HoldsBottom(SelectionHandle h)
{
    return h == SelectionHandle::BottomLeft || h == SelectionHandle::Bottom || h == SelectionHandle::BottomRight;
}

} // namespace

QRectF HandleRect(SelectionHandle handle, const QRectF &box, double size)
{
    // A grip on neither the left nor the right edge sits at the horizontal centre, so Top on a box
    // from x 0 to 100 lies at 50, and with size 6 its square spans 47 to 53.
    const double x = HoldsLeft(handle) ? box.left() : HoldsRight(handle) ? box.right() : box.center().x();
    const double y = HoldsTop(handle) ? box.top() : HoldsBottom(handle) ? box.bottom() : box.center().y();
    return QRectF(x - size / 2, y - size / 2, size, size);
}

SelectionHandle HandleAt(const QRectF &box, const QPointF &point, double size)
{
    // Where a small box makes grips overlap, the bottom right corner, the
    // usual grip for growing, wins.
    static constexpr std::array<SelectionHandle, 8> kByPriority{
        SelectionHandle::BottomRight, SelectionHandle::Right, SelectionHandle::Bottom, SelectionHandle::TopRight,
        SelectionHandle::BottomLeft,  SelectionHandle::TopLeft, SelectionHandle::Top,  SelectionHandle::Left};
    // The first grip in priority order whose square contains the point wins; a point outside all
    // of them gives None.
    for (SelectionHandle handle : kByPriority) {
        if (HandleRect(handle, box, size).contains(point))
            return handle;
    }
    return SelectionHandle::None;
}

QRectF ResizedBox(const QRectF &box, SelectionHandle handle, const QPointF &delta)
{
    QRectF r = box;
    // Each moved edge is stopped at the opposite edge, so a drag past it collapses the box to zero
    // width or height instead of turning it inside out; with left 10, right 50 and a Left drag of
    // 60, left becomes 50.
    if (HoldsLeft(handle))
        r.setLeft(std::min(box.left() + delta.x(), box.right()));
    if (HoldsRight(handle))
        r.setRight(std::max(box.right() + delta.x(), box.left()));
    if (HoldsTop(handle))
        r.setTop(std::min(box.top() + delta.y(), box.bottom()));
    if (HoldsBottom(handle))
        r.setBottom(std::max(box.bottom() + delta.y(), box.top()));
    return r;
}

} // namespace report::designer
