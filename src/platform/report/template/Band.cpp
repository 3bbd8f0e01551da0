/*
 * Maps template class names to band kinds and lists a band's stored properties once for both
 * property visitors. VisitBand is written for Band and for const Band, so reading and writing go
 * through the same names, defaults and order of properties.
 */
#include "platform/report/template/Band.h"

#include "platform/report/template/PropertyVisitor.h"

#include <array>
#include <utility>

namespace report {
namespace {

// Self is Band or const Band, so both VisitProperties overloads share this single list.
template <typename Self, typename Visitor>
void VisitBand(Self &self, Visitor &visitor)
{
    // The Component's own properties are visited before the band's.
    self.Component::VisitProperties(visitor);
    // The fill colour can be stored under either of two names; clNone is its default.
    visitor.Colour({QStringLiteral("Fill.BackColor"), QStringLiteral("Color")}, self.FillColor, clNone);
    visitor.Frame(QStringLiteral("Frame"), self.Frame);
    visitor.Font(QStringLiteral("Font"), self.Font);
    // Sizes and positions default to 0, Visible to true.
    visitor.Number("Height", self.Height, 0);
    visitor.Number("Left", self.Left, 0);
    visitor.Number("Top", self.Top, 0);
    visitor.Number("Width", self.Width, 0);
    visitor.Boolean("Visible", self.Visible, true);
    visitor.Text("Condition", self.Condition, QString());
    visitor.Text("Child", self.Child, QString());
    visitor.Text("DataSet", self.DataSet, QString());
    visitor.Text("DataSetName", self.DataSetName, QString());
    // RowCount is how many times a data band without a dataset prints; Columns of 0 counts as one
    // column when prepared.
    visitor.Integer("RowCount", self.RowCount, 0);
    visitor.Integer("Columns", self.Columns, 0);
    visitor.Number("ColumnWidth", self.ColumnWidth, 0);
    visitor.Number("ColumnGap", self.ColumnGap, 0);
    visitor.Boolean("PrintIfDetailEmpty", self.PrintIfDetailEmpty, false);
    visitor.Boolean("Stretched", self.Stretched, false);
    visitor.Boolean("StartNewPage", self.StartNewPage, false);
}


// Each band class the templates name, with its kind; lookup walks the table in order.
constexpr std::array<std::pair<const char *, BandKind>, 15> kBandClasses{{
    {"TfrxReportTitle", BandKind::ReportTitle},
    {"TfrxReportSummary", BandKind::ReportSummary},
    {"TfrxPageHeader", BandKind::PageHeader},
    {"TfrxPageFooter", BandKind::PageFooter},
    {"TfrxHeader", BandKind::Header},
    {"TfrxFooter", BandKind::Footer},
    {"TfrxMasterData", BandKind::MasterData},
    {"TfrxDetailData", BandKind::DetailData},
    {"TfrxSubdetailData", BandKind::SubdetailData},
    {"TfrxGroupHeader", BandKind::GroupHeader},
    {"TfrxGroupFooter", BandKind::GroupFooter},
    {"TfrxChild", BandKind::Child},
    {"TfrxColumnHeader", BandKind::ColumnHeader},
    {"TfrxColumnFooter", BandKind::ColumnFooter},
    {"TfrxOverlay", BandKind::Overlay},
}};

} // namespace

Band::Band(QString className, BandKind kind) : Component(std::move(className)), Kind(kind) {}

// An exact, case-sensitive match of the whole class name; any other name gives no kind.
std::optional<BandKind> Band::KindOf(const QString &className)
{
    for (const auto &[name, kind] : kBandClasses)
        if (className == QLatin1StringView(name))
            return kind;
    return std::nullopt;
}

void Band::VisitProperties(PropertyVisitor &visitor)
{
    VisitBand(*this, visitor);
}

void Band::VisitProperties(ConstPropertyVisitor &visitor) const
{
    VisitBand(*this, visitor);
}

} // namespace report
