#include "display/goods/GoodsFileReader.h"

#include "display/goods/RegularFile.h"
#include "platform/text/AnsiCodePage.h"
#include "platform/text/Trim.h"
#include "program/DataPath.h"

#include <cstring>
#include <new>
#include <vector>

const QString GoodsFileReader::GoodsFileName = QStringLiteral("n_srn.dat");
const QString GoodsFileReader::PriceFileName = QStringLiteral("knl.dat");

namespace {

// Goods read and indexed per step: the step's records are still in the cache
// when the list texts and the index take them.
constexpr qint64 kGoodsPerStep = 256;
// Price records read per step into one reused buffer.
constexpr qint64 kPricesPerStep = 1024;
// Price parts fetched ahead of the one being written.
constexpr size_t kAhead = 4;

// Barcode slot 0 up to its first 0 byte, through the code page, without the
// control characters and spaces at either end.
QString ListText(const TGoodsRec &goods)
{
    const char *slot = goods.barcode[0];
    const auto length = qsizetype(strnlen(slot, TGoodsRec::BarcodeWidth));
    return platform::Trim(platform::AnsiToUnicode(QByteArrayView(slot, length)));
}

// Reads the goods records straight into the goods parts of the entries, lists
// them and indexes their codes and barcodes; returns the records read whole.
qint64 ReadGoods(RegularFile &file, TGoodsEntry *entries, qint64 records, GoodsIndex &index, QStringList &texts)
{
    qint64 read = 0;
    while (read < records) {
        const qint64 step = std::min(kGoodsPerStep, records - read);
        const qint64 got = file.ReadRecords(reinterpret_cast<char *>(&entries[read].goods), sizeof(TGoodsEntry),
                                            sizeof(TGoodsRec), step);
        for (qint64 i = read; i < read + got; ++i) {
            if (entries[i].goods.code == 0)
                continue;
            const QString text = ListText(entries[i].goods);
            if (!text.isEmpty())
                texts.append(text);
        }
        index.AddGoods(qint32(read), qint32(read + got));
        read += got;
        if (got < step)
            break;
    }
    return read;
}

// Copies each price record over the price part of the first goods with its
// code, in file order, so that the last record of a code stays, marks that
// goods as joined and gives the index its serial.
void JoinPrices(RegularFile &file, const GoodsTable &table, GoodsSearch join, TGoodsEntry *entries,
                std::vector<bool> &joined, GoodsIndex &index)
{
    const qint64 perStep = std::min(kPricesPerStep, file.Size() / qint64(sizeof(TPriceRec)));
    std::vector<char> buffer(size_t(perStep) * sizeof(TPriceRec));
    std::vector<const char *> records;
    std::vector<qint32> found;
    for (qint64 got = perStep; got == perStep && perStep > 0;) {
        got = file.ReadRecords(buffer.data(), sizeof(TPriceRec), sizeof(TPriceRec), perStep);
        records.clear();
        for (qint64 r = 0; r < got; ++r) {
            const char *bytes = buffer.data() + r * qint64(sizeof(TPriceRec));
            if (std::memcmp(bytes, "\0\0\0\0", sizeof(TPriceRec::code)) != 0)
                records.push_back(bytes);
        }
        // A record begins with its code: the records are their own keys.
        found.resize(records.size());
        table.FirstWithCodes(records, found, join);
        for (size_t j = 0; j < records.size(); ++j) {
            // The price parts lie anywhere in the table: the next ones are
            // fetched while this one is copied.
            if (j + kAhead < records.size() && found[j + kAhead] >= 0) {
                const char *next = reinterpret_cast<const char *>(&entries[found[j + kAhead]].price);
                for (size_t line = 0; line < sizeof(TPriceRec); line += 64)
                    __builtin_prefetch(next + line, 1);
            }
            if (found[j] < 0)
                continue;
            std::memcpy(&entries[found[j]].price, records[j], sizeof(TPriceRec));
            joined[size_t(found[j])] = true;
            index.NoteSerial(found[j], records[j] + offsetof(TPriceRec, serial));
        }
    }
}

} // namespace

QStringList GoodsFileReader::Load(GoodsTable &table, GoodsSearch join)
{
    table.m_count = 0;
    table.m_index.Clear();
    RegularFile goodsFile(DataFilePath(GoodsFileName));
    if (!goodsFile.IsOpen())
        return {};
    RegularFile priceFile(DataFilePath(PriceFileName));

    const qint64 records = goodsFile.Size() / qint64(sizeof(TGoodsRec));
    // More goods than the index can refer to (a file of some 170 GB) would not
    // fit in memory either: they are refused like a failed allocation.
    if (records > GoodsIndex::MaxEntries) {
        table.Free();
        return {};
    }
    try {
        // Every byte of an entry is written below before anything reads it:
        // the goods parts by the read, the price parts by the join or as a new
        // entry has them, the spare as a new entry.
        TGoodsEntry *entries = table.Renew(records + 1);
        if (entries == nullptr)
            return {};
        table.m_index.Reset(entries, qint32(records));
        QStringList texts;
        texts.reserve(records);
        const qint64 read = ReadGoods(goodsFile, entries, records, table.m_index, texts);
        table.m_count = qint32(read);
        std::vector<bool> joined(size_t(read), false);
        if (priceFile.IsOpen())
            JoinPrices(priceFile, table, join, entries, joined, table.m_index);
        // The elements of records that a shrunk file no longer held are new
        // entries, like the spare.
        const TGoodsEntry newEntry;
        for (qint64 i = 0; i < read; ++i) {
            if (!joined[size_t(i)])
                std::memcpy(&entries[i].price, &newEntry.price, sizeof newEntry.price);
        }
        for (qint64 i = read; i <= records; ++i)
            std::memcpy(&entries[i], &newEntry, sizeof newEntry);
        table.m_index.AddSerials(table.m_count);
        return texts;
    } catch (const std::bad_alloc &) {
        table.Free();
        return {};
    }
}
