/*
 * Checks the demo catalogue that seeds the price display. It first checks the GS1 check-digit
 * helper against known numbers. It then checks that the built catalogue pairs each goods row with
 * a price row of the same code and gives valid, distinct barcodes. Last, it checks that every name
 * and size comes back unchanged through the legacy text encoding.
 */
#include "conversion/LegacyConv.h"
#include "conversion/LegacyTextEncoder.h"
#include "display/goods/GoodsFileWriter.h"
#include "tools/DemoCatalogue.h"
#include "tools/Gs1CheckDigit.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(Gs1CheckDigit, CompletesKnownNumbers)
{
    // Each expected digit follows the GS1 rule. For 9638507, weights 3 and 1 alternate from the
    // right: 21+0+15+8+9+6+27 = 86, and 10 minus 6 is 4. The last case sums to 20, so its digit is
    // 0, not 10.
    EXPECT_EQ(WithGs1CheckDigit(QStringLiteral("400638133393")), QStringLiteral("4006381333931"));
    EXPECT_EQ(WithGs1CheckDigit(QStringLiteral("978030640615")), QStringLiteral("9780306406157"));
    EXPECT_EQ(WithGs1CheckDigit(QStringLiteral("9638507")), QStringLiteral("96385074"));
    EXPECT_EQ(WithGs1CheckDigit(QStringLiteral("626010000010")), QStringLiteral("6260100000100"));
}

class DemoCatalogueTest : public ::testing::Test
{
protected:
    const DemoCatalogue catalogue = DemoCatalogue::Build();
};

TEST_F(DemoCatalogueTest, EveryGoodsHasAPriceRecordAndUniqueBarcodes)
{
    ASSERT_GE(catalogue.goods.size(), 24);
    ASSERT_EQ(catalogue.goods.size(), catalogue.prices.size());
    QSet<QString> barcodes;
    for (qsizetype i = 0; i < catalogue.goods.size(); ++i) {
        EXPECT_EQ(catalogue.goods[i].code, catalogue.prices[i].code);
        EXPECT_GT(catalogue.prices[i].price1, 0u);
        for (const QString &barcode : catalogue.goods[i].barcodes) {
            EXPECT_TRUE(barcode.size() == 13 || barcode.size() == 8) << barcode.toStdString();
            // Dropping the last digit and computing it again must give back the whole code, and
            // the set makes codes unique across the whole catalogue.
            EXPECT_EQ(WithGs1CheckDigit(barcode.chopped(1)), barcode);
            EXPECT_FALSE(barcodes.contains(barcode)) << barcode.toStdString();
            barcodes.insert(barcode);
        }
    }
}

// The display must show every name and size exactly as written here.
TEST_F(DemoCatalogueTest, NamesAndSizesComeBackThroughTheLegacyConversion)
{
    const TLegacyConv conv;
    const LegacyTextEncoder encoder;
    QString error;
    for (const PriceRow &row : catalogue.prices) {
        EXPECT_TRUE(GoodsFileWriter::PriceRecord(row, &error).has_value()) << error.toStdString();
        for (const QString &text : {row.name, row.size}) {
            const QByteArray stored = encoder.Encode(text);
            EXPECT_EQ(conv.ConvertLegacyText(stored.constData(), static_cast<int>(stored.size())), text);
        }
    }
}

} // namespace
