#include "platform/report/template/ChartView.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {

void ChartView::VisitProperties(PropertyVisitor &visitor)
{
    View::VisitProperties(visitor);
    visitor.Bytes("PropData", ChartData);
}

} // namespace report
