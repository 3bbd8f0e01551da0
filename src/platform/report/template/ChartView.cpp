/*
 * Lists a chart's properties: the View ones first, then the raw chart definition as bytes under
 * "PropData". One template serves both the changing and the read-only visitor.
 */
#include "platform/report/template/ChartView.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {
namespace {

template <typename Self, typename Visitor>
void VisitChartView(Self &self, Visitor &visitor)
{
    self.View::VisitProperties(visitor);
    // Bytes takes no default, unlike the other visitor calls.
    visitor.Bytes("PropData", self.ChartData);
}

} // namespace

void ChartView::VisitProperties(PropertyVisitor &visitor)
{
    VisitChartView(*this, visitor);
}

void ChartView::VisitProperties(ConstPropertyVisitor &visitor) const
{
    VisitChartView(*this, visitor);
}

} // namespace report
