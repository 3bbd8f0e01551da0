#pragma once

#include "platform/report/template/Component.h"
#include "platform/report/template/DataPage.h"
#include "platform/report/template/ReportPage.h"
#include "platform/report/template/ReportSettings.h"

#include <vector>

namespace report {

// A whole report template: its settings (ReportSettings, as report.Version),
// and in Objects its data page and its report pages, in file order. A fresh
// Report is an empty new report.
class Report : public Component, public ReportSettings
{
public:
    Report();

    DataPage *Data() const;
    std::vector<ReportPage *> Pages() const { return ChildrenOf<ReportPage>(); }

    // Empties the report: afterwards it equals a fresh Report.
    void Clear();

    // The dataset list that a "Datasets" element holds.
    static std::vector<DatasetEntry> DatasetsOf(const TemplateNode &node);

    void VisitProperties(PropertyVisitor &visitor) override;
};

} // namespace report
