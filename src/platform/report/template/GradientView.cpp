#include "platform/report/template/GradientView.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {
namespace {

template <typename Self, typename Visitor>
void VisitGradientView(Self &self, Visitor &visitor)
{
    // A gradient has no fill: its "Color" is the gradient's own plain colour.
    self.VisitBox(visitor);
    visitor.Enum("Style", self.Style, GradientStyle::Horizontal, kGradientStyleNames);
    visitor.Colour("BeginColor", self.BeginColor, clWhite);
    visitor.Colour("EndColor", self.EndColor, clGray);
    visitor.Colour("Color", self.Color, clNone);
}

} // namespace

void GradientView::VisitProperties(PropertyVisitor &visitor)
{
    VisitGradientView(*this, visitor);
}

void GradientView::VisitProperties(ConstPropertyVisitor &visitor) const
{
    VisitGradientView(*this, visitor);
}

} // namespace report
