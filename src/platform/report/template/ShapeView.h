#pragma once

#include "platform/report/template/View.h"

namespace report {

// A geometric shape (TfrxShapeView) drawn with the frame's colour and width
// and filled with FillColor.
class ShapeView : public View
{
public:
    using View::View;

    ShapeKind Shape = ShapeKind::Rectangle;
    int Curve = 0; // corner radius of a rounded rectangle

    void VisitProperties(PropertyVisitor &visitor) override;
    void VisitProperties(ConstPropertyVisitor &visitor) const override;
};

} // namespace report
