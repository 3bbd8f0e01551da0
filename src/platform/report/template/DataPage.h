#pragma once

#include "platform/report/template/Component.h"

namespace report {

// The report's data page (TfrxDataPage): data components of the host,
// which the engine does not use and keeps as read.
class DataPage : public Component
{
public:
    DataPage();

    double Left = 0;
    double Top = 0;
    double Width = 1000;
    double Height = 1000;

    void VisitProperties(PropertyVisitor &visitor) override;
    void VisitProperties(ConstPropertyVisitor &visitor) const override;
};

} // namespace report
