/*
 * Checks that GoodsFileWriter turns readable rows into fixed-size goods and price records, refuses
 * values too long for their fields, and keeps the old goods file when a row does not fit.
 */
#include "display/goods/GoodsFileWriter.h"

#include "conversion/LegacyConv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(GoodsFileWriter, RowsBecomeRightAlignedFields)
{
    QString error;
    const auto goods = GoodsFileWriter::GoodsRecord({7, {"123", "98765432109876543210"}}, &error);
    ASSERT_TRUE(goods) << error.toStdString();
    EXPECT_EQ(qint32(goods->code), 7);
    // Barcodes are right-aligned in 20-byte slots padded with spaces. A 20-character barcode fills
    // its slot, and unused slots up to barcode[19] are all spaces.
    EXPECT_EQ(QByteArray(goods->barcode[0], 20), QByteArray(17, ' ') + "123");
    EXPECT_EQ(QByteArray(goods->barcode[1], 20), QByteArray("98765432109876543210"));
    EXPECT_EQ(QByteArray(goods->barcode[19], 20), QByteArray(20, ' '));

    const QString name = QString::fromUtf16(u"\u0634\u06CC\u0631 2 \u0644\u06CC\u062A\u0631\u06CC");
    const auto price = GoodsFileWriter::PriceRecord({7, "5012", name, 1500, 1400, 1300, 1200, "1L"}, &error);
    ASSERT_TRUE(price) << error.toStdString();
    EXPECT_EQ(QByteArray(price->serial, 12), QByteArray(8, ' ') + "5012");
    EXPECT_EQ(quint32(price->price1), 1500u);
    EXPECT_EQ(quint32(price->price4), 1200u);
    const TLegacyConv conv;
    // Text fields are stored in the legacy encoding and must read back through TLegacyConv: the
    // name over 30 bytes, the size over 8.
    EXPECT_EQ(conv.ConvertLegacyText(price->name, 30), name);
    EXPECT_EQ(conv.ConvertLegacyText(price->size, 8), "1L");
    EXPECT_EQ(price->flags374, 0x11);
}

TEST(GoodsFileWriter, RefusesWhatDoesNotFit)
{
    QString error;
    // The limits are 20 characters per barcode, 20 barcodes and 12 characters per serial; one more
    // refuses the row.
    EXPECT_FALSE(GoodsFileWriter::GoodsRecord({1, {"123456789012345678901"}}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(GoodsFileWriter::GoodsRecord({1, QStringList(21, "1")}, &error));
    EXPECT_FALSE(GoodsFileWriter::PriceRecord({1, "1234567890123", "", 0, 0, 0, 0, ""}, &error));
}

TEST(GoodsFileWriter, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    ASSERT_TRUE(GoodsFileWriter::WriteRows(dir.path(), {{1, {"11"}}}, {{1, "", "", 0, 0, 0, 0, ""}}, &error));
    // One goods row gives 804 bytes and one price row gives 389, one record each.
    EXPECT_EQ(QFileInfo(dir.filePath("n_srn.dat")).size(), 804);
    EXPECT_EQ(QFileInfo(dir.filePath("knl.dat")).size(), 389);

    // The second row cannot be written, so the goods file keeps its earlier single record.
    EXPECT_FALSE(GoodsFileWriter::WriteRows(dir.path(), {{1, {"11"}}, {2, {"too long for a barcode slot"}}}, {}, &error));
    EXPECT_EQ(QFileInfo(dir.filePath("n_srn.dat")).size(), 804);
    EXPECT_FALSE(GoodsFileWriter::WriteRows(dir.filePath("missing"), {{1, {"11"}}}, {}, &error));
    EXPECT_TRUE(error.contains("missing"));
}

} // namespace
