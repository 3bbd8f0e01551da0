// Opening the price display and one scan, over generated goods files of
// 100,000 goods, on the offscreen platform at 1280 x 800. Run a Release or
// RelWithDebInfo build, for example with
//   --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//
// The report prepares its page on its own one-shot timer, 50 ms after the
// handler that asked for it. The "Work" benchmarks prepare at once instead,
// which is the same work without the idle wait; the "WallClock" ones wait
// for the timer as the screen does.
#include "display/goods/GoodsFileReader.h"
#include "display/goods/GoodsFileWriter.h"
#include "display/window/display_cuPricU.h"
#include "platform/data/TMemoryDatabase.h"
#include "platform/report/ui/TfrxPreview.h"
#include "platform/report/ui/TfrxReport.h"
#include "platform/vcl/TcxTextEdit.h"
#include "program/DataPath.h"
#include "program/ProgramState.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kGoods = 100000;
const QRect kScreen(0, 0, 1280, 800);

QString Barcode(int goods)
{
    return QStringLiteral("626%1").arg(goods, 10, 10, QLatin1Char('0'));
}

// The goods files, written once per run: each goods with two barcodes and
// one price record with a Persian name.
const QTemporaryDir &Shop()
{
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto folder = std::make_unique<QTemporaryDir>();
        QList<GoodsRow> goods;
        QList<PriceRow> prices;
        for (int i = 0; i < kGoods; ++i) {
            goods.append({i + 1, {Barcode(i), QStringLiteral("X%1").arg(i)}});
            prices.append({i + 1, QString::number(100000 + i), QStringLiteral("شیر پاستوریزه کم چرب"),
                           quint32(1000 + i), 0, 0, 0, QStringLiteral("1 L")});
        }
        QString error;
        if (!GoodsFileWriter::WriteRows(folder->path(), goods, prices, &error))
            qFatal("%s", qPrintable(error));
        return folder;
    }();
    gs_data_path = dir->path() + QLatin1Char('/');
    return *dir;
}

void PaintNow(Tdisplay_cuPFrm &window)
{
    window.repaint();
    QCoreApplication::processEvents();
}

std::unique_ptr<Tdisplay_cuPFrm> OpenWindow(bool waitForTimer)
{
    auto window = std::make_unique<Tdisplay_cuPFrm>(nullptr);
    window->setGeometry(kScreen);
    window->Show();
    if (waitForTimer)
        window->frxReport1->WaitForPreparation(5000);
    else
        window->frxReport1->PrepareReport(true);
    PaintNow(*window);
    return window;
}

void OpenWindowBench(benchmark::State &state, bool waitForTimer)
{
    Shop();
    gn_display_mode = static_cast<decltype(gn_display_mode)>(state.range(0));
    for (auto _ : state) {
        std::unique_ptr<Tdisplay_cuPFrm> window = OpenWindow(waitForTimer);
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_OpenWindowWork(benchmark::State &state)
{
    OpenWindowBench(state, false);
}

void BM_OpenWindowWallClock(benchmark::State &state)
{
    OpenWindowBench(state, true);
}

// From the Enter key after the scanner's code to the new page painted; the
// scans alternate between the last goods and a miss, so every page differs
// from the one before.
void ScanBench(benchmark::State &state, bool waitForTimer)
{
    Shop();
    gn_display_mode = 2;
    const std::unique_ptr<Tdisplay_cuPFrm> window = OpenWindow(false);
    QLineEdit *box = window->cxTextEdit1->findChild<QLineEdit *>();
    const QString codes[] = {Barcode(kGoods - 1), QStringLiteral("9999999999999")};
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window->cxTextEdit1->SetText(codes[n++ % 2]);
        state.ResumeTiming();
        QTest::keyClick(box, Qt::Key_Return);
        if (waitForTimer)
            window->frxReport1->WaitForPreparation(5000);
        else
            window->frxReport1->PrepareReport(true);
        PaintNow(*window);
    }
}

void BM_ScanWork(benchmark::State &state)
{
    ScanBench(state, false);
}

void BM_ScanWallClock(benchmark::State &state)
{
    ScanBench(state, true);
}

// The share of the opening that reads the goods files and fills the list:
// Refresh does both, the load alone only the first.
void BM_Refresh(benchmark::State &state)
{
    Shop();
    gn_display_mode = 1;
    const std::unique_ptr<Tdisplay_cuPFrm> window = OpenWindow(false);
    for (auto _ : state)
        window->BtnRefreshClick(window.get());
}

void BM_GoodsLoadOnly(benchmark::State &state)
{
    Shop();
    GoodsTable table;
    for (auto _ : state)
        benchmark::DoNotOptimize(GoodsFileReader::Load(table));
}

} // namespace

BENCHMARK(BM_GoodsLoadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindowWork)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindowWallClock)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanWork)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanWallClock)->Unit(benchmark::kMillisecond);
