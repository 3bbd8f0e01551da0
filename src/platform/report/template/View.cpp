#include "platform/report/template/View.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {

void View::VisitBox(PropertyVisitor &visitor)
{
    Component::VisitProperties(visitor);
    visitor.Enum("Align", Align, ObjectAlign::None, kAlignNames);
    visitor.Number("Left", Left, 0);
    visitor.Number("Top", Top, 0);
    visitor.Number("Width", Width, 0);
    visitor.Number("Height", Height, 0);
    visitor.Boolean("Visible", Visible, true);
    visitor.Frame(QStringLiteral("Frame"), Frame);
}

void View::VisitProperties(PropertyVisitor &visitor)
{
    VisitBox(visitor);
    visitor.Colour({QStringLiteral("Fill.BackColor"), QStringLiteral("Color")}, FillColor, clNone);
    visitor.Text("DataSet", DataSet, QString());
    visitor.Text("DataSetName", DataSetName, QString());
    visitor.Text("DataField", DataField, QString());
}

} // namespace report
