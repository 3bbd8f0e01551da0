#include "display/goods/GoodsFileReader.h"

#include "display/goods/ReadRecordBlocks.h"
#include "platform/text/AnsiCodePage.h"
#include "program/DataPath.h"

#include <QFile>

#include <cstring>
#include <limits>
#include <new>

const QString GoodsFileReader::GoodsFileName = QStringLiteral("n_srn.dat");
const QString GoodsFileReader::PriceFileName = QStringLiteral("knl.dat");

namespace {

// Barcode slot 0 up to its first 0 byte, without the bytes 0x00 to 0x20 at
// either end, through the code page.
QString ListText(const TGoodsRec &goods)
{
    const char *slot = goods.barcode[0];
    qsizetype end = qsizetype(strnlen(slot, TGoodsRec::BarcodeWidth));
    qsizetype begin = 0;
    while (begin < end && static_cast<unsigned char>(slot[begin]) <= 0x20)
        ++begin;
    while (end > begin && static_cast<unsigned char>(slot[end - 1]) <= 0x20)
        --end;
    return platform::AnsiToUnicode(QByteArrayView(slot + begin, end - begin));
}

qint32 LinearFind(const TGoodsEntry *table, qint32 count, qint32 code)
{
    for (qint32 i = 0; i < count; ++i) {
        if (table[i].goods.code == code)
            return i;
    }
    return -1;
}

} // namespace

QStringList GoodsFileReader::Load(TGoodsEntry *&table, qint32 &count, GoodsIndex &index, JoinSearch search)
{
    count = 0;
    index.Clear();
    QFile goodsFile(DataFilePath(GoodsFileName));
    if (!goodsFile.open(QIODevice::ReadOnly))
        return {};
    QFile priceFile(DataFilePath(PriceFileName));
    const bool pricesOpen = priceFile.open(QIODevice::ReadOnly);

    delete[] table;
    table = nullptr;
    const qint64 records = goodsFile.size() / qint64(sizeof(TGoodsRec));
    // More goods than the index can refer to (a file of some 170 GB) would not
    // fit in memory either: they are refused like a failed allocation.
    if (records > GoodsIndex::MaxEntries)
        return {};
    table = new (std::nothrow) TGoodsEntry[records + 1];
    if (table == nullptr)
        return {};

    TGoodsEntry *const entries = table;
    count = qint32(ReadRecordBlocks(goodsFile, sizeof(TGoodsRec), records, [entries](qint64 i, const char *bytes) {
        std::memcpy(&entries[i].goods, bytes, sizeof(TGoodsRec));
    }));

    QStringList texts;
    for (qint32 i = 0; i < count; ++i) {
        if (table[i].goods.code == 0)
            continue;
        const QString text = ListText(table[i].goods);
        if (!text.isEmpty())
            texts.append(text);
    }

    index.IndexCodes(table, count);
    if (pricesOpen) {
        const qint32 goodsCount = count;
        const qint64 unlimited = std::numeric_limits<qint64>::max();
        ReadRecordBlocks(priceFile, sizeof(TPriceRec), unlimited, [&](qint64, const char *bytes) {
            LittleEndian<qint32> code;
            std::memcpy(code.bytes, bytes, sizeof(code.bytes));
            if (code == 0)
                return;
            const qint32 i = search == JoinSearch::Indexed ? index.FirstWithCode(code) : LinearFind(entries, goodsCount, code);
            if (i >= 0)
                std::memcpy(&entries[i].price, bytes, sizeof(TPriceRec));
        });
    }
    index.IndexTexts();
    return texts;
}
