#include "platform/report/template/GradientView.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {

void GradientView::VisitProperties(PropertyVisitor &visitor)
{
    // A gradient has no fill: its "Color" is the gradient's own plain colour.
    VisitBox(visitor);
    visitor.Enum("Style", Style, GradientStyle::Horizontal, kGradientStyleNames);
    visitor.Colour("BeginColor", BeginColor, clWhite);
    visitor.Colour("EndColor", EndColor, clGray);
    visitor.Colour("Color", Color, clNone);
}

} // namespace report
