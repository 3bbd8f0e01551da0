#include "platform/report/template/MemoView.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {

void MemoView::VisitProperties(PropertyVisitor &visitor)
{
    View::VisitProperties(visitor);
    visitor.Text({QStringLiteral("Text"), QStringLiteral("Memo.Text")}, Text, QString());
    visitor.Font(QStringLiteral("Font"), Font);
    visitor.Boolean("ParentFont", ParentFont, true);
    visitor.Enum("HAlign", HAlign, HorzAlign::Left, kHAlignNames);
    visitor.Enum("VAlign", VAlign, VertAlign::Top, kVAlignNames);
    visitor.Boolean("WordWrap", WordWrap, true);
    visitor.Boolean("Clipped", Clipped, true);
    visitor.Boolean("RTLReading", RTLReading, false);
    visitor.Integer("Rotation", Rotation, 0);
    visitor.Boolean("AllowExpressions", AllowExpressions, true);
    visitor.Boolean("HideZeros", HideZeros, false);
    visitor.Boolean("AllowHTMLTags", AllowHTMLTags, false);
    visitor.Enum("DisplayFormat.Kind", DisplayKind, FormatKind::Text, kDisplayKindNames);
    visitor.Text("DisplayFormat.FormatStr", FormatStr, QString());
    visitor.Text("DisplayFormat.DecimalSeparator", DecimalSeparator, QString());
    visitor.Number("GapX", GapX, 2);
    visitor.Number("GapY", GapY, 1);
    visitor.Number("LineSpacing", LineSpacing, 2);
}

} // namespace report
