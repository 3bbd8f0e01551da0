/*
 * Tests WritePriceRecord, which writes one fixed-layout price record and a goods barcode into the
 * single record of the price table, and NotFoundPriceRec, the record used on a miss. Records are
 * built from rows through GoodsFileWriter, so the test data takes the same conversion as the shop
 * files; a row that fails to build fails the test and yields a default record. Each test starts
 * from a reset memory database, with a created, active price table named ABSTable1.
 */
#include "display/window/PriceRecord.h"

#include "conversion/LegacyConv.h"
#include "display/goods/GoodsFileWriter.h"
#include "display/pricetable/PriceTable.h"
#include "platform/data/TABSTable.h"
#include "platform/data/TField.h"
#include "platform/data/TMemoryDatabase.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The eight fields a written record fills; every other field of the table must stay null.
const QStringList FilledFields = {
    QStringLiteral("nam_k"), QStringLiteral("f_f1"), QStringLiteral("f_f2"), QStringLiteral("f_f3"),
    QStringLiteral("f_f4"), QStringLiteral("Serial_Cod"), QStringLiteral("size_k"), QStringLiteral("Serial_Cod_b"),
};

class PriceRecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TMemoryDatabase::Instance().ResetForTests();
        // The name matters: another table set up under the same name reaches the same stored data.
        table.setObjectName(QStringLiteral("ABSTable1"));
        SetUpPriceTable(table);
        table.CreateTable();
        table.SetActive(true);
    }

    static TPriceRec Price(const PriceRow &row)
    {
        QString error;
        const std::optional<TPriceRec> rec = GoodsFileWriter::PriceRecord(row, &error);
        // EXPECT rather than ASSERT, since the helper returns a value; value_or then gives a
        // default record so the test goes on.
        EXPECT_TRUE(rec) << error.toStdString();
        return rec.value_or(TPriceRec());
    }

    static TGoodsRec Goods(const GoodsRow &row)
    {
        QString error;
        const std::optional<TGoodsRec> rec = GoodsFileWriter::GoodsRecord(row, &error);
        EXPECT_TRUE(rec) << error.toStdString();
        return rec.value_or(TGoodsRec());
    }

    QVariant Value(const char *field) const { return table.FieldByName(QLatin1String(field))->AsVariant(); }

    void ExpectOnlyFilledFieldsSet() const
    {
        for (const TField *field : table.Fields()) {
            if (!FilledFields.contains(field->FieldName())) {
                EXPECT_TRUE(field->IsNull()) << field->FieldName().toStdString();
            }
        }
    }

    TLegacyConv conv;
    TABSTable table;
};

TEST_F(PriceRecordTest, FoundGoodsFillsTheEightFieldsAndNothingElse)
{
    // The second price, 4294967295, checks that the largest 32-bit unsigned value arrives as a
    // positive double.
    const TPriceRec price = Price({101, QStringLiteral("S-1001"), QStringLiteral("شیر پاستوریزه کم چرب"), 12500,
                                   4294967295u, 11800, 11500, QStringLiteral("1 L")});
    const TGoodsRec goods = Goods({101, {QStringLiteral("6260100300014"), QStringLiteral("ABC-77")}});

    WritePriceRecord(table, conv, price, goods.barcode[0]);

    EXPECT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(Value("nam_k").toString(), QStringLiteral("شیر پاستوریزه کم چرب"));
    EXPECT_EQ(Value("f_f1").toDouble(), 12500.0);
    EXPECT_EQ(Value("f_f2").toDouble(), 4294967295.0);
    EXPECT_EQ(Value("f_f3").toDouble(), 11800.0);
    EXPECT_EQ(Value("f_f4").toDouble(), 11500.0);
    EXPECT_EQ(Value("Serial_Cod").toString(), QStringLiteral("S-1001"));
    EXPECT_EQ(Value("size_k").toString(), QStringLiteral("1 L"));
    EXPECT_EQ(Value("Serial_Cod_b").toString(), QStringLiteral("6260100300014"));
    ExpectOnlyFilledFieldsSet();
}

TEST_F(PriceRecordTest, NotFoundRecordShowsNotFoundWithZeroPricesAndEmptyTexts)
{
    const TPriceRec rec = NotFoundPriceRec();
    const auto *bytes = reinterpret_cast<const unsigned char *>(&rec);
    for (size_t i = 0; i < sizeof rec; ++i) {
        // Every byte outside the name field must be zero, which covers all the prices and the
        // other texts.
        if (i < offsetof(TPriceRec, name) || i >= offsetof(TPriceRec, name) + sizeof rec.name) {
            ASSERT_EQ(bytes[i], 0) << "byte " << i;
        }
    }
    // The name is right-aligned in its 30 bytes, 21 spaces and then Not Found, and it reads back
    // from the table without the spaces.
    EXPECT_EQ(std::memcmp(rec.name, "                     Not Found", 30), 0);

    const TGoodsRec first = Goods({0, {QStringLiteral("5550001")}});
    WritePriceRecord(table, conv, rec, first.barcode[0]);

    EXPECT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(Value("nam_k").toString(), QStringLiteral("Not Found"));
    for (const char *price : {"f_f1", "f_f2", "f_f3", "f_f4"})
        EXPECT_EQ(Value(price).toDouble(), 0.0) << price;
    EXPECT_EQ(Value("Serial_Cod").toString(), QString());
    EXPECT_EQ(Value("size_k").toString(), QString());
    EXPECT_EQ(Value("Serial_Cod_b").toString(), QStringLiteral("5550001"));
    ExpectOnlyFilledFieldsSet();
}

TEST_F(PriceRecordTest, WithoutAGoodsRecordTheBarcodeIsEmpty)
{
    // With no goods record the barcode is written as an empty string, not left null.
    WritePriceRecord(table, conv, NotFoundPriceRec(), nullptr);
    EXPECT_EQ(Value("Serial_Cod_b").toString(), QString());
    EXPECT_FALSE(Value("Serial_Cod_b").isNull());
}

TEST_F(PriceRecordTest, EachScanReplacesTheOneRecordAndAnotherComponentSeesIt)
{
    const TGoodsRec goods = Goods({5, {QStringLiteral("42")}});
    // Two writes in a row still leave one record, and a second table opened under the same name
    // sees the later one.
    WritePriceRecord(table, conv, Price({5, {}, QStringLiteral("اول"), 1, 0, 0, 0, {}}), goods.barcode[0]);
    WritePriceRecord(table, conv, Price({5, {}, QStringLiteral("دوم"), 2, 0, 0, 0, {}}), goods.barcode[0]);

    TABSTable other;
    other.setObjectName(QStringLiteral("ABSTable1"));
    SetUpPriceTable(other);
    other.SetActive(true);
    EXPECT_EQ(other.RecordCount(), 1);
    EXPECT_EQ(other.FieldByName(QStringLiteral("nam_k"))->AsString(), QStringLiteral("دوم"));
    EXPECT_EQ(other.FieldByName(QStringLiteral("f_f1"))->AsVariant().toDouble(), 2.0);
}

TEST_F(PriceRecordTest, TextsLongerThanTheirFieldAreKeptWhole)
{
    // 0xEE turns into two letters, so a full 30-byte name grows to 60.
    TPriceRec rec = NotFoundPriceRec();
    std::memset(rec.name, 0xEE, sizeof rec.name);
    WritePriceRecord(table, conv, rec, nullptr);
    // The conversion may lengthen the name past its field's size, and the whole converted text is
    // stored.
    EXPECT_EQ(Value("nam_k").toString().size(), 60);
}

} // namespace
