/*
 * Lists a line's properties: all the View ones, then Diagonal with false as its default. One
 * template serves both the changing and the read-only visitor.
 */
#include "platform/report/template/LineView.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {
namespace {

template <typename Self, typename Visitor>
void VisitLineView(Self &self, Visitor &visitor)
{
    self.View::VisitProperties(visitor);
    visitor.Boolean("Diagonal", self.Diagonal, false);
}

} // namespace

void LineView::VisitProperties(PropertyVisitor &visitor)
{
    VisitLineView(*this, visitor);
}

void LineView::VisitProperties(ConstPropertyVisitor &visitor) const
{
    VisitLineView(*this, visitor);
}

} // namespace report
