/*
 * Lists a data page's properties: the Component's name, then its box as Height, Left, Top and
 * Width, each with the default its member starts with.
 */
#include "platform/report/template/DataPage.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {
namespace {

template <typename Self, typename Visitor>
void VisitDataPage(Self &self, Visitor &visitor)
{
    self.Component::VisitProperties(visitor);
    visitor.Number("Height", self.Height, 1000);
    visitor.Number("Left", self.Left, 0);
    visitor.Number("Top", self.Top, 0);
    visitor.Number("Width", self.Width, 1000);
}

} // namespace

// The class name is fixed here, since CreateComponent makes a DataPage without passing one.
DataPage::DataPage() : Component(QStringLiteral("TfrxDataPage")) {}

void DataPage::VisitProperties(PropertyVisitor &visitor)
{
    VisitDataPage(*this, visitor);
}

void DataPage::VisitProperties(ConstPropertyVisitor &visitor) const
{
    VisitDataPage(*this, visitor);
}

} // namespace report
