#pragma once

#include "platform/report/template/Component.h"
#include "platform/report/template/ReportColor.h"
#include "platform/report/template/ReportFont.h"
#include "platform/report/template/ReportFrame.h"

#include <optional>

namespace report {

// What decides when a band prints; the file stores it as the element name.
enum class BandKind {
    ReportTitle, ReportSummary, PageHeader, PageFooter, Header, Footer,
    MasterData, DetailData, SubdetailData, GroupHeader, GroupFooter, Child,
    ColumnHeader, ColumnFooter, Overlay
};

// A band of a report page (TfrxReportTitle, TfrxMasterData, ...). Bands are
// kept in file order, which need not be print order; Top is only the place
// the designer shows it at. Its objects are in Objects, positioned from the
// band's top left corner.
class Band : public Component
{
public:
    Band(QString className, BandKind kind);

    // The band kind of an element name, or none for a name that is no band.
    static std::optional<BandKind> KindOf(const QString &className);

    BandKind Kind;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool Visible = true;
    TColor FillColor = clNone; // "Fill.BackColor", in older files "Color"
    ReportFrame Frame;
    ReportFont Font; // what objects with ParentFont take over
    bool Stretched = false;
    bool StartNewPage = false;
    // Data bands: the alias of their dataset ("K"), and the number of times
    // a band without dataset prints (0: once per record of the dataset).
    QString DataSet;
    QString DataSetName;
    int RowCount = 0;
    // Data bands printed side by side: the number of columns (0 or 1: one),
    // each ColumnWidth wide (0: the band's width shared out) with ColumnGap
    // between them, in screen units.
    int Columns = 0;
    double ColumnWidth = 0;
    double ColumnGap = 0;
    bool PrintIfDetailEmpty = false;
    QString Condition; // group header: the expression that starts a group
    QString Child;     // name of the child band printed after this one

    void VisitProperties(PropertyVisitor &visitor) override;
    void VisitProperties(ConstPropertyVisitor &visitor) const override;
};

} // namespace report
