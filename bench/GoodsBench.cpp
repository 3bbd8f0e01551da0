// Load and lookup over generated goods files of 10,000 and 100,000 goods.
// Run a Release or RelWithDebInfo build, for example with
//   --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "conversion/LegacyConv.h"
#include "conversion/LegacyTextEncoder.h"
#include "display/goods/GoodsFileReader.h"
#include "display/goods/GoodsFileWriter.h"
#include "display/lookup/GoodsLookup.h"
#include "program/DataPath.h"
#include "support/CollidingBarcodes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace {

const QString kName = QString::fromUtf16(u"\u0634\u06CC\u0631 \u067E\u0627\u0633\u062A\u0648\u0631\u06CC\u0632\u0647 1 \u0644\u06CC\u062A\u0631\u06CC");

QString Barcode(int goods, int slot)
{
    return QStringLiteral("626%1%2").arg(goods, 9, 10, QLatin1Char('0')).arg(slot);
}

// Goods files written once per run.
class Shop {
public:
    Shop(const QList<GoodsRow> &goods, const QList<PriceRow> &prices)
    {
        QString error;
        if (!GoodsFileWriter::WriteRows(m_dir.path(), goods, prices, &error))
            qFatal("%s", qPrintable(error));
    }

    // A shop of a given size: each goods with two barcodes and one price
    // record.
    static Shop &Of(int goods)
    {
        static std::map<int, std::unique_ptr<Shop>> shops;
        auto &shop = shops[goods];
        if (!shop) {
            QList<GoodsRow> goodsRows;
            QList<PriceRow> priceRows;
            for (int i = 0; i < goods; ++i) {
                goodsRows.append({i + 1, {Barcode(i, 0), Barcode(i, 1)}});
                priceRows.append({i + 1, QString::number(100000 + i), kName, 15000, 14000, 13000, 12000, "1L"});
            }
            shop = std::make_unique<Shop>(goodsRows, priceRows);
        }
        return shop->Use();
    }

    // 5,000 goods with 20 barcodes of 20 digits each: ordinary barcodes, or
    // ones that all share their low 12 bits under the unseeded hash that the
    // index once used, which made every insert probe through a pile of them.
    static Shop &WithManyBarcodes(bool colliding)
    {
        static std::map<bool, std::unique_ptr<Shop>> shops;
        auto &shop = shops[colliding];
        if (!shop) {
            constexpr int kGoods = 5000;
            constexpr int kSlots = 20;
            QStringList barcodes = testsupport::CollidingBarcodes(colliding ? kGoods * kSlots : 0, 12);
            for (int i = 0; barcodes.size() < kGoods * kSlots; ++i)
                barcodes << QStringLiteral("62%1").arg(i * 7919LL, 18, 10, QLatin1Char('0'));
            QList<GoodsRow> goodsRows;
            QList<PriceRow> priceRows;
            for (int i = 0; i < kGoods; ++i) {
                goodsRows.append({i + 1, barcodes.mid(i * kSlots, kSlots)});
                priceRows.append({i + 1, QString::number(100000 + i), kName, 15000, 14000, 13000, 12000, "1L"});
            }
            shop = std::make_unique<Shop>(goodsRows, priceRows);
        }
        return shop->Use();
    }

    QString Path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

private:
    Shop &Use()
    {
        gs_data_path = m_dir.path() + "/";
        return *this;
    }

    QTemporaryDir m_dir;
};

// A loaded table that lives for the whole run.
const GoodsTable &Loaded(int goods)
{
    static std::map<int, std::unique_ptr<GoodsTable>> tables;
    auto &loaded = tables[goods];
    if (!loaded) {
        Shop::Of(goods);
        loaded = std::make_unique<GoodsTable>();
        GoodsFileReader::Load(*loaded);
    }
    return *loaded;
}

// The list texts are the load's result; freeing them is their user's work
// (the window's list does it when it is emptied), not the load's.
void FreeOutsideTheTiming(benchmark::State &state, QStringList texts)
{
    benchmark::DoNotOptimize(texts.constData());
    state.PauseTiming();
    texts = QStringList();
    state.ResumeTiming();
}

void Load(benchmark::State &state, GoodsSearch join)
{
    Shop::Of(int(state.range(0)));
    GoodsTable table;
    for (auto _ : state)
        FreeOutsideTheTiming(state, GoodsFileReader::Load(table, join));
}

void BM_Load(benchmark::State &state)
{
    Load(state, GoodsSearch::Indexed);
}

void BM_LoadLinearJoin(benchmark::State &state)
{
    Load(state, GoodsSearch::Linear);
}

// 5,000 goods with 100,000 barcodes: range 0 ordinary, 1 colliding.
void BM_LoadManyBarcodes(benchmark::State &state)
{
    Shop::WithManyBarcodes(state.range(0) != 0);
    GoodsTable table;
    for (auto _ : state)
        FreeOutsideTheTiming(state, GoodsFileReader::Load(table));
    state.counters["index_bytes_per_goods"] = double(table.IndexBytes()) / double(table.Count());
}

// The floor: both files read whole, each in one pass, into one buffer that
// every run reuses.
qint64 ReadFloor(const Shop &shop, std::vector<char> &buffer)
{
    qint64 bytes = 0;
    for (const QString &name : {GoodsFileReader::GoodsFileName, GoodsFileReader::PriceFileName}) {
        QFile file(shop.Path(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            qFatal("cannot open the goods files");
        buffer.resize(std::max(buffer.size(), size_t(file.size())));
        const qint64 n = file.read(buffer.data(), file.size());
        benchmark::DoNotOptimize(buffer.data());
        bytes += n;
    }
    return bytes;
}

void BM_ReadFloor(benchmark::State &state)
{
    const Shop &shop = Shop::Of(int(state.range(0)));
    std::vector<char> buffer;
    qint64 bytes = 0;
    for (auto _ : state)
        bytes += ReadFloor(shop, buffer);
    state.SetBytesProcessed(bytes);
}

// The load and its floor side by side, one after the other in each round:
// their times in milliseconds and the load's as a multiple of the floor's.
void BM_LoadOverReadFloor(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    const Shop &shop = Shop::Of(int(state.range(0)));
    std::vector<char> buffer;
    GoodsTable table;
    Clock::duration load{};
    Clock::duration floor{};
    for (auto _ : state) {
        const auto start = Clock::now();
        ReadFloor(shop, buffer);
        const auto read = Clock::now();
        const QStringList texts = GoodsFileReader::Load(table);
        floor += read - start;
        load += Clock::now() - read;
        FreeOutsideTheTiming(state, texts);
    }
    const auto ms = [&state](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / double(state.iterations());
    };
    state.counters["load_ms"] = ms(load);
    state.counters["floor_ms"] = ms(floor);
    state.counters["ratio"] = ms(load) / ms(floor);
    state.counters["index_bytes_per_goods"] = double(table.IndexBytes()) / double(table.Count());
}

void Lookup(benchmark::State &state, const QString &text, bool linear)
{
    const GoodsTable &loaded = Loaded(int(state.range(0)));
    const GoodsSearch how = linear ? GoodsSearch::Linear : GoodsSearch::Indexed;
    qint32 found = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(GoodsLookup::Find(text, loaded, found, how));
}

void BM_LookupFirst(benchmark::State &state)
{
    Lookup(state, Barcode(0, 0), false);
}

void BM_LookupLast(benchmark::State &state)
{
    Lookup(state, Barcode(int(state.range(0)) - 1, 1), false);
}

void BM_LookupMiss(benchmark::State &state)
{
    Lookup(state, QStringLiteral("9999999999999"), false);
}

void BM_LookupMissLinear(benchmark::State &state)
{
    Lookup(state, QStringLiteral("9999999999999"), true);
}

void BM_ConvertName(benchmark::State &state)
{
    const QByteArray stored = LegacyTextEncoder().Encode(kName).rightJustified(30, ' ');
    const TLegacyConv conv;
    for (auto _ : state)
        benchmark::DoNotOptimize(conv.ConvertLegacyText(stored.constData(), int(stored.size())));
}

} // namespace

BENCHMARK(BM_Load)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOverReadFloor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLinearJoin)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadManyBarcodes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupFirst)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupLast)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupMiss)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupMissLinear)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConvertName)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
