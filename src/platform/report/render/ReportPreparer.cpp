/*
 * Walks each report page of a template and turns it into prepared pages by moving a vertical
 * cursor down the printable area. Prepare runs one or two passes; each pass resets totals, rewinds
 * the datasets and calls PreparePage for every report page. PreparePage finds the page-level
 * bands, starts a page, prints each data band with its headers, groups and footers through
 * PrintData, then the summary and the bottom bands. Room is taken through Reserve, which may call
 * NextColumnOrPage, and StartPage and FinishPage print the bands at a page's top and bottom. The
 * cursor, footerTop_ and column_ describe the position on pages_.back(), the page every band
 * renders onto.
 */
#include "platform/report/render/ReportPreparer.h"

#include "platform/core/TfrxDataSet.h"
#include "platform/report/render/ExpressionOperators.h"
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
// Caps RowCount for a data band without a dataset; kMaxColumns clamps both page columns and data
// band columns.
constexpr int kMaxRowCount = 10000;
constexpr int kMaxColumns = 100;

// Unlike AllOf this does not sort by Top: it returns the first visible band in the order the page
// lists them.
const Band *FirstOf(const std::vector<const Band *> &bands, BandKind kind)
{
    for (const Band *band : bands) {
        if (band->Kind == kind && band->Visible)
            return band;
    }
    return nullptr;
}

// Sorted by Top so that DataBandsOf can pair bands by position; stable, so bands at the same Top
// keep the page's order.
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

// Strict bounds: a band standing exactly at above or below is left out. The input order is kept,
// so sorted input gives sorted output.
std::vector<const Band *> Between(const std::vector<const Band *> &bands, double above, double below)
{
    std::vector<const Band *> found;
    std::copy_if(bands.begin(), bands.end(), std::back_inserter(found),
                 [&](const Band *b) { return b->Top > above && b->Top < below; });
    return found;
}

// Whether any memo of the subtree shows the page count, which needs a
// second pass once the count is known.
bool MentionsTotalPages(const Component &component)
{
    // A case-insensitive substring match, so any memo text containing the word asks for the second
    // pass.
    if (const auto *memo = dynamic_cast<const MemoView *>(&component);
        memo && memo->Text.contains(QStringLiteral("TotalPages"), Qt::CaseInsensitive))
        return true;
    for (std::size_t index = 0; index < component.ChildCount(); ++index)
        if (MentionsTotalPages(*component.ChildAt(index)))
            return true;
    return false;
}

// Bands that span the page even when the page has columns.
bool SpansPage(const Band &band)
{
    return band.Kind == BandKind::ReportTitle || band.Kind == BandKind::PageHeader
           || band.Kind == BandKind::PageFooter || band.Kind == BandKind::Overlay;
}

// Two nulls are one group and a null never matches a value; otherwise the values count as one
// group only when the comparison succeeds and yields 0.
bool SameGroup(const ExpressionValue &a, const ExpressionValue &b)
{
    if (a.IsNull() || b.IsNull())
        return a.IsNull() && b.IsNull();
    const ExpressionValue order = ExpressionOperators::Compare(a, b, ExpressionOperator::Equal);
    return !order.IsError() && order.AsInteger() == 0;
}

} // namespace

// Sets the template's variables and registers every memo's aggregates with the evaluator before
// any preparation.
ReportPreparer::ReportPreparer(const Report &report, const std::vector<TfrxDataSet *> &datasets, const QLocale &locale)
    : report_(report), datasets_(datasets), evaluator_(datasets, locale), renderer_(&evaluator_, locale)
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
    // Each band keeps its own totals of the aggregates its memos show.
    for (const ReportPage *page : report.Pages()) {
        // Memos placed directly on the page register against the page, whose totals StartPage
        // resets on each new page.
        for (const MemoView *memo : page->ChildrenOf<MemoView>())
            evaluator_.AddAggregates(page, memo->Text);
        for (const Band *band : page->Bands()) {
            for (const MemoView *memo : band->ChildrenOf<MemoView>())
                evaluator_.AddAggregates(band, memo->Text);
        }
    }
}

PreparedReport ReportPreparer::Prepare()
{
    // Example: a first pass that yields 3 pages sets the count to 3 for the second pass; a report
    // that never mentions the count runs once with the count 1.
    const int passes = MentionsTotalPages(report_) ? 2 : 1;
    int totalPages = 1;
    for (int pass = 0; pass < passes; ++pass) {
        // Every pass starts from nothing, so the second pass does not append to or total over the
        // first.
        pages_.clear();
        evaluator_.ClearProblems();
        evaluator_.Totals().ResetAll();
        evaluator_.SetTotalPages(totalPages);
        for (TfrxDataSet *dataset : datasets_) {
            if (dataset)
                dataset->First();
        }
        for (const ReportPage *page : report_.Pages())
            PreparePage(*page);
        // At least 1, so a report whose pages were all dropped still shows a page count of 1.
        totalPages = std::max(1, static_cast<int>(pages_.size()));
    }
    return {std::move(pages_), evaluator_.Problems()};
}

void ReportPreparer::PreparePage(const ReportPage &page)
{
    page_ = &page;
    const double width = MmToUnits(page.PaperWidth);
    const double height = MmToUnits(page.PaperHeight);
    // Band positions are in the same units as MmToUnits returns; the margins turn the paper into
    // the printable rectangle.
    printable_ = QRectF(QPointF(MmToUnits(page.LeftMargin), MmToUnits(page.TopMargin)),
                        QPointF(width - MmToUnits(page.RightMargin), height - MmToUnits(page.BottomMargin)));
    // A stored Columns of 0 or less counts as one column.
    columns_ = std::clamp(page.Columns, 1, kMaxColumns);
    // Example: 700 units of printable width and 3 columns without a ColumnWidth give columns of
    // about 233.3 units each.
    columnWidth_ = columns_ > 1 && page.ColumnWidth > 0 ? MmToUnits(page.ColumnWidth) : printable_.width() / columns_;
    bands_ = page.Bands();
    title_ = FirstOf(bands_, BandKind::ReportTitle);
    pageHeader_ = FirstOf(bands_, BandKind::PageHeader);
    pageFooter_ = FirstOf(bands_, BandKind::PageFooter);
    columnHeader_ = FirstOf(bands_, BandKind::ColumnHeader);
    columnFooter_ = FirstOf(bands_, BandKind::ColumnFooter);
    // Indexes the first page this report page produces, both to put the title on it and to drop
    // this page's output below.
    firstPage_ = pages_.size();
    StartPage();

    int records = 0;
    bool boundToData = false;
    for (const DataBands &data : DataBandsOf(bands_)) {
        boundToData = boundToData || !data.master->DataSetName.isEmpty() || !data.master->DataSet.isEmpty();
        records += PrintData(data);
    }
    if (const Band *summary = FirstOf(bands_, BandKind::ReportSummary))
        PrintBand(*summary);
    FinishPage();

    // Only the pages of this report page are dropped, and only when it is bound to data, printed
    // no record and not both page and report allow printing empty.
    if (boundToData && records == 0 && !(page.PrintIfEmpty && report_.PrintIfEmpty))
        pages_.resize(firstPage_);
}

// Bands are tied to their data band by where they stand in the designer:
// the header and group headers above it (below the data band before it),
// the footer and group footers below it; the innermost group footer comes
// first.
std::vector<ReportPreparer::DataBands> ReportPreparer::DataBandsOf(const std::vector<const Band *> &bands) const
{
    const auto masters = AllOf(bands, BandKind::MasterData);
    const auto headers = AllOf(bands, BandKind::Header);
    const auto footers = AllOf(bands, BandKind::Footer);
    const auto groupHeaders = AllOf(bands, BandKind::GroupHeader);
    const auto groupFooters = AllOf(bands, BandKind::GroupFooter);
    std::vector<DataBands> found;
    for (size_t i = 0; i < masters.size(); ++i) {
        const double top = masters[i]->Top;
        // The far sentinels let the first data band take every header above it and the last every
        // footer below it.
        const double previousTop = i > 0 ? masters[i - 1]->Top : -1e300;
        const double nextTop = i + 1 < masters.size() ? masters[i + 1]->Top : 1e300;
        DataBands data;
        data.master = masters[i];
        // The header nearest above the data band wins; others in the range are ignored.
        if (const auto above = Between(headers, previousTop, top); !above.empty())
            data.header = above.back();
        if (const auto below = Between(footers, top, nextTop); !below.empty())
            data.footer = below.front();
        // Sorted by Top, so the outermost group header comes first.
        data.groupHeaders = Between(groupHeaders, previousTop, top);
        const auto closing = Between(groupFooters, top, nextTop);
        const size_t groups = data.groupHeaders.size();
        data.groupFooters.assign(groups, nullptr);
        // The nearest footer below closes the innermost group. Example: headers G1, G2 and footers
        // Fa above Fb give Fa for G2 and Fb for G1; with only Fa, G1 has no footer. Extra footers
        // are ignored.
        for (size_t f = 0; f < closing.size() && f < groups; ++f)
            data.groupFooters[groups - 1 - f] = closing[f];
        found.push_back(std::move(data));
    }
    return found;
}

void ReportPreparer::StartPage()
{
    const TColor color = page_->Color;
    pages_.emplace_back(QSizeF(MmToUnits(page_->PaperWidth), MmToUnits(page_->PaperHeight)),
                        color == clNone ? QColor(Qt::white) : ToQColor(color));
    // The page number counts every page prepared so far, across all report pages.
    evaluator_.SetPage(static_cast<int>(pages_.size()));
    column_ = 0;
    cursor_ = printable_.top();
    // Keeps room for the page and column footers so body bands break before reaching them.
    footerTop_ = printable_.bottom() - (pageFooter_ ? pageFooter_->Height : 0.0)
                 - (columnFooter_ ? columnFooter_->Height : 0.0);
    const ReportFont pageFont;
    evaluator_.SetScope(page_);
    for (const View *view : page_->Views())
        renderer_.Render(*view, printable_, pageFont, pages_.back());
    // Reset after the page's own objects render, so page totals cover each page's records alone.
    evaluator_.Totals().Reset(page_);
    // The title goes only on the first page of this report page.
    if (title_ && pages_.size() == firstPage_ + 1)
        PrintBand(*title_);
    if (pageHeader_)
        PrintBand(*pageHeader_);
    // Computed from header heights, not the cursor; Reserve breaks only below this line, so a band
    // too tall for an empty column is placed anyway instead of breaking without end.
    bodyTop_ = printable_.top() + (pageHeader_ ? pageHeader_->Height : 0.0)
               + (columnHeader_ ? columnHeader_->Height : 0.0);
    // Each new column restarts here, below the title and page header, and reprints the column
    // header.
    columnTop_ = cursor_;
    if (columnHeader_)
        PrintBand(*columnHeader_);
}

void ReportPreparer::FinishColumn()
{
    if (!columnFooter_)
        return;
    // The column footer's top is footerTop_ itself; raising footerTop_ while it prints lets its
    // child bands, which may break, use the footer room without starting a new page.
    cursor_ = footerTop_;
    const double saved = footerTop_;
    footerTop_ = printable_.bottom();
    PrintBand(*columnFooter_);
    footerTop_ = saved;
}

void ReportPreparer::FinishPage()
{
    FinishColumn();
    if (!pageFooter_)
        return;
    // The page footer is pinned to the bottom, wherever the cursor stands.
    cursor_ = printable_.bottom() - pageFooter_->Height;
    footerTop_ = printable_.bottom();
    PrintBand(*pageFooter_);
}

void ReportPreparer::NextColumnOrPage()
{
    // Columns of the current page are filled before a new page starts.
    if (column_ + 1 < columns_) {
        FinishColumn();
        ++column_;
        cursor_ = columnTop_;
        if (columnHeader_)
            PrintBand(*columnHeader_);
        return;
    }
    FinishPage();
    StartPage();
}

double ReportPreparer::Reserve(double height, bool mayBreak)
{
    // A band takes no less than no room: a negative height would move the
    // bands after it up without end.
    height = std::max(0.0, height);
    // Example: with footerTop_ at 1000, a band of 30 at cursor 980 breaks; at the top of the body
    // it does not, whatever its height.
    if (mayBreak && cursor_ + height > footerTop_ && cursor_ > bodyTop_)
        NextColumnOrPage();
    // After a break this is the new column's or page's cursor.
    const double top = cursor_;
    cursor_ += height;
    return top;
}

void ReportPreparer::PrintBand(const Band &band)
{
    PlaceBand(band);
    PrintChildren(band);
}

void ReportPreparer::PlaceBand(const Band &band)
{
    // The bands that make a page's top and bottom never break it.
    const bool mayBreak = &band != title_ && &band != pageHeader_ && &band != pageFooter_ && &band != columnHeader_
                          && &band != columnFooter_;
    const double top = Reserve(band.Height, mayBreak);
    const bool wide = SpansPage(band) || columns_ == 1;
    const double left = printable_.left() + (wide ? 0.0 : column_ * columnWidth_) + band.Left;
    // A band without a Width fills the page or its column.
    const double width = band.Width > 0 ? band.Width : wide ? printable_.width() : columnWidth_;
    RenderBand(band, QRectF(left, top, width, band.Height));
}

void ReportPreparer::RenderBand(const Band &band, const QRectF &rect)
{
    PreparedPage &page = pages_.back();
    // The box goes first so the band's objects are drawn over its fill.
    ObjectRenderer::AddBox(band.Name, rect, band.FillColor, band.Frame, page);
    evaluator_.SetScope(&band);
    for (const View *view : band.ChildrenOf<View>())
        renderer_.Render(*view, rect, band.Font, page);
    // Reset after the band's memos render, so the next printing of this band shows totals counted
    // afresh.
    evaluator_.Totals().Reset(&band);
}

// A band's child prints right after it, and the child's own child after
// that; a chain that comes back to a band it has printed ends there.
void ReportPreparer::PrintChildren(const Band &band)
{
    // Guards against a child chain that loops back to a band already printed.
    std::vector<const Band *> printed{&band};
    const Band *current = &band;
    while (!current->Child.isEmpty()) {
        // Children are looked up by name among this page's visible Child bands; the first match is
        // used.
        const auto child = std::find_if(bands_.begin(), bands_.end(), [&](const Band *b) {
            return b->Kind == BandKind::Child && b->Visible && b->Name == current->Child;
        });
        if (child == bands_.end() || std::find(printed.begin(), printed.end(), *child) != printed.end())
            return;
        current = *child;
        printed.push_back(current);
        // PlaceBand, not PrintBand, so this loop follows the chain itself without starting a
        // nested one.
        PlaceBand(*current);
    }
}

ExpressionValue ReportPreparer::GroupValue(const Band &groupHeader)
{
    // An empty condition yields null, which SameGroup always matches, so such a group opens once
    // and closes only at the end.
    if (groupHeader.Condition.trimmed().isEmpty())
        return {};
    ExpressionValue value = evaluator_.Evaluate(groupHeader.Condition).value;
    // A failing condition is reported and then treated as null.
    if (value.IsError()) {
        evaluator_.AddProblem(groupHeader.Condition, value.AsString());
        return {};
    }
    return value;
}

int ReportPreparer::PrintData(const DataBands &bands)
{
    const Band &master = *bands.master;
    // DataSetName is preferred; DataSet is read only when it is empty.
    const QString name = master.DataSetName.isEmpty() ? master.DataSet : master.DataSetName;
    TfrxDataSet *dataset = name.isEmpty() ? nullptr : evaluator_.FindDataSet(name);
    // A named dataset that cannot be found prints nothing and counts no records.
    if (!name.isEmpty() && !dataset)
        return 0;
    const size_t groups = bands.groupHeaders.size();
    std::vector<ExpressionValue> current(groups);
    const auto closeGroups = [&](size_t from) {
        // Closes from the innermost group outwards. Example: with 3 groups and from 1, footer 2
        // prints, then footer 1.
        for (size_t g = groups; g-- > from;) {
            if (bands.groupFooters[g])
                PrintBand(*bands.groupFooters[g]);
        }
    };
    int printed = 0;
    const auto printRecord = [&] {
        std::vector<ExpressionValue> values;
        for (const Band *groupHeader : bands.groupHeaders)
            values.push_back(GroupValue(*groupHeader));
        size_t changed = 0;
        // The first record prints the header and opens every group, as changed stays 0.
        if (printed == 0) {
            if (bands.header)
                PrintBand(*bands.header);
        } else {
            // Finds the outermost level whose value changed; it and every inner level close and
            // reopen. Example: values A, X after A, Y give changed 1.
            while (changed < groups && SameGroup(values[changed], current[changed]))
                ++changed;
            closeGroups(changed);
        }
        for (size_t g = changed; g < groups; ++g)
            PrintBand(*bands.groupHeaders[g]);
        current = std::move(values);
        // The line and totals advance only after the closing footers and new headers have printed,
        // so those bands are evaluated before this record is counted.
        evaluator_.SetLine(++printed);
        evaluator_.Accumulate(master.Name);
        PrintRecord(master, printed);
    };
    if (dataset) {
        // The page cap counts every page prepared so far, including those of earlier report pages.
        for (dataset->First(); !dataset->Eof() && pages_.size() < kMaxPages; dataset->Next())
            printRecord();
    } else {
        const int rows = std::min(master.RowCount, kMaxRowCount);
        for (int row = 0; row < rows && pages_.size() < kMaxPages; ++row)
            printRecord();
    }
    // Without a record no group footer or footer prints; closeGroups(0) closes the innermost group
    // first and the outermost last.
    if (printed > 0) {
        closeGroups(0);
        if (bands.footer)
            PrintBand(*bands.footer);
    }
    return printed;
}

// A data band with columns puts its records side by side, a new row when
// the last column is full.
void ReportPreparer::PrintRecord(const Band &master, int printed)
{
    const int columns = std::clamp(master.Columns, 1, kMaxColumns);
    if (columns == 1) {
        PrintBand(master);
        return;
    }
    // A data band without a Width spreads its columns over one page column.
    const double bandWidth = master.Width > 0 ? master.Width : columnWidth_;
    const double width = master.ColumnWidth > 0 ? master.ColumnWidth : bandWidth / columns;
    // printed is 1-based. Example: with 3 columns, records 1, 4 and 7 take slot 0 and start a new
    // row.
    const int slot = (printed - 1) % columns;
    // Only slot 0 takes room; the other slots reuse the row's top, so the row breaks to a new
    // column or page as a whole.
    if (slot == 0)
        rowTop_ = Reserve(master.Height, true);
    const double left = printable_.left() + (columns_ == 1 ? 0.0 : column_ * columnWidth_) + master.Left
                        + slot * (width + master.ColumnGap);
    RenderBand(master, QRectF(left, rowTop_, width, master.Height));
    // Child bands print once per row, after the row's last slot is filled.
    if (slot == columns - 1)
        PrintChildren(master);
}

} // namespace report::render
