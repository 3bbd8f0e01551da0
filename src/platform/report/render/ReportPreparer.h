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

// What a preparation yields: the pages, and the expressions (each once,
// with the reason) that could not be evaluated and show as written.
struct PreparedReport
{
    std::vector<PreparedPage> pages;
    QStringList unresolved;
};

// Lays a report template out over its datasets into pages. Per report page:
// the report title once at the top of its first page, then the page header
// and the column header; per data band, in the designer's order, its
// header, its group headers, the band once per record of its dataset (or
// RowCount times without one), its group footers and its footer, the
// header and footer only when a record was printed; the report summary;
// the column footer and page footer at the bottom of every page. A group
// header prints when the value of its condition changes, its group footer
// when that group ends; a band's child band prints right after it. Data
// band columns take records side by side; page columns take bands down one
// column and then the next. A band that no longer fits starts a new column
// or page. Objects placed on the page itself are drawn on each page.
//
// A report that shows the page count is prepared twice, the second time
// knowing the count; each pass starts every dataset from its first record.
class ReportPreparer
{
public:
    ReportPreparer(const Report &report, const std::vector<TfrxDataSet *> &datasets, const QLocale &locale = QLocale());

    PreparedReport Prepare();

private:
    // A data band with the bands that print around it.
    struct DataBands
    {
        const Band *master = nullptr;
        const Band *header = nullptr;
        const Band *footer = nullptr;
        // Outermost first; groupFooters[i] closes groupHeaders[i], or is null.
        std::vector<const Band *> groupHeaders;
        std::vector<const Band *> groupFooters;
    };

    void PreparePage(const ReportPage &page);
    std::vector<DataBands> DataBandsOf(const std::vector<const Band *> &bands) const;
    void StartPage();
    void FinishColumn();
    void FinishPage();
    void NextColumnOrPage();
    // The top of a band of this height in the current column, after a break
    // when it may break and does not fit; moves the cursor below it.
    double Reserve(double height, bool mayBreak);
    // Prints a band and its child bands.
    void PrintBand(const Band &band);
    // Takes the band's room in the current column (across the page for a
    // band that spans it) and renders the band there.
    void PlaceBand(const Band &band);
    void RenderBand(const Band &band, const QRectF &rect);
    void PrintChildren(const Band &band);
    // Prints a data band with its header, groups and footer; returns the
    // records printed.
    int PrintData(const DataBands &bands);
    void PrintRecord(const Band &master, int printed);
    ExpressionValue GroupValue(const Band &groupHeader);

    const Report &report_;
    std::vector<TfrxDataSet *> datasets_;
    ExpressionEvaluator evaluator_;
    ObjectRenderer renderer_;
    std::vector<PreparedPage> pages_;

    // The page being laid out.
    const ReportPage *page_ = nullptr;
    std::vector<const Band *> bands_;
    // Where the report page's output begins, the page its title goes on.
    size_t firstPage_ = 0;
    QRectF printable_;
    double cursor_ = 0;
    double footerTop_ = 0;
    // Below the page and column headers: where each column starts.
    double columnTop_ = 0;
    double bodyTop_ = 0;
    int column_ = 0;
    int columns_ = 1;
    double columnWidth_ = 0;
    // The top of the row that a data band's columns are filling.
    double rowTop_ = 0;
    const Band *title_ = nullptr;
    const Band *pageHeader_ = nullptr;
    const Band *pageFooter_ = nullptr;
    const Band *columnHeader_ = nullptr;
    const Band *columnFooter_ = nullptr;
};

} // namespace report::render
