#pragma once

#include "display/goods/EntryKeyMap.h"
#include "display/goods/TGoodsEntry.h"

#include <QtGlobal>

// Finds, in constant time, the element that a linear pass in file order
// would find first: by goods code (the join and the code lookup), by barcode
// slot and by serial. It describes one goods table as one load left it; the
// load rebuilds it with the table, and a lookup trusts it only for the table
// and count that it describes.
class GoodsIndex {
public:
    // Every reference of the barcode map, plus one, fits in 32 bits.
    static constexpr qint64 MaxEntries = (qint64(0xFFFFFFFF) - 1) / TGoodsRec::BarcodeSlots;

    GoodsIndex();

    void Clear();

    // First stage, before the join: goods codes other than 0. count is at
    // most MaxEntries.
    void IndexCodes(const TGoodsEntry *table, qint32 count);
    // Second stage, after the join: the barcode slots of goods with a code
    // other than 0, and the serials. Keys holding a 0 byte are left out: no
    // scanned key holds one.
    void IndexTexts();

    bool Describes(const TGoodsEntry *table, qint32 count) const;

    // Element indices, -1 for none.
    qint32 FirstWithCode(qint32 code) const;
    qint32 FirstWithBarcode(const char *key) const; // 20 bytes
    qint32 FirstWithSerial(const char *key) const;  // 12 bytes

private:
    const TGoodsEntry *m_table = nullptr;
    qint32 m_count = 0;
    bool m_complete = false;
    EntryKeyMap m_codes;
    EntryKeyMap m_barcodes;
    EntryKeyMap m_serials;
};
