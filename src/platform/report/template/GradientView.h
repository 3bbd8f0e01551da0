#pragma once

#include "platform/report/template/View.h"

namespace report {

// A colour gradient (TfrxGradientView) from BeginColor at the outside to
// EndColor. Color is the plain colour stored beside them (their midpoint),
// which exports without gradients use.
class GradientView : public View
{
public:
    using View::View;

    GradientStyle Style = GradientStyle::Horizontal;
    TColor BeginColor = clWhite;
    TColor EndColor = clGray;
    TColor Color = clNone;

    void VisitProperties(PropertyVisitor &visitor) override;
    void VisitProperties(ConstPropertyVisitor &visitor) const override;
};

} // namespace report
