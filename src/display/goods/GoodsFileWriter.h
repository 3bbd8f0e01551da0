#pragma once

#include "display/goods/GoodsRows.h"
#include "display/goods/TGoodsRec.h"
#include "display/goods/TPriceRec.h"

#include <QList>
#include <QString>

#include <optional>
#include <span>

// Writes goods files and price files, for sample data and tests; the program
// itself only reads them. Texts are right-aligned and space-padded in their
// fields, as the accounting package stores them; unused barcode slots hold
// spaces. Files are replaced atomically: a failed write leaves the old file.
class GoodsFileWriter {
public:
    // The record of a row, or nothing (and *error set) when a text does not
    // fit its field or there are more than 20 barcodes.
    static std::optional<TGoodsRec> GoodsRecord(const GoodsRow &row, QString *error);
    static std::optional<TPriceRec> PriceRecord(const PriceRow &row, QString *error);

    static bool WriteGoods(const QString &path, std::span<const TGoodsRec> records, QString *error);
    static bool WritePrices(const QString &path, std::span<const TPriceRec> records, QString *error);

    // Both files, named as the reader expects, into folder.
    static bool WriteRows(const QString &folder, const QList<GoodsRow> &goods, const QList<PriceRow> &prices,
                          QString *error);
};
