/*
 * Resets a report model to the designer's new-report state. The report-level settings are saved,
 * the model is cleared and those settings are restored. A data page and the first report page are
 * then inserted at indices 0 and 1, and only after that are observers notified.
 */
#include "platform/report/designer/BlankReport.h"

#include "platform/report/designer/TfrxDesigner.h"
#include "platform/report/template/ComponentTree.h"
#include "platform/report/template/DataPage.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/ReportPage.h"

#include <QSizeF>

#include <utility>

namespace {

// Paper sizes by their Windows code, in millimetres, upright.
QSizeF PaperOf(int code)
{
    switch (code) {
    case 1: return {215.9, 279.4}; // Letter
    case 11: return {148, 210};    // A5
    // Any code other than 1 or 11 falls back to A4.
    default: return {210, 297};    // A4
    }
}

} // namespace

void MakeBlankReport(report::Report &model, const TfrxDesigner &settings)
{
    // Copies the settings slice of the model before Clear wipes it; the assignments below restore
    // it field by field.
    const report::ReportSettings kept = model;
    model.Clear();
    model.Datasets = kept.Datasets;
    model.IniFile = kept.IniFile;
    model.PreviewButtons = kept.PreviewButtons;
    model.PreviewZoom = kept.PreviewZoom;
    model.PrintPrinter = kept.PrintPrinter;
    model.PrintOnSheet = kept.PrintOnSheet;
    model.Version = kept.Version;
    // Unlike the values above, the script language is not kept from the old report.
    model.ScriptLanguage = settings.DefaultScriptLanguage;

    auto data = std::make_unique<report::DataPage>();
    data->Name = QStringLiteral("Data");
    report::ComponentTree::Insert(model, 0, std::move(data));

    auto page = std::make_unique<report::ReportPage>();
    page->Name = QStringLiteral("Page1");
    page->PaperSize = settings.DefaultPaperSize;
    // The size comes from the paper code; landscape swaps the upright size, so A4 becomes 297 by
    // 210 mm.
    QSizeF paper = PaperOf(settings.DefaultPaperSize);
    if (settings.DefaultOrientation == report::PageOrientation::Landscape)
        paper.transpose();
    page->Orientation = settings.DefaultOrientation;
    page->PaperWidth = paper.width();
    page->PaperHeight = paper.height();
    page->LeftMargin = settings.DefaultLeftMargin;
    page->RightMargin = settings.DefaultRightMargin;
    page->TopMargin = settings.DefaultTopMargin;
    page->BottomMargin = settings.DefaultBottomMargin;
    report::ComponentTree::Insert(model, 1, std::move(page));
    // Sent last, once both pages are in place, so observers see the complete new report.
    model.NotifyReset();
}
