/*
 * Keeps three EntryKeyMap maps, for goods codes, barcode slots and serials, that read their keys
 * straight from the goods table at fixed offsets within each entry. The calls must come in order:
 * Reset, then AddGoods for each batch in ascending element order, then NoteSerial during the join,
 * then AddSerials once. Because keys are added in element order, each map's first hit for a key is
 * the earliest element, matching a linear pass. m_refs is one buffer, reused for each batch handed
 * to a map.
 */
#include "display/goods/GoodsIndex.h"

#include <cstring>
#include <type_traits>

namespace {

// The fields here are 12 or 20 bytes wide: they are read a word at a time.
template <typename Word>
Word Load(const char *bytes)
{
    // memcpy allows any alignment: the fields sit at arbitrary byte offsets inside packed records.
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

template <typename Word>
bool HasZeroByte(Word word)
{
    // ones is 0x0101…01. Subtracting it borrows into the high bit of a zero byte, and ~word drops
    // bytes whose own high bit was set, so the result is nonzero exactly when some byte is 0. For
    // 0x41004142: (0x41004142 - 0x01010101) & 0xBEFFBEBD & 0x80808080 = 0x00800000.
    constexpr Word ones = Word(~Word(0)) / 0xFF;
    return ((word - ones) & ~word & (ones << 7)) != 0;
}

template <int Width>
bool HoldsNoZero(const char *key)
{
    static_assert(Width % 4 == 0);
    // Width is a multiple of 4, so after the 8-byte words the tail is 0 or 4 bytes: width 20
    // checks 8 bytes at 0, 8 bytes at 8 and 4 bytes at 16; width 12 checks 8 bytes at 0 and 4
    // bytes at 8.
    int at = 0;
    for (; at + 8 <= Width; at += 8) {
        if (HasZeroByte(Load<quint64>(key + at)))
            return false;
    }
    return at == Width || !HasZeroByte(Load<quint32>(key + at));
}

bool SameBarcode(const char *a, const char *b)
{
    static_assert(TGoodsRec::BarcodeWidth == 20);
    // The OR of the three XORs is 0 only when all 20 bytes match, so the test needs no branch per
    // byte.
    return ((Load<quint64>(a) ^ Load<quint64>(b)) | (Load<quint64>(a + 8) ^ Load<quint64>(b + 8))
            | (Load<quint32>(a + 16) ^ Load<quint32>(b + 16)))
        == 0;
}

} // namespace

// Each map gets the offset of its key within an entry, the key width and the number of keys per
// element. The barcode slots lie one after another, so key k of element i sits at the offset plus
// k * BarcodeWidth.
GoodsIndex::GoodsIndex()
    : m_codes({offsetof(TGoodsEntry, goods.code), 4, 1})
    , m_barcodes({offsetof(TGoodsEntry, goods.barcode), TGoodsRec::BarcodeWidth, TGoodsRec::BarcodeSlots})
    , m_serials({offsetof(TGoodsEntry, price.serial), int(sizeof(TPriceRec::serial)), 1})
{
}

void GoodsIndex::Clear()
{
    m_table = nullptr;
    m_codes.Clear();
    m_barcodes.Clear();
    m_serials.Clear();
    m_refs.clear();
    m_serialKept.clear();
}

// m_serials is not sized here: AddSerials resets it once the number of records actually read is
// known.
void GoodsIndex::Reset(const TGoodsEntry *table, qint32 records)
{
    Clear();
    m_table = table;
    m_codes.Reset(table, records);
    m_serialKept.assign(size_t(records), false);
    m_serialHashes.resize(size_t(records));
    // Most goods carry a few barcodes and blank slots.
    m_barcodes.Reset(table, qsizetype(records) * 3);
}

void GoodsIndex::AddGoods(qint32 first, qint32 end)
{
    m_refs.clear();
    for (qint32 i = first; i < end; ++i) {
        if (m_table[i].goods.code != 0)
            m_refs.push_back(m_codes.Ref(i, 0));
    }
    m_codes.Add(m_refs);

    m_refs.clear();
    for (qint32 i = first; i < end; ++i) {
        const TGoodsRec &goods = m_table[i].goods;
        if (goods.code == 0)
            continue;
        // Element i - 1 may lie in the previous batch; its bytes were read before this batch, so
        // the comparison is valid.
        const TGoodsRec *before = i > 0 && m_table[i - 1].goods.code != 0 ? &m_table[i - 1].goods : nullptr;
        for (int k = 0; k < TGoodsRec::BarcodeSlots; ++k) {
            const char *slot = goods.barcode[k];
            // A slot equal to the slot before it, or to the same slot of the
            // goods before (the blank slots of one goods after another), adds
            // nothing: this goods or an earlier one is found by that key.
            if (k > 0 && SameBarcode(slot - TGoodsRec::BarcodeWidth, slot))
                continue;
            if (before != nullptr && SameBarcode(before->barcode[k], slot))
                continue;
            if (HoldsNoZero<TGoodsRec::BarcodeWidth>(slot))
                m_refs.push_back(m_barcodes.Ref(i, k));
        }
    }
    m_barcodes.Add(m_refs);
}

// The hash is taken now, while the price record is still at hand. A later record with a serial
// holding a 0 byte clears the flag that an earlier record set.
void GoodsIndex::NoteSerial(qint32 i, const char *serial)
{
    const bool kept = HoldsNoZero<sizeof(TPriceRec::serial)>(serial);
    m_serialKept[size_t(i)] = kept;
    if (kept)
        m_serialHashes[size_t(i)] = m_serials.HashOf(serial);
}

void GoodsIndex::AddSerials(qint32 count)
{
    // Resets the serial map for count elements and passes the hashes gathered by NoteSerial, in
    // element order, so the map does not read every serial from the table again.
    m_serials.Reset(m_table, count);
    m_refs.clear();
    m_keyHashes.clear();
    for (qint32 i = 0; i < count; ++i) {
        if (m_serialKept[size_t(i)]) {
            m_refs.push_back(m_serials.Ref(i, 0));
            m_keyHashes.push_back(m_serialHashes[size_t(i)]);
        }
    }
    m_serials.Add(m_refs, m_keyHashes);
}

void GoodsIndex::FirstWithCodes(std::span<const char *const> codes, std::span<qint32> found) const
{
    m_codes.FirstOfEach(codes, found);
}

qint32 GoodsIndex::FirstWithBarcode(const char *key) const
{
    return m_barcodes.First(key);
}

qint32 GoodsIndex::FirstWithSerial(const char *key) const
{
    return m_serials.First(key);
}

qsizetype GoodsIndex::MemoryBytes() const
{
    const auto bytes = [](const auto &vector) {
        return qsizetype(vector.capacity() * sizeof(typename std::decay_t<decltype(vector)>::value_type));
    };
    // vector<bool> stores its elements as bits, so its capacity counts for capacity / 8 bytes.
    return m_codes.MemoryBytes() + m_barcodes.MemoryBytes() + m_serials.MemoryBytes() + bytes(m_refs)
        + bytes(m_keyHashes) + qsizetype(m_serialKept.capacity() / 8) + bytes(m_serialHashes);
}
