#pragma once

#include <QtGlobal>

#include <bit>
#include <type_traits>

// A number stored as its little-endian bytes: the goods files' layout on any
// host, with no alignment of its own, so records can be laid out byte for byte.
template <typename T>
struct LittleEndian {
    using Bits = std::conditional_t<sizeof(T) == 8, quint64, std::conditional_t<sizeof(T) == 4, quint32, quint16>>;
    static_assert(sizeof(Bits) == sizeof(T));

    unsigned char bytes[sizeof(T)];

    operator T() const
    {
        Bits bits = 0;
        for (int i = int(sizeof(T)) - 1; i >= 0; --i)
            bits = Bits((bits << 8) | bytes[i]);
        return std::bit_cast<T>(bits);
    }

    LittleEndian &operator=(T value)
    {
        const Bits bits = std::bit_cast<Bits>(value);
        for (int i = 0; i < int(sizeof(T)); ++i)
            bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
        return *this;
    }
};
