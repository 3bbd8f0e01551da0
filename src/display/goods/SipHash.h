#pragma once

#include <QtEndian>
#include <QtGlobal>

#include <bit>

// SipHash with Compression rounds per 8-byte word and Finish rounds at the
// end, under a 128-bit key: a hash whose collisions cannot be found without
// the key, so keys chosen to collide make no pile-up in a table.
template <int Compression, int Finish>
class SipHash {
public:
    SipHash(quint64 k0, quint64 k1)
        : m_k0(k0)
        , m_k1(k1)
    {
    }

    quint64 operator()(const char *bytes, size_t size) const
    {
        quint64 v0 = m_k0 ^ 0x736f6d6570736575ull;
        quint64 v1 = m_k1 ^ 0x646f72616e646f6dull;
        quint64 v2 = m_k0 ^ 0x6c7967656e657261ull;
        quint64 v3 = m_k1 ^ 0x7465646279746573ull;
        const auto round = [&] {
            v0 += v1;
            v1 = std::rotl(v1, 13) ^ v0;
            v0 = std::rotl(v0, 32);
            v2 += v3;
            v3 = std::rotl(v3, 16) ^ v2;
            v0 += v3;
            v3 = std::rotl(v3, 21) ^ v0;
            v2 += v1;
            v1 = std::rotl(v1, 17) ^ v2;
            v2 = std::rotl(v2, 32);
        };
        const auto compress = [&](quint64 word) {
            v3 ^= word;
            for (int i = 0; i < Compression; ++i)
                round();
            v0 ^= word;
        };
        size_t done = 0;
        for (; done + 8 <= size; done += 8)
            compress(qFromLittleEndian<quint64>(bytes + done));
        compress(Tail(bytes + done, size - done) | (quint64(size & 0xff) << 56));
        v2 ^= 0xff;
        for (int i = 0; i < Finish; ++i)
            round();
        return v0 ^ v1 ^ v2 ^ v3;
    }

private:
    // The last 0 to 7 bytes as a little-endian number.
    static quint64 Tail(const char *bytes, size_t size)
    {
        quint64 word = 0;
        for (size_t i = size; i > 0; --i)
            word = (word << 8) | static_cast<unsigned char>(bytes[i - 1]);
        return word;
    }

    quint64 m_k0;
    quint64 m_k1;
};
