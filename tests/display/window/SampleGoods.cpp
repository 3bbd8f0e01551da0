/*
 * Builds a throwaway data folder holding a goods file and a price file written by GoodsFileWriter,
 * and points the global gs_data_path at it while the object lives. The constructor saves the old
 * path first and the destructor puts it back, so tests must not nest or outlive one another
 * carelessly. Rewrite replaces both files mid-test, and RemoveGoodsFile deletes the goods file
 * alone. ShopGoods and ShopPrices supply the usual sample rows.
 */
#include "SampleGoods.h"

#include "display/goods/GoodsFileReader.h"
#include "display/goods/GoodsFileWriter.h"
#include "program/DataPath.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

SampleGoods::SampleGoods(const QList<GoodsRow> &goods, const QList<PriceRow> &prices)
    : m_previousPath(gs_data_path)
{
    // Files are written before the path switches; a write failure only fails the test through
    // EXPECT and the object is still built.
    Rewrite(goods, prices);
    gs_data_path = m_dir.path() + QLatin1Char('/');
}

SampleGoods::~SampleGoods()
{
    gs_data_path = m_previousPath;
}

void SampleGoods::Rewrite(const QList<GoodsRow> &goods, const QList<PriceRow> &prices)
{
    QString error;
    EXPECT_TRUE(GoodsFileWriter::WriteRows(m_dir.path(), goods, prices, &error)) << error.toStdString();
}

void SampleGoods::RemoveGoodsFile()
{
    // Fails the test if the goods file was already gone.
    EXPECT_TRUE(QFile::remove(QDir(m_dir.path()).filePath(GoodsFileReader::GoodsFileName)));
}

QList<GoodsRow> SampleGoods::ShopGoods()
{
    return {
        {7, {QStringLiteral("5550001")}},
        {101, {QStringLiteral("6260100300014"), QStringLiteral("6260100300021"), QStringLiteral("ABC-77")}},
        {102, {QStringLiteral("6261107000017")}},
        {0, {QStringLiteral("9999")}},
        {103, {QStringLiteral("6260000004321")}},
    };
}

QList<PriceRow> SampleGoods::ShopPrices()
{
    // Goods 102 carries 4294967295, the largest 32-bit unsigned price, and 103 has an empty size.
    return {
        {101, QStringLiteral("S-1001"), QStringLiteral("شیر پاستوریزه کم چرب"), 12500, 12000, 11800, 11500,
         QStringLiteral("1 L")},
        {102, QStringLiteral("S-1002"), QStringLiteral("چای سیاه ممتاز"), 4294967295u, 1, 2, 3,
         QStringLiteral("500 g")},
        {103, QStringLiteral("884422"), QStringLiteral("پنیر سفید"), 7, 0, 0, 0, QString()},
    };
}
