/*
 * Lists the properties of a View for the property visitors, through templates shared by the
 * mutable and const visitor so that reading and writing go through one list. VisitView adds the
 * fill colour and data binding after the box properties every object shares; each default passed
 * matches the field's initial value.
 */
#include "platform/report/template/View.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {
namespace {

template <typename Self, typename Visitor>
void VisitView(Self &self, Visitor &visitor)
{
    self.VisitBox(visitor);
    // The newer name is given first, the older "Color" second.
    visitor.Colour({QStringLiteral("Fill.BackColor"), QStringLiteral("Color")}, self.FillColor, clNone);
    visitor.Text("DataSet", self.DataSet, QString());
    visitor.Text("DataSetName", self.DataSetName, QString());
    visitor.Text("DataField", self.DataField, QString());
}

template <typename Self, typename Visitor>
void VisitViewBox(Self &self, Visitor &visitor)
{
    // Qualified so the call reaches Component's list instead of dispatching back into
    // View::VisitProperties, which would loop.
    self.Component::VisitProperties(visitor);
    visitor.Enum("Align", self.Align, ObjectAlign::None, kAlignNames);
    visitor.Number("Left", self.Left, 0);
    visitor.Number("Top", self.Top, 0);
    visitor.Number("Width", self.Width, 0);
    visitor.Number("Height", self.Height, 0);
    visitor.Boolean("Visible", self.Visible, true);
    visitor.Frame(QStringLiteral("Frame"), self.Frame);
    visitor.Text("Hint", self.Hint, QString());
}

} // namespace

void View::VisitBox(PropertyVisitor &visitor)
{
    VisitViewBox(*this, visitor);
}

void View::VisitBox(ConstPropertyVisitor &visitor) const
{
    VisitViewBox(*this, visitor);
}

void View::VisitProperties(PropertyVisitor &visitor)
{
    VisitView(*this, visitor);
}

void View::VisitProperties(ConstPropertyVisitor &visitor) const
{
    VisitView(*this, visitor);
}

} // namespace report
