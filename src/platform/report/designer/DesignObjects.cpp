/*
 * Builds design-time components for the designer. UniqueName finds a free name, NewObject makes a
 * view through the template factory, and NewBand makes a band from its class name. NewFieldMemo
 * builds on NewObject and binds the memo to one field. Each result is returned as a unique_ptr for
 * the caller to insert into the report; nothing is added to the model here.
 */
#include "platform/report/designer/DesignObjects.h"

#include "platform/report/designer/TfrxDesigner.h"
#include "platform/report/template/ComponentFactory.h"
#include "platform/report/template/ForeignView.h"
#include "platform/report/template/ReportPage.h"
#include "platform/report/template/ReportUnits.h"

namespace {

// "TfrxMemoView" gives "Memo", "TfrxMasterData" gives "MasterData".
QString ShortName(const QString &className)
{
    QString name = className;
    // Only a leading prefix and a trailing suffix are removed; the size check keeps a bare "View"
    // whole.
    if (name.startsWith(u"Tfrx"))
        name.remove(0, 4);
    if (name.endsWith(u"View") && name.size() > 4)
        name.chop(4);
    return name;
}

} // namespace

QString DesignObjects::UniqueName(const report::Report &model, const QString &className, const QStringList &taken)
{
    const QString prefix = ShortName(className);
    // Counts up from 1 until a name is free both in the report and in taken. With Memo1 and Memo2
    // in the report and "memo3" in taken, the result is Memo4.
    for (int number = 1;; ++number) {
        const QString name = prefix + QString::number(number);
        if (!model.FindComponent(name) && !taken.contains(name, Qt::CaseInsensitive))
            return name;
    }
}

std::unique_ptr<report::View> DesignObjects::NewObject(const report::Report &model, const QString &className,
                                                       const QRectF &box, const TfrxDesigner &settings)
{
    // Objects are made for a band: the factory knows which kinds a band holds.
    const report::Band band(QStringLiteral("TfrxMasterData"), report::BandKind::MasterData);
    std::unique_ptr<report::Component> component = report::CreateComponent(className, band);
    auto *view = dynamic_cast<report::View *>(component.get());
    // Non-views, foreign views, charts and system memos all give null.
    if (!view || dynamic_cast<report::ForeignView *>(view) || className == u"TfrxChartView" ||
        className == u"TfrxSysMemoView")
        return nullptr;
    // Ownership moves from component to object: the same pointer is released and re-wrapped as a
    // View, so it is deleted exactly once.
    component.release();
    std::unique_ptr<report::View> object(view);
    object->Name = UniqueName(model, className);
    object->Left = box.left();
    object->Top = box.top();
    object->Width = box.width();
    object->Height = box.height();
    // Only memos take the designer's default font; other views keep their defaults.
    if (auto *memo = dynamic_cast<report::MemoView *>(object.get())) {
        memo->Font = settings.DefaultFont;
        memo->ParentFont = settings.MemoParentFont;
    }
    return object;
}

std::unique_ptr<report::Band> DesignObjects::NewBand(const report::Report &model, const QString &className,
                                                     double width)
{
    const auto kind = report::Band::KindOf(className);
    if (!kind)
        return nullptr;
    auto band = std::make_unique<report::Band>(className, *kind);
    band->Name = UniqueName(model, className);
    band->Width = width;
    // Every new band starts 10 mm tall, converted to report units.
    band->Height = report::MmToUnits(10);
    // With no datasets in the report, a master data band stays unbound.
    if (*kind == report::BandKind::MasterData && !model.Datasets.empty()) {
        band->DataSet = model.Datasets.front().DataSet;
        band->DataSetName = model.Datasets.front().DataSetName;
    }
    return band;
}

std::unique_ptr<report::MemoView> DesignObjects::NewFieldMemo(const report::Report &model,
                                                             const QString &dataSetName, const QString &fieldName,
                                                             const QRectF &box, const TfrxDesigner &settings)
{
    std::unique_ptr<report::View> object = NewObject(model, QStringLiteral("TfrxMemoView"), box, settings);
    std::unique_ptr<report::MemoView> memo(static_cast<report::MemoView *>(object.release()));
    // The dataset K and field f_f1 give the text [K."f_f1"].
    memo->Text = QStringLiteral("[%1.\"%2\"]").arg(dataSetName, fieldName);
    memo->DataSetName = dataSetName;
    memo->DataField = fieldName;
    // When several entries share the name, the last one sets DataSet; when none matches, DataSet
    // stays as constructed.
    for (const report::DatasetEntry &entry : model.Datasets)
        if (entry.DataSetName == dataSetName)
            memo->DataSet = entry.DataSet;
    return memo;
}
