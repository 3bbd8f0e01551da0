#pragma once

#include "platform/report/render/ExpressionEvaluator.h"
#include "platform/report/render/ObjectRenderer.h"
#include "platform/report/render/PreparedPage.h"

#include <QStringList>

#include <vector>

class TfrxDataSet;

namespace report {
class Band;
class Report;
class ReportPage;
} // namespace report

namespace report::render {

// What a preparation yields: the pages, and the expressions (each once) that
// could not be evaluated and show as written.
struct PreparedReport
{
    std::vector<PreparedPage> pages;
    QStringList unresolved;
};

// Lays a report template out over its datasets into pages. Per report page:
// the report title once at the top of its first page, then the page header;
// per data band, its header, the band once per record of its dataset (or
// RowCount times without one) and its footer, the header and footer only
// when a record was printed; the report summary; the page footer at the
// bottom of every page. A band that no longer fits starts a new page. Other
// band kinds are kept in the template but not printed. Objects placed on the
// page itself are drawn on each page.
class ReportPreparer
{
public:
    ReportPreparer(const Report &report, const std::vector<TfrxDataSet *> &datasets, const QLocale &locale = QLocale());

    PreparedReport Prepare();

private:
    void PreparePage(const ReportPage &page);
    void StartPage();
    void FinishPage();
    void PrintBand(const Band &band);
    // Prints master with its header and footer; returns the records printed.
    int PrintMaster(const Band &master, const Band *header, const Band *footer);

    const Report &report_;
    ExpressionEvaluator evaluator_;
    QStringList unresolved_;
    ObjectRenderer renderer_;
    std::vector<PreparedPage> pages_;

    // The page being laid out.
    const ReportPage *page_ = nullptr;
    // Where the report page's output begins, the page its title goes on.
    size_t firstPage_ = 0;
    QRectF printable_;
    double cursor_ = 0;
    double footerTop_ = 0;
    const Band *title_ = nullptr;
    const Band *pageHeader_ = nullptr;
    const Band *pageFooter_ = nullptr;
};

} // namespace report::render
