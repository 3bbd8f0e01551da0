#pragma once

#include "display/goods/GoodsIndex.h"
#include "display/goods/TGoodsEntry.h"

#include <QStringList>

// How the join finds the goods of a price record: through the code index, or
// by searching the goods from the first for each record (the reference that
// the index must match, kept for tests and measurements).
enum class JoinSearch { Indexed, Linear };

// Loads the goods file "n_srn.dat" and the price file "knl.dat" of the data
// folder into a goods table: element i holds goods record i (empty records
// keep their index) with the price record joined to it by goods code, and one
// spare element follows the last. The window calls it as
//   ListBox1 emptied; texts = GoodsFileReader::Load(GoodsTable, GoodsCount, GoodsKeys);
//   each text added to ListBox1.
class GoodsFileReader {
public:
    static const QString GoodsFileName;
    static const QString PriceFileName;

    // Replaces table (deleting the previous array with delete[]) and count,
    // rebuilds index for them, and returns the list texts: the first barcode
    // of every goods with a code, in file order, empty ones left out.
    // Without a goods file, count is 0, table stays as it was and the list is
    // empty. Without a price file the goods load without prices. A goods file
    // that shrinks while it is read, or a read error, cuts count to the
    // records read whole; a read error in the price file ends the join. If the
    // new array cannot be allocated, table is null and count 0.
    static QStringList Load(TGoodsEntry *&table, qint32 &count, GoodsIndex &index,
                            JoinSearch search = JoinSearch::Indexed);
};
