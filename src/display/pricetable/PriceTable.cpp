/*
 * Describes the single-record price table that the price report reads and builds it on a table
 * component. PriceTableFieldDefs holds the column list, built once. SetUpPriceTable names the
 * in-memory database and the table, then makes field components from that same list.
 * WritePriceRecord fills only nam_k, f_f1 to f_f4, Serial_Cod, size_k and Serial_Cod_b of these
 * columns.
 */
#include "display/pricetable/PriceTable.h"

#include "platform/data/FieldFactory.h"
#include "platform/data/TABSTable.h"
#include "platform/data/TMemoryDatabase.h"

// Each entry gives, in order, a column name, its field type, a width (0 except on the wide-string
// entries), a caption and a display format. sort_cod, sort_cod2, Name_Kala_Zelu and Cod_Kala_128c
// have no caption, and Ful_name and name_kamel share the same caption.
const QList<TFieldDef> &PriceTableFieldDefs()
{
    // A function-local static, so the list is built on the first call under the language's
    // thread-safe initialisation and lives until the program ends. The text widths exceed the
    // record bytes written into them: nam_k is 50 against the 30-byte name, Serial_Cod is 15
    // against the 12-byte serial, size_k is 15 against the 8-byte size and Serial_Cod_b is 22
    // against the 20-byte barcode slot. The four sale prices go into currency columns.
    static const QList<TFieldDef> defs = {
        {QStringLiteral("cod_k"), TFieldType::ftInteger, 0, QStringLiteral("کد کالا"), {}},
        {QStringLiteral("nam_k"), TFieldType::ftWideString, 50, QStringLiteral("نام کالا"), {}},
        {QStringLiteral("Ful_name"), TFieldType::ftWideString, 110, QStringLiteral("نام کامل"), {}},
        {QStringLiteral("name_kamel"), TFieldType::ftWideString, 80, QStringLiteral("نام کامل"), {}},
        {QStringLiteral("ted_Mojode"), TFieldType::ftCurrency, 0, QStringLiteral("موجودی"), QStringLiteral("#.#")},
        {QStringLiteral("Last_fe_khared"), TFieldType::ftCurrency, 0, QStringLiteral("آخرین قیمت خرید"), QStringLiteral("#,#")},
        {QStringLiteral("fe_miangen"), TFieldType::ftCurrency, 0, QStringLiteral("قیمت خرید"), QStringLiteral("#,#")},
        {QStringLiteral("f_f1"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 1"), QStringLiteral("#,#")},
        {QStringLiteral("f_f2"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 2"), QStringLiteral("#,#")},
        {QStringLiteral("f_f3"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 3"), QStringLiteral("#,#")},
        {QStringLiteral("f_f4"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 4"), QStringLiteral("#,#")},
        {QStringLiteral("f_f5"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 5"), QStringLiteral("#,#")},
        {QStringLiteral("f_f6"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 6"), QStringLiteral("#,#")},
        {QStringLiteral("f_f7"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 7"), QStringLiteral("#,#")},
        {QStringLiteral("f_f8"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 8"), QStringLiteral("#,#")},
        {QStringLiteral("f_f9"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 9"), QStringLiteral("#,#")},
        {QStringLiteral("f_f10"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 10"), QStringLiteral("#,#")},
        {QStringLiteral("Vahed"), TFieldType::ftWideString, 15, QStringLiteral("واحد"), {}},
        {QStringLiteral("Vahed_2"), TFieldType::ftWideString, 15, QStringLiteral("واحد 2"), {}},
        {QStringLiteral("ted_in_karton"), TFieldType::ftCurrency, 0, QStringLiteral("تعداد در کارتن"), {}},
        {QStringLiteral("ted_in_vh2"), TFieldType::ftCurrency, 0, QStringLiteral("تعدار در واحد"), {}},
        {QStringLiteral("Darsad_viz"), TFieldType::ftCurrency, 0, QStringLiteral("درصد ویزیتور"), {}},
        {QStringLiteral("Serial_Cod"), TFieldType::ftWideString, 15, QStringLiteral("سریال"), {}},
        {QStringLiteral("Serial_Cod_b"), TFieldType::ftWideString, 22, QStringLiteral("بار کد"), {}},
        {QStringLiteral("cod_kol"), TFieldType::ftInteger, 0, QStringLiteral("کد کل"), {}},
        {QStringLiteral("Cod_moen"), TFieldType::ftInteger, 0, QStringLiteral("کد جز"), {}},
        {QStringLiteral("ted_in_karton2"), TFieldType::ftCurrency, 0, QStringLiteral("تعداد در کارتن 2"), {}},
        {QStringLiteral("name_st1"), TFieldType::ftWideString, 35, QStringLiteral("نام سطح1"), {}},
        {QStringLiteral("name_st2"), TFieldType::ftWideString, 35, QStringLiteral("نام سطح2"), {}},
        {QStringLiteral("name_st3"), TFieldType::ftWideString, 35, QStringLiteral("نام سطح3"), {}},
        {QStringLiteral("sort_cod"), TFieldType::ftLargeint, 0, {}, {}},
        {QStringLiteral("dat_in_new"), TFieldType::ftWideString, 10, QStringLiteral("ناریخ آخرین خرید"), {}},
        {QStringLiteral("dat_in_old"), TFieldType::ftWideString, 10, QStringLiteral("تاریخ قدیمیترین خرید"), {}},
        {QStringLiteral("Name_Kala_Zelu"), TFieldType::ftWideString, 50, {}, {}},
        {QStringLiteral("ted_karton_m"), TFieldType::ftInteger, 0, QStringLiteral("موجودی کارتن"), {}},
        {QStringLiteral("ted_joz_m"), TFieldType::ftInteger, 0, QStringLiteral("موجودی تکی"), {}},
        {QStringLiteral("ted_kol_tak_m"), TFieldType::ftCurrency, 0, QStringLiteral("تعداد کل تکی"), {}},
        {QStringLiteral("size_k"), TFieldType::ftWideString, 15, QStringLiteral("سایز کالا"), {}},
        {QStringLiteral("Cs1_F"), TFieldType::ftWideString, 15, QStringLiteral("شرح دلخواه 1"), {}},
        {QStringLiteral("Cs2_F"), TFieldType::ftWideString, 15, QStringLiteral("شرح دلخواه 2"), {}},
        {QStringLiteral("Cs3_F"), TFieldType::ftWideString, 15, QStringLiteral("شرح دلخواه 3"), {}},
        {QStringLiteral("Cs4_F"), TFieldType::ftWideString, 15, QStringLiteral("شرح دلخواه 4"), {}},
        {QStringLiteral("Cs5_F"), TFieldType::ftWideString, 15, QStringLiteral("شرح دلخواه 5"), {}},
        {QStringLiteral("Cs6_F"), TFieldType::ftWideString, 15, QStringLiteral("شرح دلخواه 6"), {}},
        {QStringLiteral("kala_nam_full"), TFieldType::ftMemo, 0, QStringLiteral("شرح کامل نام"), {}},
        {QStringLiteral("n_sef1"), TFieldType::ftCurrency, 0, QStringLiteral("نقطه سفارش1"), QStringLiteral("#.#")},
        {QStringLiteral("n_sef2"), TFieldType::ftCurrency, 0, QStringLiteral("نقطه سفارش2"), QStringLiteral("#.#")},
        {QStringLiteral("L_F_arze"), TFieldType::ftCurrency, 0, QStringLiteral("قیمت ارزی"), QStringLiteral("#,#.##")},
        {QStringLiteral("L_F_narz"), TFieldType::ftCurrency, 0, QStringLiteral("قیمت جز ارزی"), QStringLiteral("#,#.##")},
        {QStringLiteral("t_pish_factor"), TFieldType::ftCurrency, 0, QStringLiteral("مقذار پیش فاکتور"), QStringLiteral("##.##")},
        {QStringLiteral("Cod_Kala_128c"), TFieldType::ftWideString, 20, {}, {}},
        {QStringLiteral("sort_cod2"), TFieldType::ftLargeint, 0, {}, {}},
        {QStringLiteral("L_mk_arze"), TFieldType::ftCurrency, 0, QStringLiteral("مبلغ کل ارزی"), QStringLiteral("#,#.##")},
        {QStringLiteral("Last_fe_forosh"), TFieldType::ftCurrency, 0, QStringLiteral("آخرین فی فروش"), QStringLiteral("#,#")},
        {QStringLiteral("darsad_viz2"), TFieldType::ftCurrency, 0, QStringLiteral("درصد اختصاصی"), QStringLiteral("#.#")},
    };
    // Returns the static itself by const reference, so every caller shares one list.
    return defs;
}

// Called from the display form's CreateReport right after ABSTable1 is created, before the dataset
// and the report are linked to the table.
void SetUpPriceTable(TABSTable &table)
{
    // TMemoryDatabase::Name is a narrow character string, so it is wrapped as Latin-1 to form the
    // QString that the setter takes.
    table.SetDatabaseName(QLatin1String(TMemoryDatabase::Name));
    // This is the table's own name in the in-memory database. The report reaches it only through
    // frxDBDataset1, under the user name "K".
    table.SetTableName(QStringLiteral("K_Pri_m"));
    // Every table set up here gets the same definitions from the one shared list.
    CreatePersistentFields(table, PriceTableFieldDefs());
}
