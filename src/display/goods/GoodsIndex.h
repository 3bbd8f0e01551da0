#pragma once

#include "display/goods/EntryKeyMap.h"
#include "display/goods/TGoodsEntry.h"

#include <QtGlobal>

#include <span>
#include <vector>

// Finds, in constant time, the element that a pass in file order would find
// first: by goods code (the join and the code lookup), by barcode slot and by
// serial. The load fills it as it reads the goods and joins the prices.
class GoodsIndex {
public:
    // The barcode map, with the most keys per element, sets the bound.
    static constexpr qint64 MaxEntries = EntryKeyMap::MaxElements({0, TGoodsRec::BarcodeWidth, TGoodsRec::BarcodeSlots});

    GoodsIndex();

    // Empties the index; its memory stays for the next load.
    void Clear();

    // Empties the index and points it at table, sized for `records` goods
    // (at most MaxEntries).
    void Reset(const TGoodsEntry *table, qint32 records);
    // Before the join, in file order: the goods codes and the barcode slots
    // of elements first to end - 1 whose code is not 0. Keys holding a 0
    // byte are left out: no scanned key holds one.
    void AddGoods(qint32 first, qint32 end);
    // The join, for each price record it copies to element i: the record's
    // serial (12 bytes), taken while the record is at hand; a later record
    // for the same element replaces it.
    void NoteSerial(qint32 i, const char *serial);
    // After the join: the serials of elements 0 to count - 1 that a price
    // record gave them (every other element keeps a serial that begins with
    // a 0 byte, which no key holds).
    void AddSerials(qint32 count);

    // Element indices, -1 for none. Goods codes are given as the 4 bytes
    // that the files store.
    void FirstWithCodes(std::span<const char *const> codes, std::span<qint32> found) const;
    qint32 FirstWithBarcode(const char *key) const; // 20 bytes
    qint32 FirstWithSerial(const char *key) const;  // 12 bytes

    // Bytes that the index holds: its buckets and its lists per element.
    qsizetype MemoryBytes() const;

private:
    const TGoodsEntry *m_table = nullptr;
    EntryKeyMap m_codes;
    EntryKeyMap m_barcodes;
    EntryKeyMap m_serials;
    std::vector<quint32> m_refs; // of the batch being added
    std::vector<quint64> m_keyHashes;
    std::vector<bool> m_serialKept;      // per element: its serial is indexed
    std::vector<quint64> m_serialHashes; // per element, where kept
};
