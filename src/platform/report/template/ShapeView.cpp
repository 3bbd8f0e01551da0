/*
 * Lists a shape's stored properties for a visitor: View's properties first, then the shape kind
 * and corner radius with a new shape's defaults. One template serves both the editing and the
 * read-only visitor.
 */
#include "platform/report/template/ShapeView.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {
namespace {

template <typename Self, typename Visitor>
void VisitShapeView(Self &self, Visitor &visitor)
{
    self.View::VisitProperties(visitor);
    visitor.Enum("Shape", self.Shape, ShapeKind::Rectangle, kShapeKindNames);
    visitor.Integer("Curve", self.Curve, 0);
}

} // namespace

void ShapeView::VisitProperties(PropertyVisitor &visitor)
{
    VisitShapeView(*this, visitor);
}

void ShapeView::VisitProperties(ConstPropertyVisitor &visitor) const
{
    VisitShapeView(*this, visitor);
}

} // namespace report
