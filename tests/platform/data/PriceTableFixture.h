#pragma once

#include "platform/data/PriceTable.h"
#include "platform/data/TABSTable.h"
#include "platform/data/TField.h"
#include "platform/data/TMemoryDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

// Each test starts, like a new run of the program, with an empty database,
// and makes price table components as the display window does.
class PriceTableFixture : public ::testing::Test
{
protected:
    void SetUp() override { TMemoryDatabase::Instance().ResetForTests(); }
    void TearDown() override { TMemoryDatabase::Instance().ResetForTests(); }

    static std::unique_ptr<TABSTable> MakeWindowTable()
    {
        auto table = std::make_unique<TABSTable>();
        table->setObjectName(QStringLiteral("ABSTable1"));
        SetUpPriceTable(*table);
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
