#include "platform/report/render/ReportPreparer.h"

#include "platform/core/TfrxDataSet.h"
#include "platform/report/template/Band.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/ReportUnits.h"

#include <algorithm>

namespace report::render {

namespace {

// A damaged template (a data band asking for a billion rows, perhaps of no
// height, so that no page ever fills) must not take the program down; no
// real price or list report comes near these.
constexpr size_t kMaxPages = 1000;
constexpr int kMaxRowCount = 10000;

const Band *FirstOf(const std::vector<const Band *> &bands, BandKind kind)
{
    for (const Band *band : bands) {
        if (band->Kind == kind && band->Visible)
            return band;
    }
    return nullptr;
}

std::vector<const Band *> AllOf(const std::vector<const Band *> &bands, BandKind kind)
{
    std::vector<const Band *> found;
    for (const Band *band : bands) {
        if (band->Kind == kind && band->Visible)
            found.push_back(band);
    }
    std::stable_sort(found.begin(), found.end(), [](const Band *a, const Band *b) { return a->Top < b->Top; });
    return found;
}

// Whether any memo of the subtree shows the page count, which needs a
// second pass once the count is known.
bool MentionsTotalPages(const Component &component)
{
    if (const auto *memo = dynamic_cast<const MemoView *>(&component);
        memo && memo->Text.contains(QStringLiteral("TotalPages"), Qt::CaseInsensitive))
        return true;
    for (std::size_t index = 0; index < component.ChildCount(); ++index)
        if (MentionsTotalPages(*component.ChildAt(index)))
            return true;
    return false;
}

} // namespace

ReportPreparer::ReportPreparer(const Report &report, const std::vector<TfrxDataSet *> &datasets, const QLocale &locale)
    : report_(report), evaluator_(datasets, locale), renderer_(evaluator_, locale, unresolved_)
{
    // The model keeps the variable list as read; an item without a value is
    // a category heading.
    for (const TemplateNode &node : report.Source.Children) {
        if (node.Tag != u"Variables")
            continue;
        for (const TemplateNode &item : node.Children) {
            if (item.Find(QStringLiteral("Value")))
                evaluator_.SetVariable(item.Value(QStringLiteral("Name")), item.Value(QStringLiteral("Value")));
        }
    }
}

PreparedReport ReportPreparer::Prepare()
{
    const int passes = MentionsTotalPages(report_) ? 2 : 1;
    int totalPages = 1;
    for (int pass = 0; pass < passes; ++pass) {
        pages_.clear();
        unresolved_.clear();
        evaluator_.SetTotalPages(totalPages);
        for (const ReportPage *page : report_.Pages())
            PreparePage(*page);
        totalPages = std::max(1, static_cast<int>(pages_.size()));
    }
    unresolved_.removeDuplicates();
    return {std::move(pages_), unresolved_};
}

void ReportPreparer::PreparePage(const ReportPage &page)
{
    page_ = &page;
    const double width = MmToUnits(page.PaperWidth);
    const double height = MmToUnits(page.PaperHeight);
    printable_ = QRectF(QPointF(MmToUnits(page.LeftMargin), MmToUnits(page.TopMargin)),
                        QPointF(width - MmToUnits(page.RightMargin), height - MmToUnits(page.BottomMargin)));
    const std::vector<const Band *> bands = page.Bands();
    title_ = FirstOf(bands, BandKind::ReportTitle);
    pageHeader_ = FirstOf(bands, BandKind::PageHeader);
    pageFooter_ = FirstOf(bands, BandKind::PageFooter);
    firstPage_ = pages_.size();
    StartPage();

    const auto masters = AllOf(bands, BandKind::MasterData);
    const auto headers = AllOf(bands, BandKind::Header);
    const auto footers = AllOf(bands, BandKind::Footer);
    // A header belongs to the first data band below it, a footer to the last
    // data band above it, as they stand in the designer.
    int records = 0;
    bool boundToData = false;
    for (size_t i = 0; i < masters.size(); ++i) {
        const double top = masters[i]->Top;
        const double previousTop = i > 0 ? masters[i - 1]->Top : -1e9;
        const double nextTop = i + 1 < masters.size() ? masters[i + 1]->Top : 1e9;
        const auto header = std::find_if(headers.rbegin(), headers.rend(), [&](const Band *b) {
            return b->Top < top && b->Top > previousTop;
        });
        const auto footer = std::find_if(footers.begin(), footers.end(), [&](const Band *b) {
            return b->Top > top && b->Top < nextTop;
        });
        boundToData = boundToData || !masters[i]->DataSetName.isEmpty() || !masters[i]->DataSet.isEmpty();
        records += PrintMaster(*masters[i], header == headers.rend() ? nullptr : *header,
                               footer == footers.end() ? nullptr : *footer);
    }
    if (const Band *summary = FirstOf(bands, BandKind::ReportSummary))
        PrintBand(*summary);
    FinishPage();

    if (boundToData && records == 0 && !(page.PrintIfEmpty && report_.PrintIfEmpty))
        pages_.resize(firstPage_);
}

void ReportPreparer::StartPage()
{
    const TColor color = page_->Color;
    pages_.emplace_back(QSizeF(MmToUnits(page_->PaperWidth), MmToUnits(page_->PaperHeight)),
                        color == clNone ? QColor(Qt::white) : ToQColor(color));
    evaluator_.SetPage(static_cast<int>(pages_.size()));
    cursor_ = printable_.top();
    footerTop_ = printable_.bottom() - (pageFooter_ ? pageFooter_->Height : 0.0);
    const ReportFont pageFont;
    for (const View *view : page_->Views())
        renderer_.Render(*view, printable_, pageFont, pages_.back());
    if (title_ && pages_.size() == firstPage_ + 1)
        PrintBand(*title_);
    if (pageHeader_)
        PrintBand(*pageHeader_);
}

void ReportPreparer::FinishPage()
{
    if (!pageFooter_)
        return;
    cursor_ = footerTop_;
    footerTop_ = printable_.bottom();
    PrintBand(*pageFooter_);
}

void ReportPreparer::PrintBand(const Band &band)
{
    const bool pageHasBands = cursor_ > printable_.top() + (pageHeader_ ? pageHeader_->Height : 0.0);
    if (cursor_ + band.Height > footerTop_ && pageHasBands && &band != pageFooter_) {
        FinishPage();
        StartPage();
    }
    const double width = band.Width > 0 ? band.Width : printable_.width();
    const QRectF rect(printable_.left() + band.Left, cursor_, width, band.Height);
    cursor_ += band.Height;
    PreparedPage &page = pages_.back();
    ObjectRenderer::AddBox(band.Name, rect, band.FillColor, band.Frame, page);
    for (const View *view : band.ChildrenOf<View>())
        renderer_.Render(*view, rect, band.Font, page);
}

int ReportPreparer::PrintMaster(const Band &master, const Band *header, const Band *footer)
{
    const QString name = master.DataSetName.isEmpty() ? master.DataSet : master.DataSetName;
    TfrxDataSet *dataset = name.isEmpty() ? nullptr : evaluator_.FindDataSet(name);
    if (!name.isEmpty() && !dataset)
        return 0;
    int printed = 0;
    auto printRecord = [&] {
        if (printed == 0 && header)
            PrintBand(*header);
        evaluator_.SetLine(++printed);
        PrintBand(master);
    };
    if (dataset) {
        for (dataset->First(); !dataset->Eof() && pages_.size() < kMaxPages; dataset->Next())
            printRecord();
    } else {
        const int rows = std::min(master.RowCount, kMaxRowCount);
        for (int row = 0; row < rows && pages_.size() < kMaxPages; ++row)
            printRecord();
    }
    if (printed > 0 && footer)
        PrintBand(*footer);
    return printed;
}

} // namespace report::render
