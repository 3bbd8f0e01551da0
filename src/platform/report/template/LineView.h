#pragma once

#include "platform/report/template/View.h"

namespace report {

// A line (TfrxLineView) from the top left corner along Width and Height,
// drawn with the frame's colour and width.
class LineView : public View
{
public:
    using View::View;

    bool Diagonal = false;

    void VisitProperties(PropertyVisitor &visitor) override;
    void VisitProperties(ConstPropertyVisitor &visitor) const override;
};

} // namespace report
