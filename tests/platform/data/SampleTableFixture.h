#pragma once

#include "platform/data/FieldFactory.h"
#include "platform/data/TABSTable.h"
#include "platform/data/TField.h"
#include "platform/data/TMemoryDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

// A table in the shape of the one the price display keeps: a field of each
// kind and display format it uses, with and without labels.
inline const QList<TFieldDef> &SampleFieldDefs()
{
    static const QList<TFieldDef> defs = {
        {QStringLiteral("cod_k"), TFieldType::ftInteger, 0, QStringLiteral("کد کالا"), {}},
        {QStringLiteral("nam_k"), TFieldType::ftWideString, 50, QStringLiteral("نام کالا"), {}},
        {QStringLiteral("ted_Mojode"), TFieldType::ftCurrency, 0, QStringLiteral("موجودی"), QStringLiteral("#.#")},
        {QStringLiteral("f_f1"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 1"), QStringLiteral("#,#")},
        {QStringLiteral("f_f2"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 2"), QStringLiteral("#,#")},
        {QStringLiteral("f_f3"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 3"), QStringLiteral("#,#")},
        {QStringLiteral("f_f4"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 4"), QStringLiteral("#,#")},
        {QStringLiteral("ted_in_karton"), TFieldType::ftCurrency, 0, QStringLiteral("تعداد در کارتن"), {}},
        {QStringLiteral("Serial_Cod"), TFieldType::ftWideString, 15, QStringLiteral("سریال"), {}},
        {QStringLiteral("Serial_Cod_b"), TFieldType::ftWideString, 22, QStringLiteral("بار کد"), {}},
        {QStringLiteral("sort_cod"), TFieldType::ftLargeint, 0, {}, {}},
        {QStringLiteral("size_k"), TFieldType::ftWideString, 15, QStringLiteral("سایز کالا"), {}},
        {QStringLiteral("kala_nam_full"), TFieldType::ftMemo, 0, QStringLiteral("شرح کامل نام"), {}},
        {QStringLiteral("L_F_arze"), TFieldType::ftCurrency, 0, QStringLiteral("قیمت ارزی"), QStringLiteral("#,#.##")},
        {QStringLiteral("t_pish_factor"), TFieldType::ftCurrency, 0, QStringLiteral("مقذار پیش فاکتور"), QStringLiteral("##.##")},
    };
    return defs;
}

// The table "K_Pri_m" of the database "MEMORY" with the sample definitions and
// their persistent fields.
inline void SetUpSampleTable(TABSTable &table)
{
    table.SetDatabaseName(QLatin1String(TMemoryDatabase::Name));
    table.SetTableName(QStringLiteral("K_Pri_m"));
    CreatePersistentFields(table, SampleFieldDefs());
}

// Each test starts, like a new run of the program, with an empty database,
// and makes table components as a window does.
class SampleTableFixture : public ::testing::Test
{
protected:
    void SetUp() override { TMemoryDatabase::Instance().ResetForTests(); }
    void TearDown() override { TMemoryDatabase::Instance().ResetForTests(); }

    static std::unique_ptr<TABSTable> MakeWindowTable()
    {
        auto table = std::make_unique<TABSTable>();
        table->setObjectName(QStringLiteral("ABSTable1"));
        SetUpSampleTable(*table);
        return table;
    }

    // The window's creation: create the table unless it exists, then open it.
    static std::unique_ptr<TABSTable> OpenWindowTable()
    {
        auto table = MakeWindowTable();
        if (!table->Exists())
            table->CreateTable();
        table->SetActive(true);
        return table;
    }

    using FieldValues = QList<std::pair<QString, QVariant>>;

    // One scan: close, empty, open, append, assign, post.
    static void Fill(TABSTable &table, const FieldValues &values)
    {
        table.SetActive(false);
        table.EmptyTable();
        table.SetActive(true);
        table.Append();
        for (const auto &[name, value] : values)
            table.FieldByName(name)->SetAsVariant(value);
        table.Post();
    }

    static void Fill(TABSTable &table, const QString &name, uint price1)
    {
        Fill(table, {{QStringLiteral("nam_k"), name}, {QStringLiteral("f_f1"), QVariant::fromValue(price1)}});
    }
};
