#include "platform/report/template/Band.h"

#include "platform/report/template/PropertyVisitor.h"

#include <array>
#include <utility>

namespace report {
namespace {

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

std::optional<BandKind> Band::KindOf(const QString &className)
{
    for (const auto &[name, kind] : kBandClasses)
        if (className == QLatin1StringView(name))
            return kind;
    return std::nullopt;
}

void Band::VisitProperties(PropertyVisitor &visitor)
{
    Component::VisitProperties(visitor);
    visitor.Colour({QStringLiteral("Fill.BackColor"), QStringLiteral("Color")}, FillColor, clNone);
    visitor.Frame(QStringLiteral("Frame"), Frame);
    visitor.Font(QStringLiteral("Font"), Font);
    visitor.Number("Height", Height, 0);
    visitor.Number("Left", Left, 0);
    visitor.Number("Top", Top, 0);
    visitor.Number("Width", Width, 0);
    visitor.Boolean("Visible", Visible, true);
    visitor.Text("Condition", Condition, QString());
    visitor.Text("Child", Child, QString());
    visitor.Text("DataSet", DataSet, QString());
    visitor.Text("DataSetName", DataSetName, QString());
    visitor.Integer("RowCount", RowCount, 0);
    visitor.Boolean("PrintIfDetailEmpty", PrintIfDetailEmpty, false);
    visitor.Boolean("Stretched", Stretched, false);
    visitor.Boolean("StartNewPage", StartNewPage, false);
}

} // namespace report
