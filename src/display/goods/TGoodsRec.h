#pragma once

#include "display/goods/LittleEndian.h"

#include <cstddef>

// One record of the goods file "n_srn.dat", byte for byte. A new record is
// all zeros.
struct TGoodsRec {
    static constexpr int BarcodeSlots = 20;
    static constexpr int BarcodeWidth = 20;

    LittleEndian<qint32> code{}; // 0: an empty record
    // Right-aligned, space-padded single-byte texts without terminator.
    char barcode[BarcodeSlots][BarcodeWidth]{};
    unsigned char unused404[400]{};
};

static_assert(sizeof(TGoodsRec) == 804);
static_assert(offsetof(TGoodsRec, code) == 0);
static_assert(offsetof(TGoodsRec, barcode) == 4);
static_assert(offsetof(TGoodsRec, unused404) == 404);
