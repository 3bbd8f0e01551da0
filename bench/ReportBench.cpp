// Preparing and painting the built-in price page for one record, the road
// of every scan, against painting an empty page of the same size; a page of
// 200 memos with expressions; and memos holding a long bracketed text, whose
// evaluation must grow in step with its length.

#include "display/template/BuiltInTemplate.h"
#include "display/pricetable/PriceTable.h"
#include "platform/data/TABSTable.h"
#include "platform/data/TField.h"
#include "platform/data/TfrxDBDataset.h"
#include "platform/report/render/ExpressionEvaluator.h"
#include "platform/report/render/PagePainter.h"
#include "platform/report/render/ReportPreparer.h"
#include "platform/report/template/TemplateReader.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using report::render::PagePainter;
using report::render::PreparedPage;
using report::render::ReportPreparer;

// The price table with one scanned record, seen as dataset "K", and the
// built-in template.
struct PriceScan
{
    // The setup runs in this order: the table is created only if it is missing, opened, given one
    // appended record with three fields set, and posted. Then the dataset under the user name "K"
    // is bound to it, and the built-in template is read into the model. Expressions such as
    // <K."f_f1"> resolve through that user name.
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

    // Each call builds a new preparer over the same model and dataset and returns the first page
    // by value.
    PreparedPage Prepare() { return ReportPreparer(model, {&dataset}).Prepare().pages.at(0); }

    TABSTable table;
    TfrxDBDataset dataset;
    report::Report model;
};

PriceScan &Scan()
{
    // This is built on the first call and then shared by every benchmark in the run.
    static PriceScan scan;
    return scan;
}

void Paint(QImage &target, const PreparedPage &page)
{
    // The painter ends when it leaves scope, so each call finishes its drawing before returning.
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
    // One image is reused by every iteration and is never cleared between paints.
    QImage target(page.Size().toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        Paint(target, page);
}

void BM_PrepareAndPaint(benchmark::State &state)
{
    // One untimed preparation gives the size, and each iteration then times a preparation plus a
    // paint.
    const QSize size = Scan().Prepare().Size().toSize();
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        Paint(target, Scan().Prepare());
}

void BM_PaintEmptyPage(benchmark::State &state)
{
    // A blank white page of the same size, the floor for BM_Paint.
    const PreparedPage empty(Scan().Prepare().Size(), Qt::white);
    QImage target(empty.Size().toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        Paint(target, empty);
}

// 200 memos over the scanned record, each with its own text: fields,
// arithmetic, IIF, formats and functions, as a busy designed page holds.
const report::Report &BusyTemplate()
{
    // The model is built on the first call and kept for the run.
    static const std::unique_ptr<report::Report> model = [] {
        const QStringList expressions = {
            R"([<K."f_f1"> div 10] toman %1)",
            R"([<K."f_f1"> * 0.9 #n%2.0n] %1)",
            R"([IIF(<K."size_k"> = '', 'no size', 'Size ' + <K."size_k">)] %1)",
            R"([FormatFloat('#,##0', <K."f_f1"> + %1)])",
            R"([UpperCase(Copy(<K."Serial_Cod_b">, 1, 5)) + IntToStr(%1)])",
            R"([Format('%d: %.2f', [%1, <K."f_f1"> / 7])])",
            R"([K."nam_k"] [Line#] [Date] %1)",
            R"([Round(<K."f_f1"> / 3) mod 1000 + %1])",
        };
        QString memos;
        for (int i = 0; i < 200; ++i) {
            // arg replaces only the lowest-numbered marker, %1. So in "#n%2.0n" the %2 survives,
            // and %d and %.2f are untouched. toHtmlEscaped makes the quotes, < and & fit inside
            // the attribute. Memo i uses expression i % 8, so M9 uses the second one.
            const QString text = expressions[i % expressions.size()].arg(i).toHtmlEscaped();
            // The memos form 10 columns 71 apart and 20 rows 21 apart. The last row's Top is 399,
            // and its bottom at 419 stays inside the band's height of 430.
            memos += QStringLiteral(R"(<TfrxMemoView Name="M%1" Left="%2" Top="%3" Width="70" Height="20" Text="%4"/>)")
                         .arg(i)
                         .arg(i % 10 * 71)
                         .arg(i / 10 * 21)
                         .arg(text);
        }
        const QString xml = QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.4.17"><TfrxReportPage Name="Page1"><TfrxMasterData Name="MasterData1" Height="430" Width="718.1107" DataSetName="K">%1</TfrxMasterData></TfrxReportPage></TfrxReport>)")
                                .arg(memos);
        auto report = std::make_unique<report::Report>();
        report::TemplateReader::Read(xml.toUtf8(), *report);
        return report;
    }();
    return *model;
}

void BM_PrepareBusyTemplate(benchmark::State &state)
{
    for (auto _ : state) {
        const auto result = ReportPreparer(BusyTemplate(), {&Scan().dataset}).Prepare();
        // Any name the preparer could not resolve stops the benchmark, and the first such name is
        // reported.
        if (!result.unresolved.isEmpty())
            state.SkipWithError(result.unresolved.front().toUtf8().constData());
        benchmark::DoNotOptimize(result);
    }
}

// A memo's long bracketed text, evaluated as one scan does: a fresh
// evaluator parses it and evaluates it once.
template <QString (*Text)(int)>
void BM_LongBracketedText(benchmark::State &state)
{
    const auto length = static_cast<int>(state.range(0));
    const QString text = Text(length);
    const report::render::DisplayFormat plain;
    for (auto _ : state) {
        // A new evaluator each iteration, so parsing is counted every time, as in a scan.
        report::render::ExpressionEvaluator evaluator({&Scan().dataset}, QLocale::c());
        benchmark::DoNotOptimize(evaluator.Expand(text, plain));
    }
    state.SetComplexityN(length);
    // The factor of 2 counts UTF-16 bytes. N is the requested length, and each text's real length
    // stays within a few characters of it.
    state.SetBytesProcessed(state.iterations() * length * 2);
}

QString Unbalanced(int n)
{
    // n opening brackets, none of them closed.
    return QString(n, u'[');
}

QString DeepParentheses(int n)
{
    // A single 1 nested n / 2 parentheses deep.
    return u'[' + QString(n / 2, u'(') + u'1' + QString(n / 2, u')') + u']';
}

QString ManyExpressions(int n)
{
    // The piece is 20 characters, so n / 20 copies come close to n.
    return QStringLiteral(R"([<K."f_f1"> div 10] )").repeated(n / 20);
}

QString LongChain(int n)
{
    // n / 2 additions chained in one expression.
    return QStringLiteral("[1") + QStringLiteral("+1").repeated(n / 2) + u']';
}

QString LongQuotedText(int n)
{
    // n letters inside one quoted string.
    return QStringLiteral("['") + QString(n, u'a') + QStringLiteral("']");
}

BENCHMARK(BM_Prepare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrepareAndPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintEmptyPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrepareBusyTemplate)->Unit(benchmark::kMicrosecond);
// With the default multiplier of 8, the lengths are 2^16, 2^19 and 2^22, and the fit is checked
// against linear growth.
BENCHMARK_TEMPLATE(BM_LongBracketedText, Unbalanced)->Range(1 << 16, 1 << 22)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LongBracketedText, DeepParentheses)->Range(1 << 16, 1 << 22)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LongBracketedText, ManyExpressions)->Range(1 << 16, 1 << 22)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LongBracketedText, LongChain)->Range(1 << 16, 1 << 22)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LongBracketedText, LongQuotedText)->Range(1 << 16, 1 << 22)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
