#include "display/goods/EntryKeyMap.h"

#include <cstring>

EntryKeyMap::EntryKeyMap(Field field)
    : m_field(field)
{
}

void EntryKeyMap::Clear()
{
    m_table = nullptr;
    m_buckets.assign(16, 0);
    m_used = 0;
}

const char *EntryKeyMap::KeyAt(quint32 ref) const
{
    const auto *element = reinterpret_cast<const char *>(m_table + ref / quint32(m_field.count));
    return element + m_field.offset + qsizetype(ref % quint32(m_field.count)) * m_field.width;
}

quint64 EntryKeyMap::Hash(const char *key) const
{
    quint64 hash = 14695981039346656037ull;
    for (int i = 0; i < m_field.width; ++i)
        hash = (hash ^ static_cast<unsigned char>(key[i])) * 1099511628211ull;
    return hash ^ (hash >> 29);
}

void EntryKeyMap::Insert(quint32 ref)
{
    if (2 * (m_used + 1) > qsizetype(m_buckets.size()))
        Grow();
    const char *key = KeyAt(ref);
    const size_t mask = m_buckets.size() - 1;
    for (size_t b = Hash(key) & mask;; b = (b + 1) & mask) {
        if (m_buckets[b] == 0) {
            m_buckets[b] = ref + 1;
            ++m_used;
            return;
        }
        if (std::memcmp(KeyAt(m_buckets[b] - 1), key, m_field.width) == 0)
            return;
    }
}

void EntryKeyMap::Grow()
{
    std::vector<quint32> old(m_buckets.size() * 2, 0);
    old.swap(m_buckets);
    const size_t mask = m_buckets.size() - 1;
    for (const quint32 held : old) {
        if (held == 0)
            continue;
        size_t b = Hash(KeyAt(held - 1)) & mask;
        while (m_buckets[b] != 0)
            b = (b + 1) & mask;
        m_buckets[b] = held;
    }
}

qint32 EntryKeyMap::First(const char *key) const
{
    if (m_table == nullptr)
        return -1;
    const size_t mask = m_buckets.size() - 1;
    for (size_t b = Hash(key) & mask; m_buckets[b] != 0; b = (b + 1) & mask) {
        const quint32 ref = m_buckets[b] - 1;
        if (std::memcmp(KeyAt(ref), key, m_field.width) == 0)
            return qint32(ref / quint32(m_field.count));
    }
    return -1;
}
