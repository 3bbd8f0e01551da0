#include "display/lookup/GoodsLookup.h"

#include "display/lookup/GoodsCodeText.h"
#include "platform/text/AnsiCodePage.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype kKeyWidth = 20;
constexpr qsizetype kSerialOffset = 8;
constexpr qsizetype kMaxCodeBytes = 8;
constexpr qsizetype kMaxSerialBytes = 13;

} // namespace

qint32 GoodsLookup::Find(const QString &text, const GoodsTable &table, qint32 &foundIndex, GoodsSearch how)
{
    foundIndex = 0;
    if (table.Entries() == nullptr || text.size() > kKeyWidth)
        return 0;

    // The text as a C string right-aligned in 20 bytes; a text of 20 bytes or
    // more stands whole. Its length counts every byte, a C string ends at its
    // first 0 byte.
    const QByteArray bytes = platform::UnicodeToAnsi(text);
    const qsizetype n = bytes.size();
    const qsizetype length = qsizetype(strnlen(bytes.constData(), size_t(n)));
    char key[kKeyWidth];
    const qsizetype padding = std::max<qsizetype>(0, kKeyWidth - length);
    std::memset(key, ' ', padding);
    std::memcpy(key + padding, bytes.constData(), kKeyWidth - padding);

    qint32 i = table.FirstWithBarcode(key, how);
    if (i < 0 && n <= kMaxCodeBytes) {
        const qint32 code = GoodsCodeFromText(QByteArrayView(bytes.constData(), length));
        if (code != 0)
            i = table.FirstWithCode(code, how);
    }
    if (i < 0 && n <= kMaxSerialBytes)
        i = table.FirstWithSerial(key + kSerialOffset, how);
    if (i < 0)
        return 0;
    foundIndex = i;
    return table[i].goods.code;
}
