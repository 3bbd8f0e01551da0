#pragma once

#include "display/goods/TGoodsRec.h"
#include "display/goods/TPriceRec.h"

// A goods record with the price record joined to it; a goods without a price
// record keeps the price part of a new TPriceRec.
struct TGoodsEntry {
    TGoodsRec goods;
    TPriceRec price;
};

static_assert(sizeof(TGoodsEntry) == 1193);
static_assert(offsetof(TGoodsEntry, goods) == 0);
static_assert(offsetof(TGoodsEntry, price) == 804);
