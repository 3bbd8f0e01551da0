#include "platform/report/template/LineView.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {

void LineView::VisitProperties(PropertyVisitor &visitor)
{
    View::VisitProperties(visitor);
    visitor.Boolean("Diagonal", Diagonal, false);
}

} // namespace report
