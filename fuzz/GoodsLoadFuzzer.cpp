#include "GoodsFolder.h"

#include "display/goods/GoodsFileReader.h"
#include "display/goods/GoodsTable.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// Loads goods files made from the input twice, joining through the index
// and by the plain search from the first goods: both tables and lists must
// be the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const GoodsFolder folder;
    folder.SplitAndWrite(QByteArrayView(data, qsizetype(size)));

    GoodsTable indexed;
    GoodsTable linear;
    const QStringList indexedList = GoodsFileReader::Load(indexed, GoodsSearch::Indexed);
    const QStringList linearList = GoodsFileReader::Load(linear, GoodsSearch::Linear);
    if (indexedList != linearList || indexed.Count() != linear.Count()
        || (indexed.Entries() == nullptr) != (linear.Entries() == nullptr))
        __builtin_trap();
    if (indexed.Entries()
        && std::memcmp(indexed.Entries(), linear.Entries(), sizeof(TGoodsEntry) * (size_t(indexed.Count()) + 1)) != 0)
        __builtin_trap();
    return 0;
}
