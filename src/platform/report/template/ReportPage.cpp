/*
 * Lists a page's stored properties for a property visitor. One template serves both the editing
 * and the read-only visitor. It first hands over the Component properties, then each page field
 * with its attribute name and the value a new page starts with.
 */
#include "platform/report/template/ReportPage.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {
namespace {

template <typename Self, typename Visitor>
void VisitReportPage(Self &self, Visitor &visitor)
{
    // The qualified call runs Component's own list directly rather than dispatching back to this
    // override.
    self.Component::VisitProperties(visitor);
    visitor.Enum("Orientation", self.Orientation, PageOrientation::Portrait, kOrientationNames);
    visitor.Number("PaperWidth", self.PaperWidth, 210);
    visitor.Number("PaperHeight", self.PaperHeight, 297);
    visitor.Integer("PaperSize", self.PaperSize, 9);
    visitor.Number("LeftMargin", self.LeftMargin, 10);
    visitor.Number("RightMargin", self.RightMargin, 10);
    visitor.Number("TopMargin", self.TopMargin, 10);
    visitor.Number("BottomMargin", self.BottomMargin, 10);
    visitor.Integer("Columns", self.Columns, 0);
    visitor.Number("ColumnWidth", self.ColumnWidth, 0);
    visitor.Frame(QStringLiteral("Frame"), self.Frame);
    visitor.Colour("Color", self.Color, clNone);
    visitor.Integer("MirrorMode", self.MirrorMode, 0);
    visitor.Boolean("PrintIfEmpty", self.PrintIfEmpty, true);
}

} // namespace

ReportPage::ReportPage() : Component(QStringLiteral("TfrxReportPage")) {}

void ReportPage::VisitProperties(PropertyVisitor &visitor)
{
    VisitReportPage(*this, visitor);
}

void ReportPage::VisitProperties(ConstPropertyVisitor &visitor) const
{
    VisitReportPage(*this, visitor);
}

} // namespace report
