#include "platform/report/template/DataPage.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {

DataPage::DataPage() : Component(QStringLiteral("TfrxDataPage")) {}

void DataPage::VisitProperties(PropertyVisitor &visitor)
{
    Component::VisitProperties(visitor);
    visitor.Number("Height", Height, 1000);
    visitor.Number("Left", Left, 0);
    visitor.Number("Top", Top, 0);
    visitor.Number("Width", Width, 1000);
}

} // namespace report
