#pragma once

#include "platform/report/template/View.h"

#include <QByteArray>

namespace report {

// A chart (TfrxChartView). Its chart definition is kept as stored
// ("PropData", decoded from hex); the engine draws only its box.
class ChartView : public View
{
public:
    using View::View;

    QByteArray ChartData;

    void VisitProperties(PropertyVisitor &visitor) override;
    void VisitProperties(ConstPropertyVisitor &visitor) const override;
};

} // namespace report
