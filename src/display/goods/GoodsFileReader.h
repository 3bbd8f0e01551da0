#pragma once

#include "display/goods/GoodsTable.h"

#include <QStringList>

// Loads the goods file "n_srn.dat" and the price file "knl.dat" of the data
// folder into a goods table: element i holds goods record i (empty records
// keep their index) with the price record joined to it by goods code, and one
// spare element follows the last. The window calls it as
//   ListBox1 emptied; each text of GoodsFileReader::Load(GoodsTable) added.
class GoodsFileReader {
public:
    static const QString GoodsFileName;
    static const QString PriceFileName;

    // Replaces the table's entries, count and index, and returns the list
    // texts: the first barcode of every goods with a code, in file order,
    // empty ones left out. Without a goods file that can be opened (a missing
    // one, or anything but a regular file) the count is 0, the entries stay
    // as they were and the list is empty. Without a price file the goods load
    // without prices. A goods file that shrinks while it is read, or a read
    // error, cuts the count to the records read whole; a read error in the
    // price file ends the join. When memory runs out for the entries or the
    // index, the table is freed (null entries, count 0) and the list empty.
    static QStringList Load(GoodsTable &table, GoodsSearch join = GoodsSearch::Indexed);
};
