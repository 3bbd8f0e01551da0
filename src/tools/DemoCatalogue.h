#pragma once

#include "display/goods/GoodsRows.h"

#include <QList>

// A small grocery for trying the program: everyday goods with Persian names,
// one to three barcodes each (the first is the one the display lists),
// serials, sizes and four Rial prices.
struct DemoCatalogue {
    QList<GoodsRow> goods;
    QList<PriceRow> prices;

    static DemoCatalogue Build();
};
