#include "platform/report/template/ReportPage.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {

ReportPage::ReportPage() : Component(QStringLiteral("TfrxReportPage")) {}

void ReportPage::VisitProperties(PropertyVisitor &visitor)
{
    Component::VisitProperties(visitor);
    visitor.Enum("Orientation", Orientation, PageOrientation::Portrait, kOrientationNames);
    visitor.Number("PaperWidth", PaperWidth, 210);
    visitor.Number("PaperHeight", PaperHeight, 297);
    visitor.Integer("PaperSize", PaperSize, 9);
    visitor.Number("LeftMargin", LeftMargin, 10);
    visitor.Number("RightMargin", RightMargin, 10);
    visitor.Number("TopMargin", TopMargin, 10);
    visitor.Number("BottomMargin", BottomMargin, 10);
    visitor.Integer("Columns", Columns, 0);
    visitor.Number("ColumnWidth", ColumnWidth, 0);
    visitor.Frame(QStringLiteral("Frame"), Frame);
    visitor.Colour("Color", Color, clNone);
    visitor.Integer("MirrorMode", MirrorMode, 0);
    visitor.Boolean("PrintIfEmpty", PrintIfEmpty, true);
}

} // namespace report
