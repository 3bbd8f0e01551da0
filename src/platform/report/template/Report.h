#pragma once

#include "platform/report/template/Component.h"
#include "platform/report/template/DataPage.h"
#include "platform/report/template/ReportObserver.h"
#include "platform/report/template/ReportPage.h"
#include "platform/report/template/ReportSettings.h"

#include <functional>
#include <vector>

namespace report {

// A whole report template: its settings (ReportSettings, as report.Version),
// and as children its data page and its report pages, in file order. A fresh
// Report is an empty new report. Observers registered on it hear of every
// edit of it or of any component below it.
class Report : public Component, public ReportSettings
{
public:
    Report();

    DataPage *Data();
    const DataPage *Data() const;
    std::vector<ReportPage *> Pages() { return ChildrenOf<ReportPage>(); }
    std::vector<const ReportPage *> Pages() const { return ChildrenOf<ReportPage>(); }

    // Empties the report: afterwards it equals a fresh Report. Observers stay
    // registered and hear nothing; whoever fills it again calls NotifyReset.
    void Clear();

    void AddObserver(ReportObserver *observer);
    void RemoveObserver(ReportObserver *observer);
    // Tells each registered observer; one removed on the way is skipped.
    void Notify(const std::function<void(ReportObserver &)> &notice);
    void NotifyReset();

    // The dataset list that a "Datasets" element holds.
    static std::vector<DatasetEntry> DatasetsOf(const TemplateNode &node);

    void VisitProperties(PropertyVisitor &visitor) override;
    void VisitProperties(ConstPropertyVisitor &visitor) const override;

private:
    std::vector<ReportObserver *> m_observers;
};

} // namespace report
