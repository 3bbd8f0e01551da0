#include "display/goods/GoodsIndex.h"

#include <cstring>

namespace {

bool HoldsNoZero(const char *key, size_t width)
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
    m_codes.Clear();
    m_barcodes.Clear();
    m_serials.Clear();
    std::vector<quint32>().swap(m_refs);
}

void GoodsIndex::Reset(const TGoodsEntry *table, qint32 records)
{
    Clear();
    m_table = table;
    m_codes.Reset(table, records);
    // Most goods carry a few barcodes and blank slots.
    m_barcodes.Reset(table, qsizetype(records) * 3);
}

void GoodsIndex::AddGoods(qint32 first, qint32 end)
{
    m_refs.clear();
    for (qint32 i = first; i < end; ++i) {
        if (m_table[i].goods.code != 0)
            m_refs.push_back(m_codes.Ref(i, 0));
    }
    m_codes.Add(m_refs);

    m_refs.clear();
    for (qint32 i = first; i < end; ++i) {
        const TGoodsRec &goods = m_table[i].goods;
        if (goods.code == 0)
            continue;
        for (int k = 0; k < TGoodsRec::BarcodeSlots; ++k) {
            const char *slot = goods.barcode[k];
            // A slot equal to the slot before it (the blank slots of a goods)
            // adds nothing: that goods is already found by the earlier one.
            if (k > 0 && std::memcmp(slot - TGoodsRec::BarcodeWidth, slot, TGoodsRec::BarcodeWidth) == 0)
                continue;
            if (HoldsNoZero(slot, TGoodsRec::BarcodeWidth))
                m_refs.push_back(m_barcodes.Ref(i, k));
        }
    }
    m_barcodes.Add(m_refs);
}

void GoodsIndex::AddSerials(qint32 count)
{
    m_serials.Reset(m_table, count);
    m_refs.clear();
    for (qint32 i = 0; i < count; ++i) {
        if (HoldsNoZero(m_table[i].price.serial, sizeof(TPriceRec::serial)))
            m_refs.push_back(m_serials.Ref(i, 0));
    }
    m_serials.Add(m_refs);
}

void GoodsIndex::FirstWithCodes(std::span<const char *const> codes, std::span<qint32> found) const
{
    m_codes.FirstOfEach(codes, found);
}

qint32 GoodsIndex::FirstWithBarcode(const char *key) const
{
    return m_barcodes.First(key);
}

qint32 GoodsIndex::FirstWithSerial(const char *key) const
{
    return m_serials.First(key);
}

qsizetype GoodsIndex::MemoryBytes() const
{
    return m_codes.MemoryBytes() + m_barcodes.MemoryBytes() + m_serials.MemoryBytes();
}
