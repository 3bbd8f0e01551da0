#include "platform/report/template/BarCodeView.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {

void BarCodeView::VisitProperties(PropertyVisitor &visitor)
{
    View::VisitProperties(visitor);
    visitor.Text("BarType", BarType, QStringLiteral("bcCode39"));
    visitor.Text("Expression", Expression, QString());
    visitor.Text("Text", Text, QStringLiteral("12345678"));
    visitor.Boolean("ShowText", ShowText, true);
    visitor.Boolean("CalcCheckSum", CalcCheckSum, false);
    visitor.Boolean("AutoSize", AutoSize, true);
    visitor.Number("Zoom", Zoom, 1);
    visitor.Integer("Rotation", Rotation, 0);
    visitor.Number("WideBarRatio", WideBarRatio, 2);
    visitor.Boolean("TestLine", TestLine, false);
    visitor.Enum("HAlign", HAlign, HorzAlign::Left, kHAlignNames);
    visitor.Colour("ColorBar", ColorBar, clBlack);
    visitor.Font(QStringLiteral("Font"), Font);
}

} // namespace report
