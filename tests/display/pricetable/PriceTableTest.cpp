#include "display/pricetable/PriceTable.h"

#include "platform/data/TABSTable.h"
#include "platform/data/TCurrencyField.h"
#include "platform/data/TField.h"
#include "platform/data/TMemoField.h"
#include "platform/data/TWideStringField.h"
#include "support/FieldComponentChecks.h"

#include <gtest/gtest.h>

namespace {

TEST(PriceTable, TheWindowsTableHasAFieldComponentForEachOfTheFiftyFiveDefinitions)
{
    TABSTable table;
    table.setObjectName(QStringLiteral("ABSTable1"));
    SetUpPriceTable(table);
    EXPECT_EQ(table.DatabaseName(), u"MEMORY");
    EXPECT_EQ(table.TableName(), u"K_Pri_m");
    const QList<TFieldDef> &defs = PriceTableFieldDefs();
    ASSERT_EQ(defs.size(), 55);
    EXPECT_EQ(table.FieldDefs().size(), 55);
    testsupport::ExpectFieldComponentsFollow(table, defs);
    EXPECT_EQ(table.FieldByName(QStringLiteral("nam_k"))->DisplayLabel(), u"نام کالا");
    EXPECT_EQ(table.FieldByName(QStringLiteral("nam_k"))->Size(), 50);
    EXPECT_EQ(table.FieldByName(QStringLiteral("sort_cod"))->DisplayLabel(), u"sort_cod");
    EXPECT_NE(dynamic_cast<TMemoField *>(table.FieldByName(QStringLiteral("kala_nam_full"))), nullptr);
    EXPECT_NE(dynamic_cast<TWideStringField *>(table.FieldByName(QStringLiteral("Serial_Cod_b"))), nullptr);
    const auto *price = dynamic_cast<TCurrencyField *>(table.FieldByName(QStringLiteral("f_f1")));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->DisplayFormat(), u"#,#");
    EXPECT_EQ(defs[49].Name, u"t_pish_factor");
    EXPECT_EQ(defs[49].DisplayFormat, u"##.##");
}

} // namespace
