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

// Finds the first element, in file order, of each pass; -1 for none.
class Passes {
public:
    virtual ~Passes() = default;
    virtual qint32 ByBarcode(const char *key) const = 0;
    virtual qint32 ByCode(qint32 code) const = 0;
    virtual qint32 BySerial(const char *key) const = 0;
};

class LinearPasses : public Passes {
public:
    LinearPasses(const TGoodsEntry *table, qint32 count)
        : m_table(table)
        , m_count(count)
    {
    }

    qint32 ByBarcode(const char *key) const override
    {
        for (qint32 i = 0; i < m_count; ++i) {
            if (m_table[i].goods.code == 0)
                continue;
            for (const char *slot : m_table[i].goods.barcode) {
                if (std::memcmp(slot, key, kKeyWidth) == 0)
                    return i;
            }
        }
        return -1;
    }

    qint32 ByCode(qint32 code) const override
    {
        for (qint32 i = 0; i < m_count; ++i) {
            if (m_table[i].goods.code == code)
                return i;
        }
        return -1;
    }

    qint32 BySerial(const char *key) const override
    {
        for (qint32 i = 0; i < m_count; ++i) {
            if (std::memcmp(m_table[i].price.serial, key, sizeof(TPriceRec::serial)) == 0)
                return i;
        }
        return -1;
    }

private:
    const TGoodsEntry *m_table;
    qint32 m_count;
};

class IndexedPasses : public Passes {
public:
    explicit IndexedPasses(const GoodsIndex &index)
        : m_index(index)
    {
    }

    qint32 ByBarcode(const char *key) const override { return m_index.FirstWithBarcode(key); }
    qint32 ByCode(qint32 code) const override { return m_index.FirstWithCode(code); }
    qint32 BySerial(const char *key) const override { return m_index.FirstWithSerial(key); }

private:
    const GoodsIndex &m_index;
};

qint32 Run(const QString &text, const TGoodsEntry *table, const Passes &passes, qint32 &foundIndex)
{
    foundIndex = 0;
    if (table == nullptr || text.size() > kKeyWidth)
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

    qint32 i = passes.ByBarcode(key);
    if (i < 0 && n <= kMaxCodeBytes) {
        const qint32 code = GoodsCodeFromText(QByteArrayView(bytes.constData(), length));
        if (code != 0)
            i = passes.ByCode(code);
    }
    if (i < 0 && n <= kMaxSerialBytes)
        i = passes.BySerial(key + kSerialOffset);
    if (i < 0)
        return 0;
    foundIndex = i;
    return table[i].goods.code;
}

} // namespace

qint32 GoodsLookup::Find(const QString &text, const TGoodsEntry *table, qint32 count, const GoodsIndex &index,
                         qint32 &foundIndex)
{
    if (index.Describes(table, count))
        return Run(text, table, IndexedPasses(index), foundIndex);
    return FindLinear(text, table, count, foundIndex);
}

qint32 GoodsLookup::FindLinear(const QString &text, const TGoodsEntry *table, qint32 count, qint32 &foundIndex)
{
    return Run(text, table, LinearPasses(table, count), foundIndex);
}
