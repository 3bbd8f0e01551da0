// Preparing and painting the built-in price page for one record, the road
// of every scan, against painting an empty page of the same size.

#include "display/template/BuiltInTemplate.h"
#include "display/pricetable/PriceTable.h"
#include "platform/data/TABSTable.h"
#include "platform/data/TField.h"
#include "platform/data/TfrxDBDataset.h"
#include "platform/report/render/PagePainter.h"
#include "platform/report/render/ReportFonts.h"
#include "platform/report/render/ReportPreparer.h"
#include "platform/report/template/TemplateReader.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using report::render::PagePainter;
using report::render::PreparedPage;
using report::render::ReportPreparer;

// The price table with one scanned record, seen as dataset "K", and the
// built-in template.
struct PriceScan
{
    PriceScan()
    {
        table.setObjectName(QStringLiteral("ABSTable1"));
        SetUpPriceTable(table);
        if (!table.Exists())
            table.CreateTable();
        table.SetActive(true);
        table.Append();
        table.FieldByName(QStringLiteral("nam_k"))->SetAsVariant(QStringLiteral("شیر پاستوریزه کم چرب یک لیتری"));
        table.FieldByName(QStringLiteral("f_f1"))->SetAsVariant(1234567.0);
        table.FieldByName(QStringLiteral("Serial_Cod_b"))->SetAsVariant(QStringLiteral("6260100401234"));
        table.Post();
        dataset.SetUserName(QStringLiteral("K"));
        dataset.SetDataSet(&table);
        report::TemplateReader::Read(display::BuiltInPriceTemplate(), model);
    }

    PreparedPage Prepare() { return ReportPreparer(model, {&dataset}).Prepare().pages.at(0); }

    TABSTable table;
    TfrxDBDataset dataset;
    report::Report model;
};

PriceScan &Scan()
{
    static PriceScan scan;
    return scan;
}

void Paint(QImage &target, const PreparedPage &page)
{
    QPainter painter(&target);
    PagePainter::Paint(painter, page);
}

void BM_Prepare(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Scan().Prepare());
}

void BM_Paint(benchmark::State &state)
{
    const PreparedPage page = Scan().Prepare();
    QImage target(page.Size().toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        Paint(target, page);
}

void BM_PrepareAndPaint(benchmark::State &state)
{
    const QSize size = Scan().Prepare().Size().toSize();
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        Paint(target, Scan().Prepare());
}

void BM_PaintEmptyPage(benchmark::State &state)
{
    const PreparedPage empty(Scan().Prepare().Size(), Qt::white);
    QImage target(empty.Size().toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        Paint(target, empty);
}

BENCHMARK(BM_Prepare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrepareAndPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintEmptyPage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    report::render::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
