/*
 * Pins the byte layout of the raw goods and price records: what a new record holds and where its
 * little-endian numbers sit.
 */
#include "display/goods/TGoodsEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

const unsigned char *Bytes(const void *record)
{
    return static_cast<const unsigned char *>(record);
}

TEST(GoodsRecords, NewPriceRecordHoldsDefaultsAndZeros)
{
    const TPriceRec record;
    for (size_t offset = 0; offset < sizeof record; ++offset) {
        // A new price record is zero except offset 374, which holds 0x11, and offset 375, which
        // holds 0x01.
        const unsigned char expected = offset == 374 ? 0x11 : offset == 375 ? 0x01 : 0x00;
        EXPECT_EQ(Bytes(&record)[offset], expected) << "offset " << offset;
    }
}

TEST(GoodsRecords, NewEntryHasZeroGoodsAndDefaultPrice)
{
    const TGoodsEntry entry;
    const TGoodsRec zeros;
    EXPECT_EQ(std::memcmp(&entry.goods, &zeros, sizeof zeros), 0);
    // A default goods record is all zero bytes, so a new entry starts with goods code 0.
    EXPECT_EQ(std::count(Bytes(&zeros), Bytes(&zeros) + sizeof zeros, 0), qsizetype(sizeof zeros));
    const TPriceRec price;
    EXPECT_EQ(std::memcmp(&entry.price, &price, sizeof price), 0);
}

TEST(GoodsRecords, NumbersAreLittleEndianAtTheirOffsets)
{
    unsigned char bytes[sizeof(TPriceRec)] = {};
    // Read little-endian, these bytes give 0x80000107, 1000000 and the IEEE double 1.0.
    const unsigned char code[] = {0x07, 0x01, 0x00, 0x80};
    const unsigned char price[] = {0x40, 0x42, 0x0F, 0x00};
    const unsigned char one[] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
    std::memcpy(bytes, code, 4);
    std::memcpy(bytes + 50, price, 4);
    // The doubles54 array starts at offset 54, so element 1 sits at 62; price3 is at 354.
    std::memcpy(bytes + 62, one, 8);
    std::memcpy(bytes + 354, price, 4);
    TPriceRec record;
    std::memcpy(&record, bytes, sizeof record);
    EXPECT_EQ(qint32(record.code), qint32(0x80000107));
    EXPECT_EQ(quint32(record.price1), 1000000u);
    EXPECT_EQ(double(record.doubles54[1]), 1.0);
    EXPECT_EQ(quint32(record.price3), 1000000u);

    // Writing follows the same layout: price4 occupies offsets 346 to 349, low byte first.
    record.price4 = 0x01020304u;
    EXPECT_EQ(Bytes(&record)[346], 0x04);
    EXPECT_EQ(Bytes(&record)[349], 0x01);
}

} // namespace
