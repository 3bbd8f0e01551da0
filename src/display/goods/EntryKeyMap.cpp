/*
 * Maps fixed-width keys that lie inside goods table elements to the first element that holds each
 * one, by linear probing over a power-of-two bucket array. Reset sizes the buckets and sets the
 * table. Add places batches of refs (an element index and a key index packed by Ref), growing
 * first. FirstOfEach probes batches of keys. Both prefetch buckets kAhead keys ahead. A bucket
 * stores its ref plus one, so 0 marks it empty.
 */
#include "display/goods/EntryKeyMap.h"

#include "display/goods/LargeMemory.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace {
constexpr size_t kFewestBuckets = 16;
// Keys whose buckets are fetched ahead of the one being placed.
constexpr size_t kAhead = 16;
} // namespace

// m_kBits is wide enough for key indexes 0..count-1: count 3 gives bit_width(2) = 2, and count 1
// gives 0, so a ref is then just the element index.
EntryKeyMap::EntryKeyMap(Field field)
    : m_field(field)
    , m_kBits(std::bit_width(unsigned(field.count - 1)))
    , m_keyInBucket(field.width <= int(sizeof(quint32)))
{
}

void EntryKeyMap::FreeBuckets::operator()(Bucket *buckets) const
{
    FreeLarge(buckets);
}

void EntryKeyMap::Clear()
{
    m_table = nullptr;
    m_used = 0;
}

void EntryKeyMap::NewBuckets(size_t size)
{
    // On failure the map is left with no table and no buckets, so FirstOfEach answers -1 until the
    // next successful Reset.
    m_buckets.reset(static_cast<Bucket *>(AllocateLarge(size * sizeof(Bucket))));
    if (m_buckets == nullptr) {
        m_table = nullptr;
        m_size = 0;
        throw std::bad_alloc();
    }
    std::fill_n(m_buckets.get(), size, Bucket{0, 0});
    m_size = size;
    m_mask = size - 1;
}

void EntryKeyMap::Reset(const TGoodsEntry *table, qsizetype keys)
{
    Clear();
    // Room for keys at three quarters full, at least 16, rounded up to a power of two so that
    // m_mask = size-1 works. Example: 100 keys gives 402/3 = 134, so 256 buckets. A same-size map
    // is zeroed rather than reallocated.
    const size_t size = std::bit_ceil(std::max(kFewestBuckets, (size_t(keys) * 4 + 2) / 3));
    if (size == m_size)
        std::fill_n(m_buckets.get(), size, Bucket{0, 0});
    else
        NewBuckets(size);
    m_table = table;
}

const char *EntryKeyMap::KeyAt(quint32 ref) const
{
    // The high bits pick the element and the low bits pick the key within it. Example: with
    // m_kBits 2, ref 9 is element 2, key 1.
    const auto *element = reinterpret_cast<const char *>(m_table + (ref >> m_kBits));
    return element + m_field.offset + qsizetype(ref & ((1u << m_kBits) - 1)) * m_field.width;
}

quint64 EntryKeyMap::HashOf(const char *key) const
{
    return m_hash(key, size_t(m_field.width));
}

quint32 EntryKeyMap::Check(const char *key, quint64 hash) const
{
    if (!m_keyInBucket)
        return quint32(hash);
    quint32 bytes = 0;
    // A key narrower than four bytes leaves the upper bytes 0, so equal keys give equal checks.
    std::memcpy(&bytes, key, size_t(m_field.width));
    return bytes;
}

size_t EntryKeyMap::Home(const Bucket &bucket) const
{
    // A key held whole is hashed again from its bytes; otherwise the held 32 bits of hash stand
    // for the hash.
    return m_keyInBucket ? size_t(HashOf(reinterpret_cast<const char *>(&bucket.check))) : size_t(bucket.check);
}

bool EntryKeyMap::Holds(const Bucket &bucket, const char *key, quint32 check) const
{
    // Long keys are compared byte by byte only when their 32 hash bits agree.
    return bucket.check == check
        && (m_keyInBucket || std::memcmp(KeyAt(bucket.ref - 1), key, size_t(m_field.width)) == 0);
}

void EntryKeyMap::Prefetch(quint64 hash) const
{
    __builtin_prefetch(&m_buckets[hash & m_mask]);
}

void EntryKeyMap::Add(std::span<const quint32> refs)
{
    m_hashes.resize(refs.size());
    for (size_t j = 0; j < refs.size(); ++j)
        m_hashes[j] = HashOf(KeyAt(refs[j]));
    Add(refs, m_hashes);
}

void EntryKeyMap::Add(std::span<const quint32> refs, std::span<const quint64> hashes)
{
    // Growing first keeps the table at most three quarters full, so every probe reaches an empty
    // bucket.
    Grow(m_used + qsizetype(refs.size()));
    for (size_t j = 0; j < refs.size() && j < kAhead; ++j)
        Prefetch(hashes[j]);
    for (size_t j = 0; j < refs.size(); ++j) {
        if (j + kAhead < refs.size())
            Prefetch(hashes[j + kAhead]);
        const char *key = KeyAt(refs[j]);
        const quint32 check = Check(key, hashes[j]);
        // Probing stops at an empty bucket, where the key goes, or at an equal key, which keeps
        // the earlier element.
        for (size_t b = hashes[j] & m_mask;; b = (b + 1) & m_mask) {
            Bucket &bucket = m_buckets[b];
            if (bucket.ref == 0) {
                bucket = {check, refs[j] + 1};
                ++m_used;
                break;
            }
            if (Holds(bucket, key, check))
                break;
        }
    }
}

// Doubles the buckets until `keys` keys leave them at most three quarters
// full. A
// bucket's home comes from the 32 bits of hash it holds, or from its key.
void EntryKeyMap::Grow(qsizetype keys)
{
    size_t size = m_size;
    // Example: 16 buckets with 13 keys: 48 < 52, so the table doubles to 32.
    while (qsizetype(size) * 3 < keys * 4)
        size *= 2;
    if (size == m_size)
        return;
    const std::unique_ptr<Bucket[], FreeBuckets> old = std::move(m_buckets);
    const size_t oldSize = m_size;
    NewBuckets(size);
    for (size_t o = 0; o < oldSize; ++o) {
        const Bucket &held = old[o];
        if (held.ref == 0)
            continue;
        // The held keys are all distinct, so each one only needs the first free slot from its
        // home.
        size_t b = Home(held) & m_mask;
        while (m_buckets[b].ref != 0)
            b = (b + 1) & m_mask;
        m_buckets[b] = held;
    }
}

void EntryKeyMap::FirstOfEach(std::span<const char *const> keys, std::span<qint32> found) const
{
    // This is the state after Clear or after a failed allocation.
    if (m_table == nullptr) {
        std::fill(found.begin(), found.end(), -1);
        return;
    }
    // Hashes are kept in a ring of kAhead+1 slots. At step j, key j+kAhead goes into slot
    // (j+16)%17, which never overwrites slot j%17, the one still being read.
    quint64 hashes[kAhead + 1];
    for (size_t j = 0; j < keys.size() && j < kAhead; ++j) {
        hashes[j] = HashOf(keys[j]);
        Prefetch(hashes[j]);
    }
    for (size_t j = 0; j < keys.size(); ++j) {
        if (j + kAhead < keys.size()) {
            hashes[(j + kAhead) % (kAhead + 1)] = HashOf(keys[j + kAhead]);
            Prefetch(hashes[(j + kAhead) % (kAhead + 1)]);
        }
        const quint64 hash = hashes[j % (kAhead + 1)];
        const quint32 check = Check(keys[j], hash);
        found[j] = -1;
        // Reaching an empty bucket means the key is absent.
        for (size_t b = hash & m_mask; m_buckets[b].ref != 0; b = (b + 1) & m_mask) {
            if (Holds(m_buckets[b], keys[j], check)) {
                found[j] = qint32((m_buckets[b].ref - 1) >> m_kBits);
                break;
            }
        }
    }
}

qint32 EntryKeyMap::First(const char *key) const
{
    qint32 found = -1;
    FirstOfEach(std::span<const char *const>(&key, 1), std::span<qint32>(&found, 1));
    return found;
}
