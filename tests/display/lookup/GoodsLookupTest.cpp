#include "display/lookup/GoodsLookup.h"

#include "display/goods/GoodsFileReader.h"
#include "display/goods/GoodsFileWriter.h"
#include "support/CollidingBarcodes.h"
#include "program/DataPath.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A goods table loaded from files that the writer made of readable rows.
class LoadedGoods {
public:
    LoadedGoods(const QList<GoodsRow> &goods, const QList<PriceRow> &prices)
    {
        EXPECT_TRUE(m_dir.isValid());
        QString error;
        EXPECT_TRUE(GoodsFileWriter::WriteRows(m_dir.path(), goods, prices, &error)) << error.toStdString();
        gs_data_path = m_dir.path() + "/";
        GoodsFileReader::Load(table);
        gs_data_path.clear();
        count = table.Count();
    }

    // Looks up through the index, checks that the linear passes agree, and
    // returns the result with the found index.
    std::pair<qint32, qint32> Find(const QString &text) const
    {
        qint32 found = -1;
        const qint32 code = GoodsLookup::Find(text, table, found);
        qint32 linearFound = -1;
        EXPECT_EQ(GoodsLookup::Find(text, table, linearFound, GoodsSearch::Linear), code) << text.toStdString();
        EXPECT_EQ(linearFound, found) << text.toStdString();
        return {code, found};
    }

    QTemporaryDir m_dir;
    GoodsTable table;
    qint32 count = 0;
};

PriceRow Serial(qint32 code, const QString &serial)
{
    return {code, serial, "", 1, 2, 3, 4, ""};
}

const QList<GoodsRow> kGoods = {
    {10, {"123456789012", "ABC"}},  // 0
    {0, {"ZERO"}},                  // 1: an empty record
    {42, {"4242"}},                 // 2
    {11, {"ABC"}},                  // 3
    {12, {"12345678901234567890"}}, // 4
    {43, {"M43"}},                  // 5
    {14, {"$2B"}},                  // 6: "$2B" reads as 43, goods 5's code
    {15, {"M15"}},                  // 7
    {-5, {"M5"}},                   // 8
    {123456789, {"M9"}},            // 9
    {16, {"1234567890123456789?", "123456789012345678?"}}, // 10
};

const QList<PriceRow> kPrices = {
    Serial(10, "S10"), Serial(0, "ZERO"), Serial(42, "SER42"), Serial(15, "234567890123"),
};

TEST(GoodsLookup, FindsByBarcodeThenCodeThenSerial)
{
    const LoadedGoods goods(kGoods, kPrices);
    ASSERT_EQ(goods.count, 11);
    const struct {
        const char *text;
        qint32 code;
        qint32 index;
    } cases[] = {
        {"123456789012", 10, 0},          // right-aligned in its slot
        {" 123456789012", 10, 0},         // a leading space gives the same key
        {"123456789012 ", 0, 0},          // a trailing space does not
        {"ABC", 10, 0},                   // the first goods in file order
        {"4242", 42, 2},                  // slot 0
        {"12345678901234567890", 12, 4},  // 20 bytes: the key itself
        {"123456789012345678901", 0, 0},  // 21 units: nothing
        {"$2B", 14, 6},                   // the barcode pass wins over goods 5's code
        {"42", 42, 2},                    {"$2A", 42, 2}, {"0x2A", 42, 2}, {"+42", 42, 2}, {"00042", 42, 2},
        {"-5", -5, 8},
        {"00000042", 42, 2},              // 8 bytes still read as a code
        {"000000042", 0, 0},              // 9 bytes do not
        {"42 ", 0, 0},                    {"4 2", 0, 0},
        {"123456789", 0, 0},              // 9 bytes never match a code
        {"S10", 10, 0},                   {"SER42", 42, 2},
        {"1234567890123", 15, 7},         // 13 bytes: the last twelve match the serial
        {"9234567890123", 15, 7},
        {"99234567890123", 0, 0},         // 14 bytes never match a serial
        {"ZERO", 0, 0},                   // goods with code 0 are never found
        {"", 10, 0},                      // 20 spaces: goods 0's free slot
        {"nothing", 0, 0},
    };
    for (const auto &c : cases) {
        const auto [code, index] = goods.Find(QString::fromLatin1(c.text));
        EXPECT_EQ(code, c.code) << '"' << c.text << '"';
        EXPECT_EQ(index, c.index) << '"' << c.text << '"';
    }
}

// The length limit counts UTF-16 units; the key holds one byte for each
// character, "?" for one that the code page lacks.
TEST(GoodsLookup, LimitCountsUnitsKeyCountsCharacters)
{
    const LoadedGoods goods(kGoods, kPrices);
    EXPECT_EQ(goods.Find("1234567890123456789?"), std::make_pair(16, 10));
    EXPECT_EQ(goods.Find(QString::fromUtf16(u"123456789012345678\U0001F600")), std::make_pair(16, 10));
    EXPECT_EQ(goods.Find(QString::fromUtf16(u"1234567890123456789\U0001F600")), std::make_pair(0, 0));
}

TEST(GoodsLookup, EmptyTextFallsBackToABlankSerial)
{
    QStringList full;
    for (int slot = 0; slot < 20; ++slot)
        full << QStringLiteral("F%1").arg(slot);
    const LoadedGoods goods({{1, full}, {2, full}, {3, full}}, {Serial(1, "1"), Serial(2, ""), Serial(3, "")});
    EXPECT_EQ(goods.Find(""), std::make_pair(2, 1));
    EXPECT_EQ(goods.Find("F19"), std::make_pair(1, 0));
}

TEST(GoodsLookup, NoTableOrNoGoodsFindNothing)
{
    qint32 found = 7;
    EXPECT_EQ(GoodsLookup::Find("42", GoodsTable(), found), 0);
    EXPECT_EQ(found, 0);

    const LoadedGoods empty({}, {});
    ASSERT_NE(empty.table.Entries(), nullptr);
    EXPECT_EQ(empty.Find(""), std::make_pair(0, 0));
    EXPECT_EQ(empty.Find("0"), std::make_pair(0, 0));
}

TEST(GoodsLookup, MissAfterHitResetsTheFoundIndex)
{
    const LoadedGoods goods(kGoods, kPrices);
    qint32 found = 0;
    EXPECT_EQ(GoodsLookup::Find("M15", goods.table, found), 15);
    EXPECT_EQ(found, 7);
    EXPECT_EQ(GoodsLookup::Find("none", goods.table, found), 0);
    EXPECT_EQ(found, 0);
}

// The index must give exactly what the passes in file order give.
TEST(GoodsLookup, IndexAgreesWithTheLinearPasses)
{
    QRandomGenerator random(42);
    const auto shortText = [&random] { return QString::number(random.bounded(40)); };
    for (int round = 0; round < 20; ++round) {
        QList<GoodsRow> goodsRows;
        QList<PriceRow> priceRows;
        QStringList texts = {"", " ", "13", "$D", "0xd", "-3"};
        for (int i = random.bounded(50); i > 0; --i) {
            GoodsRow row{qint32(random.bounded(-3, 15)), {}};
            for (int s = random.bounded(21); s > 0; --s)
                row.barcodes << shortText();
            goodsRows << row;
            if (random.bounded(3) != 0)
                priceRows << Serial(qint32(random.bounded(-3, 15)), random.bounded(4) == 0 ? QString() : shortText());
            texts << shortText() << QStringLiteral(" %1").arg(shortText()) << QStringLiteral("1234567890%1").arg(shortText());
        }
        const LoadedGoods goods(goodsRows, priceRows);
        for (const QString &text : texts)
            goods.Find(text);
    }
}

// Barcodes that share one home under the unseeded hash the index once used
// (and so made it probe through all of them): each still finds its goods,
// the first in file order when two goods carry it, as the passes do.
TEST(GoodsLookup, CollidingBarcodesFindTheirGoods)
{
    constexpr int kPerGoods = 6;
    const QStringList barcodes = testsupport::CollidingBarcodes(601, 12);
    QList<GoodsRow> rows;
    for (int g = 0; g < 100; ++g)
        rows << GoodsRow{g + 1, barcodes.mid(g * kPerGoods, kPerGoods)};
    rows << GoodsRow{500, barcodes.mid(0, 3)};
    const LoadedGoods goods(rows, {});
    for (int k = 0; k < 600; k += 7)
        EXPECT_EQ(goods.Find(barcodes[k]), std::make_pair(k / kPerGoods + 1, k / kPerGoods)) << k;
    EXPECT_EQ(goods.Find(barcodes[600]), std::make_pair(0, 0));
}

} // namespace
