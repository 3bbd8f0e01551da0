#pragma once

#include "display/goods/GoodsIndex.h"
#include "display/goods/TGoodsEntry.h"

#include <QString>

// Finds the goods of a scanned text in the goods table: first by its 20
// barcode slots, then (for at most 8 bytes) by goods code, then (for at most
// 13 bytes) by serial; the first goods in file order wins in each pass.
// The window's member is one line:
//   return GoodsLookup::Find(text, GoodsTable, GoodsCount, GoodsKeys, FoundIndex);
class GoodsLookup {
public:
    // Returns the goods code found, 0 for none; foundIndex gets the element's
    // index, 0 for none. Uses index when it describes this table and count,
    // the linear passes otherwise.
    static qint32 Find(const QString &text, const TGoodsEntry *table, qint32 count, const GoodsIndex &index,
                       qint32 &foundIndex);

    // The same passes as plain searches in file order.
    static qint32 FindLinear(const QString &text, const TGoodsEntry *table, qint32 count, qint32 &foundIndex);
};
