#include "display/goods/SipHash.h"

#include <gtest/gtest.h>

namespace {

// The published SipHash-2-4 outputs for the key 00 01 ... 0f and the
// messages 00 01 ... of each length: the rounds and the handling of the last
// word, which the seeded variant shares.
TEST(SipHash, MatchesThePublishedValues)
{
    const SipHash<2, 4> hash(0x0706050403020100ull, 0x0f0e0d0c0b0a0908ull);
    char message[16];
    for (int i = 0; i < 16; ++i)
        message[i] = char(i);
    const struct {
        size_t length;
        quint64 value;
    } cases[] = {
        {0, 0x726fdb47dd0e0e31ull},
        {1, 0x74f839c593dc67fdull},
        {8, 0x93f5f5799a932462ull},
        {15, 0xa129ca6149be45e5ull},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hash(message, c.length), c.value) << c.length;
}

} // namespace
