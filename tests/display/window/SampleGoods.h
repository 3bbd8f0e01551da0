#pragma once

#include "display/goods/GoodsRows.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

// A data folder with a goods file and a price file written from readable
// rows; while it lives, the program's data path points at it.
class SampleGoods
{
public:
    SampleGoods(const QList<GoodsRow> &goods, const QList<PriceRow> &prices);
    ~SampleGoods();

    SampleGoods(const SampleGoods &) = delete;
    SampleGoods &operator=(const SampleGoods &) = delete;

    // Writes both files anew, as the accounting package would between scans.
    void Rewrite(const QList<GoodsRow> &goods, const QList<PriceRow> &prices);
    void RemoveGoodsFile();

    // A small shop: goods with Persian names, several barcodes, a serial and
    // a size; the first goods has no price record.
    static QList<GoodsRow> ShopGoods();
    static QList<PriceRow> ShopPrices();

private:
    QTemporaryDir m_dir;
    QString m_previousPath;
};
