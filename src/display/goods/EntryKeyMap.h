#pragma once

#include "display/goods/TGoodsEntry.h"

#include <QtGlobal>

#include <bit>
#include <vector>

// The first element of a goods table that holds a given fixed-width byte
// field: a hash table of element references whose keys stay in the table, so
// it costs four bytes a key. The table must not change while the map is used.
class EntryKeyMap {
public:
    // Where the keys lie in an element: `count` fields of `width` bytes, one
    // after the other, from `offset` on.
    struct Field {
        int offset;
        int width;
        int count;
    };

    explicit EntryKeyMap(Field field);

    // Indexes elements 0 to entries - 1 in order, each key for which
    // accept(element, key bytes) holds; an equal key already held keeps the
    // earlier element. entries * field.count must stay below 2^32.
    template <typename Accept>
    void Build(const TGoodsEntry *table, qint32 entries, Accept accept)
    {
        Clear();
        m_table = table;
        m_buckets.assign(std::bit_ceil(size_t(entries) * 2 + 16), 0);
        for (qint32 i = 0; i < entries; ++i) {
            for (int k = 0; k < m_field.count; ++k) {
                const quint32 ref = quint32(i) * quint32(m_field.count) + quint32(k);
                if (accept(table[i], KeyAt(ref)))
                    Insert(ref);
            }
        }
    }

    // The element holding key (field.width bytes), or -1.
    qint32 First(const char *key) const;

    void Clear();

private:
    const char *KeyAt(quint32 ref) const;
    quint64 Hash(const char *key) const;
    void Insert(quint32 ref);
    void Grow();

    Field m_field;
    const TGoodsEntry *m_table = nullptr;
    std::vector<quint32> m_buckets; // reference + 1; 0 is an empty bucket
    qsizetype m_used = 0;
};
