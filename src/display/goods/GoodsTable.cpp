/*
 * Owns the entries array, which comes from AllocateLarge and is released through FreeEntries, and
 * the index over it. Each lookup either asks the index or scans elements 0 to m_count - 1 in
 * order. The linear scans are the reference the index must match, so both must treat code 0 and
 * empty keys alike.
 */
#include "display/goods/GoodsTable.h"

#include "display/goods/LargeMemory.h"

#include <cstring>

TGoodsEntry *GoodsTable::Renew(qint64 elements)
{
    // Reallocates when there is no array, when it is too small or when it is more than twice the
    // need. With a capacity of 1000, a request for 600 keeps the array, and a request for 400
    // (1000 > 800) replaces it. Free runs first, so the old and new arrays are never held
    // together.
    if (m_entries == nullptr || elements > m_capacity || m_capacity > 2 * elements) {
        Free();
        m_entries.reset(static_cast<TGoodsEntry *>(AllocateLarge(size_t(elements) * sizeof(TGoodsEntry))));
        m_capacity = m_entries == nullptr ? 0 : elements;
    }
    return m_entries.get();
}

void GoodsTable::FreeEntries::operator()(TGoodsEntry *entries) const
{
    FreeLarge(entries);
}

void GoodsTable::Free()
{
    m_entries.reset();
    m_capacity = 0;
    m_count = 0;
    // Assigning a fresh index releases its memory; Clear would keep it.
    m_index = GoodsIndex();
}

qint32 GoodsTable::FirstWithCode(qint32 code, GoodsSearch how) const
{
    // The code is turned into the 4 little-endian bytes that the files store, so a single code
    // goes through the same search as the join's keys.
    LittleEndian<qint32> bytes;
    bytes = code;
    const char *key = reinterpret_cast<const char *>(bytes.bytes);
    qint32 found = -1;
    FirstWithCodes(std::span<const char *const>(&key, 1), std::span<qint32>(&found, 1), how);
    return found;
}

void GoodsTable::FirstWithCodes(std::span<const char *const> codes, std::span<qint32> found, GoodsSearch how) const
{
    if (how == GoodsSearch::Indexed) {
        m_index.FirstWithCodes(codes, found);
        return;
    }
    for (size_t j = 0; j < codes.size(); ++j) {
        found[j] = -1;
        for (qint32 i = 0; i < m_count; ++i) {
            if (std::memcmp(&m_entries[i].goods.code, codes[j], sizeof(TGoodsRec::code)) == 0) {
                found[j] = i;
                break;
            }
        }
    }
}

qint32 GoodsTable::FirstWithBarcode(const char *key, GoodsSearch how) const
{
    if (how == GoodsSearch::Indexed)
        return m_index.FirstWithBarcode(key);
    for (qint32 i = 0; i < m_count; ++i) {
        // Goods with code 0 are skipped here, as AddGoods skips them, so both searches give the
        // same result.
        if (m_entries[i].goods.code == 0)
            continue;
        for (const char *slot : m_entries[i].goods.barcode) {
            if (std::memcmp(slot, key, TGoodsRec::BarcodeWidth) == 0)
                return i;
        }
    }
    return -1;
}

qint32 GoodsTable::FirstWithSerial(const char *key, GoodsSearch how) const
{
    if (how == GoodsSearch::Indexed)
        return m_index.FirstWithSerial(key);
    for (qint32 i = 0; i < m_count; ++i) {
        if (std::memcmp(m_entries[i].price.serial, key, sizeof(TPriceRec::serial)) == 0)
            return i;
    }
    return -1;
}
