/*
 * Lists a text box's properties after the View ones, through one template for both visitor forms.
 * Each default given here matches the member's initial value in the header. The Font property has
 * no default, and alignments and the display format kind go through Enum with their tables of
 * stored identifiers.
 */
#include "platform/report/template/MemoView.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {
namespace {

template <typename Self, typename Visitor>
void VisitMemoView(Self &self, Visitor &visitor)
{
    self.View::VisitProperties(visitor);
    // This key carries both attribute names that the text can be stored under.
    visitor.Text({QStringLiteral("Text"), QStringLiteral("Memo.Text")}, self.Text, QString());
    visitor.Font(QStringLiteral("Font"), self.Font);
    // ParentFont is listed right after Font, because it decides whether Font or the band's font is
    // used.
    visitor.Boolean("ParentFont", self.ParentFont, true);
    visitor.Enum("HAlign", self.HAlign, HorzAlign::Left, kHAlignNames);
    visitor.Enum("VAlign", self.VAlign, VertAlign::Top, kVAlignNames);
    visitor.Boolean("WordWrap", self.WordWrap, true);
    visitor.Boolean("Clipped", self.Clipped, true);
    visitor.Boolean("RTLReading", self.RTLReading, false);
    visitor.Integer("Rotation", self.Rotation, 0);
    visitor.Boolean("AllowExpressions", self.AllowExpressions, true);
    visitor.Boolean("HideZeros", self.HideZeros, false);
    visitor.Boolean("AllowHTMLTags", self.AllowHTMLTags, false);
    // Dotted names address the sub-properties that the file stores under DisplayFormat.
    visitor.Enum("DisplayFormat.Kind", self.DisplayKind, FormatKind::Text, kDisplayKindNames);
    visitor.Text("DisplayFormat.FormatStr", self.FormatStr, QString());
    visitor.Text("DisplayFormat.DecimalSeparator", self.DecimalSeparator, QString());
    visitor.Number("GapX", self.GapX, 2);
    visitor.Number("GapY", self.GapY, 1);
    visitor.Number("LineSpacing", self.LineSpacing, 2);
}

} // namespace

void MemoView::VisitProperties(PropertyVisitor &visitor)
{
    VisitMemoView(*this, visitor);
}

void MemoView::VisitProperties(ConstPropertyVisitor &visitor) const
{
    VisitMemoView(*this, visitor);
}

} // namespace report
