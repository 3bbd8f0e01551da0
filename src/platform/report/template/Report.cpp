/*
 * Holds a whole template and its observer list. VisitReport lists the report's own properties
 * before and after the inherited component ones, taking defaults from a fresh ReportSettings or
 * from literals. Clear returns the report to that fresh state without notifying anyone. Notify
 * works on a copy of the observer list, so observers may register or unregister while a notice is
 * being delivered.
 */
#include "platform/report/template/Report.h"

#include "platform/report/template/ComponentTree.h"
#include "platform/report/template/PropertyVisitor.h"

#include <algorithm>

namespace report {
namespace {

template <typename Self, typename Visitor>
void VisitReport(Self &self, Visitor &visitor)
{
    // Defaults that are not literals come from a fresh ReportSettings, the same state that Clear
    // restores.
    const ReportSettings fresh;
    // This is visited before the Component properties, so a newly added ParentReport attribute
    // comes before theirs.
    visitor.Text("ParentReport", self.ParentReport, QString());
    self.Component::VisitProperties(visitor);
    visitor.Text("Version", self.Version, QString());
    visitor.Boolean("DotMatrixReport", self.DotMatrixReport, false);
    visitor.Text("IniFile", self.IniFile, fresh.IniFile);
    visitor.Integer("PreviewOptions.Buttons", self.PreviewButtons, fresh.PreviewButtons);
    // This is clamped to 0 to kMaxZoom on load.
    visitor.Number("PreviewOptions.Zoom", self.PreviewZoom, 1);
    visitor.Text("PrintOptions.Printer", self.PrintPrinter, fresh.PrintPrinter);
    visitor.Integer("PrintOptions.PrintOnSheet", self.PrintOnSheet, 0);
    // Both dates are clamped to Delphi's date range on load.
    visitor.Number("ReportOptions.CreateDate", self.CreateDate, 0);
    visitor.Text("ReportOptions.Description.Text", self.Description, QString());
    visitor.Number("ReportOptions.LastChange", self.LastChange, 0);
    visitor.Boolean("EngineOptions.PrintIfEmpty", self.PrintIfEmpty, true);
    visitor.Boolean("EngineOptions.DoublePass", self.DoublePass, false);
    visitor.Text("ScriptLanguage", self.ScriptLanguage, fresh.ScriptLanguage);
    visitor.Text("ScriptText.Text", self.ScriptText, fresh.ScriptText);
}

} // namespace

Report::Report() : Component(QStringLiteral("TfrxReport")) {}

DataPage *Report::Data()
{
    // The first DataPage child in child order, or null when there is none.
    const auto pages = ChildrenOf<DataPage>();
    return pages.empty() ? nullptr : pages.front();
}

const DataPage *Report::Data() const
{
    const auto pages = ChildrenOf<DataPage>();
    return pages.empty() ? nullptr : pages.front();
}

void Report::Clear()
{
    ClassName = QStringLiteral("TfrxReport");
    Name.clear();
    Inherited = false;
    // The children are taken out first. Then Source is emptied, and the settings part is reset
    // through its base reference, which leaves m_observers untouched.
    ComponentTree::TakeAll(*this);
    Source = TemplateNode();
    static_cast<ReportSettings &>(*this) = ReportSettings();
}

void Report::AddObserver(ReportObserver *observer)
{
    // Duplicates are ignored, so each observer hears each notice once.
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void Report::RemoveObserver(ReportObserver *observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void Report::Notify(const std::function<void(ReportObserver &)> &notice)
{
    // Iterating a copy keeps the loop valid if a notice changes the list. The membership check
    // skips observers removed along the way; one added during the loop is not told this time.
    const std::vector<ReportObserver *> observers = m_observers;
    for (ReportObserver *observer : observers)
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            notice(*observer);
}

void Report::NotifyReset()
{
    Notify([](ReportObserver &observer) { observer.ReportReset(); });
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
    VisitReport(*this, visitor);
}

void Report::VisitProperties(ConstPropertyVisitor &visitor) const
{
    VisitReport(*this, visitor);
}

} // namespace report
