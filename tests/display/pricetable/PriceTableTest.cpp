/*
 * Checks the price table's field definitions and the table built from them against the 55-row text
 * table kColumns. The first test trims every cell of each row and joins the cells back with "|".
 * It builds the same kind of row from each TFieldDef through TypeName and OrDash, then compares
 * the two lists row by row. The second test runs SetUpPriceTable on a named TABSTable and checks
 * the database and table names, the field count and the field component classes, labels, sizes and
 * formats.
 */
#include "display/pricetable/PriceTable.h"

#include "platform/data/TABSTable.h"
#include "platform/data/TCurrencyField.h"
#include "platform/data/TField.h"
#include "platform/data/TMemoField.h"
#include "platform/data/TWideStringField.h"
#include "support/FieldComponentChecks.h"

#include <gtest/gtest.h>

namespace {

// The price table's columns as the report templates know them, one row a
// column in table order: name | type | size | display label | display format,
// "-" where there is none.
const char *const kColumns = R"(
cod_k           | ftInteger    | -   | کد کالا | -
nam_k           | ftWideString | 50  | نام کالا | -
Ful_name        | ftWideString | 110 | نام کامل | -
name_kamel      | ftWideString | 80  | نام کامل | -
ted_Mojode      | ftCurrency   | -   | موجودی | #.#
Last_fe_khared  | ftCurrency   | -   | آخرین قیمت خرید | #,#
fe_miangen      | ftCurrency   | -   | قیمت خرید | #,#
f_f1            | ftCurrency   | -   | فی فروش 1 | #,#
f_f2            | ftCurrency   | -   | فی فروش 2 | #,#
f_f3            | ftCurrency   | -   | فی فروش 3 | #,#
f_f4            | ftCurrency   | -   | فی فروش 4 | #,#
f_f5            | ftCurrency   | -   | فی فروش 5 | #,#
f_f6            | ftCurrency   | -   | فی فروش 6 | #,#
f_f7            | ftCurrency   | -   | فی فروش 7 | #,#
f_f8            | ftCurrency   | -   | فی فروش 8 | #,#
f_f9            | ftCurrency   | -   | فی فروش 9 | #,#
f_f10           | ftCurrency   | -   | فی فروش 10 | #,#
Vahed           | ftWideString | 15  | واحد | -
Vahed_2         | ftWideString | 15  | واحد 2 | -
ted_in_karton   | ftCurrency   | -   | تعداد در کارتن | -
ted_in_vh2      | ftCurrency   | -   | تعدار در واحد | -
Darsad_viz      | ftCurrency   | -   | درصد ویزیتور | -
Serial_Cod      | ftWideString | 15  | سریال | -
Serial_Cod_b    | ftWideString | 22  | بار کد | -
cod_kol         | ftInteger    | -   | کد کل | -
Cod_moen        | ftInteger    | -   | کد جز | -
ted_in_karton2  | ftCurrency   | -   | تعداد در کارتن 2 | -
name_st1        | ftWideString | 35  | نام سطح1 | -
name_st2        | ftWideString | 35  | نام سطح2 | -
name_st3        | ftWideString | 35  | نام سطح3 | -
sort_cod        | ftLargeint   | -   | - | -
dat_in_new      | ftWideString | 10  | ناریخ آخرین خرید | -
dat_in_old      | ftWideString | 10  | تاریخ قدیمیترین خرید | -
Name_Kala_Zelu  | ftWideString | 50  | - | -
ted_karton_m    | ftInteger    | -   | موجودی کارتن | -
ted_joz_m       | ftInteger    | -   | موجودی تکی | -
ted_kol_tak_m   | ftCurrency   | -   | تعداد کل تکی | -
size_k          | ftWideString | 15  | سایز کالا | -
Cs1_F           | ftWideString | 15  | شرح دلخواه 1 | -
Cs2_F           | ftWideString | 15  | شرح دلخواه 2 | -
Cs3_F           | ftWideString | 15  | شرح دلخواه 3 | -
Cs4_F           | ftWideString | 15  | شرح دلخواه 4 | -
Cs5_F           | ftWideString | 15  | شرح دلخواه 5 | -
Cs6_F           | ftWideString | 15  | شرح دلخواه 6 | -
kala_nam_full   | ftMemo       | -   | شرح کامل نام | -
n_sef1          | ftCurrency   | -   | نقطه سفارش1 | #.#
n_sef2          | ftCurrency   | -   | نقطه سفارش2 | #.#
L_F_arze        | ftCurrency   | -   | قیمت ارزی | #,#.##
L_F_narz        | ftCurrency   | -   | قیمت جز ارزی | #,#.##
t_pish_factor   | ftCurrency   | -   | مقذار پیش فاکتور | ##.##
Cod_Kala_128c   | ftWideString | 20  | - | -
sort_cod2       | ftLargeint   | -   | - | -
L_mk_arze       | ftCurrency   | -   | مبلغ کل ارزی | #,#.##
Last_fe_forosh  | ftCurrency   | -   | آخرین فی فروش | #,#
darsad_viz2     | ftCurrency   | -   | درصد اختصاصی | #.#
)";

// Spells a field type the way kColumns writes it, so a definition row and a text row can be
// compared as strings.
QString TypeName(TFieldType type)
{
    switch (type) {
    case TFieldType::ftInteger: return QStringLiteral("ftInteger");
    case TFieldType::ftWideString: return QStringLiteral("ftWideString");
    case TFieldType::ftCurrency: return QStringLiteral("ftCurrency");
    case TFieldType::ftLargeint: return QStringLiteral("ftLargeint");
    case TFieldType::ftMemo: return QStringLiteral("ftMemo");
    }
    // Any type outside the five listed becomes "?", which no row of kColumns contains, so such a
    // definition fails its row.
    return QStringLiteral("?");
}

// An empty label or format becomes "-", the placeholder kColumns uses in those two cells.
QString OrDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// A wrong name, order, type, size, label or format of any definition fails,
// with the row that differs.
TEST(PriceTable, DefinitionsAreTheColumnsOfThePriceTable)
{
    QStringList expected;
    // SkipEmptyParts drops the empty pieces from the raw string's first and last newline. For
    // example, the row "cod_k | ftInteger | - | ..." becomes "cod_k|ftInteger|-|...|-" after
    // trimming.
    for (const QString &line : QString::fromUtf8(kColumns).split(u'\n', Qt::SkipEmptyParts)) {
        QStringList cells = line.split(u'|');
        for (QString &cell : cells)
            cell = cell.trimmed();
        expected << cells.join(u'|');
    }
    // Guards the text table itself, so a lost or extra row is reported here and not as a shifted
    // comparison.
    ASSERT_EQ(expected.size(), 55);
    QStringList actual;
    for (const TFieldDef &def : PriceTableFieldDefs()) {
        // A size of 0 is written as "-", matching the integer, currency, memo and large-integer
        // rows, which give no size.
        actual << QStringList{def.Name, TypeName(def.DataType), def.Size ? QString::number(def.Size) : QStringLiteral("-"),
                              OrDash(def.DisplayLabel), OrDash(def.DisplayFormat)}
                      .join(u'|');
    }
    // The counts must match before the loop, which indexes actual with the same i as expected.
    ASSERT_EQ(actual.size(), expected.size());
    // Each failure is tagged with i + 1, so the message names the 1-based row of kColumns.
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "column " << i + 1;
}

TEST(PriceTable, TheWindowsTableHasAFieldComponentForEachOfTheFiftyFiveDefinitions)
{
    TABSTable table;
    table.setObjectName(QStringLiteral("ABSTable1"));
    // SetUpPriceTable fills the table's definitions and field components; the name ABSTable1 is
    // set before this call.
    SetUpPriceTable(table);
    EXPECT_EQ(table.DatabaseName(), u"MEMORY");
    EXPECT_EQ(table.TableName(), u"K_Pri_m");
    const QList<TFieldDef> &defs = PriceTableFieldDefs();
    ASSERT_EQ(defs.size(), 55);
    EXPECT_EQ(table.FieldDefs().size(), 55);
    // The shared helper is given both the table and the definition list, in definition order.
    testsupport::ExpectFieldComponentsFollow(table, defs);
    EXPECT_EQ(table.FieldByName(QStringLiteral("nam_k"))->DisplayLabel(), u"نام کالا");
    EXPECT_EQ(table.FieldByName(QStringLiteral("nam_k"))->Size(), 50);
    // sort_cod has "-" as its label in kColumns, and the test expects the field's label to fall
    // back to the field name.
    EXPECT_EQ(table.FieldByName(QStringLiteral("sort_cod"))->DisplayLabel(), u"sort_cod");
    // The casts check the concrete field class created for each type: a memo definition gives a
    // TMemoField, and a wide string gives a TWideStringField.
    EXPECT_NE(dynamic_cast<TMemoField *>(table.FieldByName(QStringLiteral("kala_nam_full"))), nullptr);
    EXPECT_NE(dynamic_cast<TWideStringField *>(table.FieldByName(QStringLiteral("Serial_Cod_b"))), nullptr);
    const auto *price = dynamic_cast<TCurrencyField *>(table.FieldByName(QStringLiteral("f_f1")));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->DisplayFormat(), u"#,#");
    // Index 49 is row 50 of kColumns. It is the only currency column whose format is "##.##".
    EXPECT_EQ(defs[49].Name, u"t_pish_factor");
    EXPECT_EQ(defs[49].DisplayFormat, u"##.##");
}

} // namespace
