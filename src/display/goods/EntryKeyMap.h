#pragma once

#include "display/goods/SeededHash.h"
#include "display/goods/TGoodsEntry.h"

#include <QtGlobal>

#include <bit>
#include <memory>
#include <span>
#include <vector>

// The first element of a goods table that holds a given fixed-width byte
// field. An open-addressing hash table under a seeded hash, at most three
// quarters full: each key costs 1.3 to 2.7 buckets of eight bytes, and the
// key itself stays in the table, which must not change while the map is
// used. A bucket holds a key of up to four bytes whole; of a longer key it
// holds 32 bits of its hash, and the key bytes are compared only when those
// agree. Keys come and go in batches, so that the buckets of the next keys
// are on their way from memory while the current one is placed.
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

    // Empties the map and points it at table, with room for about `keys`
    // keys before it grows. At most MaxElements(field) elements.
    void Reset(const TGoodsEntry *table, qsizetype keys);
    // Empties the map; its buckets stay for the next Reset of the same size.
    void Clear();

    // Key k of element i: i shifted past k's bits, so that no division
    // parts them again.
    quint32 Ref(qint32 i, int k) const { return (quint32(i) << m_kBits) | quint32(k); }

    // The most elements whose keys a map of field can refer to.
    static constexpr qint64 MaxElements(Field field)
    {
        return (qint64(0xFFFFFFFF) - 1) >> std::bit_width(unsigned(field.count - 1));
    }

    // Adds the keys, in order, each unless an equal key is held already:
    // added in file order, the map keeps the first element of every key.
    void Add(std::span<const quint32> refs);
    // The same, with the keys' hashes (HashOf) taken earlier, while the keys
    // were at hand: the keys themselves are then read only when 32 bits of
    // hash agree.
    void Add(std::span<const quint32> refs, std::span<const quint64> hashes);

    quint64 HashOf(const char *key) const;

    // For each key (field.width bytes), the element holding it, or -1.
    void FirstOfEach(std::span<const char *const> keys, std::span<qint32> found) const;
    qint32 First(const char *key) const;

    // Bytes that the map holds.
    qsizetype MemoryBytes() const
    {
        return qsizetype(m_size * sizeof(Bucket) + m_hashes.capacity() * sizeof(quint64));
    }

private:
    struct Bucket {
        quint32 check; // the key itself, or the low 32 bits of its hash
        quint32 ref;   // its Ref(), plus one; 0: an empty bucket
    };

    const char *KeyAt(quint32 ref) const;
    quint32 Check(const char *key, quint64 hash) const;
    size_t Home(const Bucket &bucket) const;
    bool Holds(const Bucket &bucket, const char *key, quint32 check) const;
    void Prefetch(quint64 hash) const;
    void Grow(qsizetype keys);
    // `size` empty buckets in place of the held ones.
    void NewBuckets(size_t size);

    struct FreeBuckets {
        void operator()(Bucket *buckets) const;
    };

    Field m_field;
    int m_kBits;
    bool m_keyInBucket;
    SeededHash m_hash;
    const TGoodsEntry *m_table = nullptr;
    std::unique_ptr<Bucket[], FreeBuckets> m_buckets;
    size_t m_size = 0;
    size_t m_mask = 0;
    qsizetype m_used = 0;
    std::vector<quint64> m_hashes; // of the keys being added
};
