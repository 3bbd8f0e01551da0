#pragma once

#include "display/goods/GoodsTable.h"

#include <QString>

// Finds the goods of a scanned text in the goods table: first by its 20
// barcode slots, then (for at most 8 bytes) by goods code, then (for at most
// 13 bytes) by serial; the first goods in file order wins in each pass.
// The window's member is one line:
//   return GoodsLookup::Find(text, GoodsTable, FoundIndex);
class GoodsLookup {
public:
    // Returns the goods code found, 0 for none; foundIndex gets the element's
    // index, 0 for none. Without entries nothing is found.
    static qint32 Find(const QString &text, const GoodsTable &table, qint32 &foundIndex,
                       GoodsSearch how = GoodsSearch::Indexed);
};
