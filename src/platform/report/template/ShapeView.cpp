#include "platform/report/template/ShapeView.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {

void ShapeView::VisitProperties(PropertyVisitor &visitor)
{
    View::VisitProperties(visitor);
    visitor.Enum("Shape", Shape, ShapeKind::Rectangle, kShapeKindNames);
    visitor.Integer("Curve", Curve, 0);
}

} // namespace report
