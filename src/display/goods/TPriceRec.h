#pragma once

#include "display/goods/LittleEndian.h"

#include <cstddef>

// One record of the price file "knl.dat", byte for byte. Texts are fixed-width
// fields of the legacy code page without terminator. Fields named by their
// offset are never read here. A new record holds the accounting package's
// defaults (0x11 at 374, 1 at 375) and zeros everywhere else, so its serial
// begins with a 0 byte, which no scanned key holds.
struct TPriceRec {
    TPriceRec()
    {
        flags374 = 0x11;
        value375 = 1;
    }

    LittleEndian<qint32> code{}; // 0: joins no goods
    char serial[12]{};
    char name[30]{};
    LittleEndian<quint32> value46{};
    LittleEndian<quint32> price1{};
    LittleEndian<double> doubles54[5]{};
    unsigned char unused94[248]{};
    LittleEndian<quint32> value342{};
    LittleEndian<quint32> price4{};
    LittleEndian<quint32> price2{};
    LittleEndian<quint32> price3{};
    char size[8]{};
    LittleEndian<quint32> value366{};
    LittleEndian<quint32> value370{};
    unsigned char flags374; // two 4-bit fields, low then high
    LittleEndian<quint16> value375;
    LittleEndian<quint32> value377{};
    unsigned char value381[3]{};
    unsigned char unused384{};
    LittleEndian<quint32> value385{};
};

static_assert(sizeof(TPriceRec) == 389);
static_assert(offsetof(TPriceRec, code) == 0);
static_assert(offsetof(TPriceRec, serial) == 4);
static_assert(offsetof(TPriceRec, name) == 16);
static_assert(offsetof(TPriceRec, value46) == 46);
static_assert(offsetof(TPriceRec, price1) == 50);
static_assert(offsetof(TPriceRec, doubles54) == 54);
static_assert(offsetof(TPriceRec, unused94) == 94);
static_assert(offsetof(TPriceRec, value342) == 342);
static_assert(offsetof(TPriceRec, price4) == 346);
static_assert(offsetof(TPriceRec, price2) == 350);
static_assert(offsetof(TPriceRec, price3) == 354);
static_assert(offsetof(TPriceRec, size) == 358);
static_assert(offsetof(TPriceRec, value366) == 366);
static_assert(offsetof(TPriceRec, value370) == 370);
static_assert(offsetof(TPriceRec, flags374) == 374);
static_assert(offsetof(TPriceRec, value375) == 375);
static_assert(offsetof(TPriceRec, value377) == 377);
static_assert(offsetof(TPriceRec, value381) == 381);
static_assert(offsetof(TPriceRec, unused384) == 384);
static_assert(offsetof(TPriceRec, value385) == 385);
