#include "platform/report/template/Report.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {

Report::Report() : Component(QStringLiteral("TfrxReport")) {}

DataPage *Report::Data() const
{
    const auto pages = ChildrenOf<DataPage>();
    return pages.empty() ? nullptr : pages.front();
}

void Report::Clear()
{
    ClassName = QStringLiteral("TfrxReport");
    Name.clear();
    Inherited = false;
    Objects.clear();
    Source = TemplateNode();
    static_cast<ReportSettings &>(*this) = ReportSettings();
}

std::vector<DatasetEntry> Report::DatasetsOf(const TemplateNode &node)
{
    std::vector<DatasetEntry> datasets;
    for (const TemplateNode &item : node.Children)
        if (item.Tag == u"item")
            datasets.push_back({item.Value(QStringLiteral("DataSet")), item.Value(QStringLiteral("DataSetName"))});
    return datasets;
}

void Report::VisitProperties(PropertyVisitor &visitor)
{
    const ReportSettings fresh;
    visitor.Text("ParentReport", ParentReport, QString());
    Component::VisitProperties(visitor);
    visitor.Text("Version", Version, QString());
    visitor.Boolean("DotMatrixReport", DotMatrixReport, false);
    visitor.Text("IniFile", IniFile, fresh.IniFile);
    visitor.Integer("PreviewOptions.Buttons", PreviewButtons, fresh.PreviewButtons);
    visitor.Number("PreviewOptions.Zoom", PreviewZoom, 1);
    visitor.Text("PrintOptions.Printer", PrintPrinter, fresh.PrintPrinter);
    visitor.Integer("PrintOptions.PrintOnSheet", PrintOnSheet, 0);
    visitor.Number("ReportOptions.CreateDate", CreateDate, 0);
    visitor.Text("ReportOptions.Description.Text", Description, QString());
    visitor.Number("ReportOptions.LastChange", LastChange, 0);
    visitor.Boolean("EngineOptions.PrintIfEmpty", PrintIfEmpty, true);
    visitor.Boolean("EngineOptions.DoublePass", DoublePass, false);
    visitor.Text("ScriptLanguage", ScriptLanguage, fresh.ScriptLanguage);
    visitor.Text("ScriptText.Text", ScriptText, fresh.ScriptText);
}

} // namespace report
