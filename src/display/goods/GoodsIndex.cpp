#include "display/goods/GoodsIndex.h"

#include <cstring>

namespace {

bool HoldsNoZero(const char *key, int width)
{
    return std::memchr(key, 0, width) == nullptr;
}

} // namespace

GoodsIndex::GoodsIndex()
    : m_codes({offsetof(TGoodsEntry, goods.code), 4, 1})
    , m_barcodes({offsetof(TGoodsEntry, goods.barcode), TGoodsRec::BarcodeWidth, TGoodsRec::BarcodeSlots})
    , m_serials({offsetof(TGoodsEntry, price.serial), int(sizeof(TPriceRec::serial)), 1})
{
}

void GoodsIndex::Clear()
{
    m_table = nullptr;
    m_count = 0;
    m_complete = false;
    m_codes.Clear();
    m_barcodes.Clear();
    m_serials.Clear();
}

void GoodsIndex::IndexCodes(const TGoodsEntry *table, qint32 count)
{
    Clear();
    if (table == nullptr)
        return;
    m_table = table;
    m_count = count;
    m_codes.Build(table, count, [](const TGoodsEntry &entry, const char *) { return entry.goods.code != 0; });
}

void GoodsIndex::IndexTexts()
{
    if (m_table == nullptr)
        return;
    // A slot equal to the slot before it (the blank slots of a goods) adds
    // nothing: that goods is already found by the earlier one.
    m_barcodes.Build(m_table, m_count, [](const TGoodsEntry &entry, const char *key) {
        const bool repeated = key != entry.goods.barcode[0]
            && std::memcmp(key - TGoodsRec::BarcodeWidth, key, TGoodsRec::BarcodeWidth) == 0;
        return entry.goods.code != 0 && !repeated && HoldsNoZero(key, TGoodsRec::BarcodeWidth);
    });
    m_serials.Build(m_table, m_count, [](const TGoodsEntry &, const char *key) {
        return HoldsNoZero(key, sizeof(TPriceRec::serial));
    });
    m_complete = true;
}

bool GoodsIndex::Describes(const TGoodsEntry *table, qint32 count) const
{
    return m_complete && table == m_table && count == m_count;
}

qint32 GoodsIndex::FirstWithCode(qint32 code) const
{
    LittleEndian<qint32> key;
    key = code;
    return m_codes.First(reinterpret_cast<const char *>(key.bytes));
}

qint32 GoodsIndex::FirstWithBarcode(const char *key) const
{
    return m_barcodes.First(key);
}

qint32 GoodsIndex::FirstWithSerial(const char *key) const
{
    return m_serials.First(key);
}
