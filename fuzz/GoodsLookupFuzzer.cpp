#include "GoodsFolder.h"

#include "display/goods/GoodsFileReader.h"
#include "display/goods/GoodsTable.h"
#include "display/lookup/GoodsLookup.h"
#include "platform/text/AnsiCodePage.h"

#include <cstddef>
#include <cstdint>

// The input's first byte is the length of the scanned text that follows it
// (as the code page's characters); goods files are made from the rest. The
// lookup through the index must find what the plain passes find.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const GoodsFolder folder;
    QByteArrayView input(data, qsizetype(size));
    const qsizetype textLength = input.isEmpty() ? 0 : qMin<qsizetype>(quint8(input[0]), input.size() - 1);
    const QString text = platform::AnsiToUnicode(input.sliced(input.isEmpty() ? 0 : 1).first(textLength));
    folder.SplitAndWrite(input.sliced(input.isEmpty() ? 0 : 1 + textLength));

    GoodsTable table;
    GoodsFileReader::Load(table);
    qint32 indexedAt = -1;
    qint32 linearAt = -1;
    const qint32 indexed = GoodsLookup::Find(text, table, indexedAt, GoodsSearch::Indexed);
    const qint32 linear = GoodsLookup::Find(text, table, linearAt, GoodsSearch::Linear);
    if (indexed != linear || indexedAt != linearAt)
        __builtin_trap();
    return 0;
}
