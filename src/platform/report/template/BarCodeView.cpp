/*
 * Lists a barcode's typed properties through one template that serves both the changing and the
 * read-only visitor, so reading, writing and editing all see the same attribute names and
 * defaults.
 */
#include "platform/report/template/BarCodeView.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {
namespace {

// Self is BarCodeView or const BarCodeView, and Visitor is the matching visitor. Each call names
// the stored attribute, the member and a default. Every default given here equals the initial
// value of its member in the header, so a fresh object holds only defaults.
template <typename Self, typename Visitor>
void VisitBarCodeView(Self &self, Visitor &visitor)
{
    // The base properties come first. This calls View's version by name, so the virtual call does
    // not come back here.
    self.View::VisitProperties(visitor);
    visitor.Text("BarType", self.BarType, QStringLiteral("bcCode39"));
    visitor.Text("Expression", self.Expression, QString());
    visitor.Text("Text", self.Text, QStringLiteral("12345678"));
    visitor.Boolean("ShowText", self.ShowText, true);
    visitor.Boolean("CalcCheckSum", self.CalcCheckSum, false);
    visitor.Boolean("AutoSize", self.AutoSize, true);
    visitor.Number("Zoom", self.Zoom, 1);
    visitor.Integer("Rotation", self.Rotation, 0);
    visitor.Number("WideBarRatio", self.WideBarRatio, 2);
    visitor.Boolean("TestLine", self.TestLine, false);
    visitor.Enum("HAlign", self.HAlign, HorzAlign::Left, kHAlignNames);
    visitor.Colour("ColorBar", self.ColorBar, clBlack);
    visitor.Font(QStringLiteral("Font"), self.Font);
}

} // namespace

void BarCodeView::VisitProperties(PropertyVisitor &visitor)
{
    VisitBarCodeView(*this, visitor);
}

void BarCodeView::VisitProperties(ConstPropertyVisitor &visitor) const
{
    VisitBarCodeView(*this, visitor);
}

} // namespace report
