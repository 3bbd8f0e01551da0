/*
 * Tests TfrxDBDataset over a table: its settings, walking records with First, Next and Eof,
 * reading values and display texts by field name, and how it acts once the table is closed or
 * destroyed. The fixture opens the window table and attaches it before each test. A separate test
 * builds fields by hand and checks the field list and labels without opening the table.
 */
#include "SampleTableFixture.h"

#include "platform/data/FieldFactory.h"
#include "platform/data/TfrxDBDataset.h"
#include "platform/text/FormatSettings.h"

namespace {

class TfrxDBDatasetTest : public SampleTableFixture
{
protected:
    // The base fixture prepares first, then the open table is attached, so each test starts on an
    // open, empty table.
    void SetUp() override
    {
        SampleTableFixture::SetUp();
        table = OpenWindowTable();
        dataset.SetUserName(QStringLiteral("K"));
        dataset.SetDataSet(table.get());
    }

    std::unique_ptr<TABSTable> table;
    TfrxDBDataset dataset;
};

TEST_F(TfrxDBDatasetTest, SettingsAreKept)
{
    EXPECT_EQ(dataset.UserName(), u"K");
    EXPECT_EQ(dataset.DataSet(), table.get());
    // Both flags are false unless set.
    EXPECT_FALSE(dataset.CloseDataSource());
    EXPECT_FALSE(dataset.BCDToCurrency());
}

TEST_F(TfrxDBDatasetTest, EmptyTableIsAtEofAtOnce)
{
    dataset.First();
    EXPECT_TRUE(dataset.Eof());
    EXPECT_TRUE(dataset.HasField(QStringLiteral("nam_k")));
    // On an empty table, a known field still exists but reads null with empty text.
    EXPECT_TRUE(dataset.Value(QStringLiteral("nam_k")).isNull());
    EXPECT_TRUE(dataset.DisplayText(QStringLiteral("f_f1")).isEmpty());
}

TEST_F(TfrxDBDatasetTest, ReadsTheRecordAsValuesAndDisplayTexts)
{
    Fill(*table, QStringLiteral("Not Found"), 12500);
    dataset.First();
    ASSERT_FALSE(dataset.Eof());
    EXPECT_EQ(dataset.Value(QStringLiteral("nam_k")), QVariant(QStringLiteral("Not Found")));
    EXPECT_EQ(dataset.DisplayText(QStringLiteral("nam_k")), u"Not Found");
    EXPECT_EQ(dataset.Value(QStringLiteral("f_f1")), QVariant(12500.0));
    // The group separator comes from the system locale, so the expected text is built from it:
    // 12500 shows as "12", the separator, then "500".
    const QString group = TFormatSettings::FromSystemLocale().ThousandSeparator;
    EXPECT_EQ(dataset.DisplayText(QStringLiteral("f_f1")), QStringLiteral("12") + group + QStringLiteral("500"));
    EXPECT_TRUE(dataset.Value(QStringLiteral("f_f2")).isNull());
    EXPECT_TRUE(dataset.DisplayText(QStringLiteral("f_f2")).isEmpty());
    EXPECT_FALSE(dataset.HasField(QStringLiteral("no_such")));
    // An unknown name reads as null instead of throwing.
    EXPECT_TRUE(dataset.Value(QStringLiteral("no_such")).isNull());
    dataset.Next();
    EXPECT_TRUE(dataset.Eof());
}

TEST_F(TfrxDBDatasetTest, WalksEveryRecord)
{
    table->Append();
    table->FieldByName(QStringLiteral("nam_k"))->SetAsVariant(QStringLiteral("one"));
    table->Append(); // posts the first
    table->FieldByName(QStringLiteral("nam_k"))->SetAsVariant(QStringLiteral("two"));
    QStringList names;
    // The walk starts while the second record is still in insert mode, and it must still yield
    // both names in order.
    for (dataset.First(); !dataset.Eof(); dataset.Next())
        names.append(dataset.Value(QStringLiteral("nam_k")).toString());
    EXPECT_EQ(names, QStringList({QStringLiteral("one"), QStringLiteral("two")}));
}

TEST_F(TfrxDBDatasetTest, ClosedOrDeletedTableReadsAsEmpty)
{
    Fill(*table, QStringLiteral("Tea"), 1);
    table->SetActive(false);
    dataset.First();
    // A closed table reads as empty. Once the table is destroyed, DataSet becomes nullptr, so the
    // dataset no longer points at it.
    EXPECT_TRUE(dataset.Eof());
    EXPECT_TRUE(dataset.Value(QStringLiteral("nam_k")).isNull());
    table.reset();
    dataset.First();
    dataset.Next();
    EXPECT_TRUE(dataset.Eof());
    EXPECT_FALSE(dataset.HasField(QStringLiteral("nam_k")));
    EXPECT_EQ(dataset.DataSet(), nullptr);
}

// The field list comes from the table's field components in their order,
// open or not, with each field's label, or its name when it has none.
TEST(TfrxDBDatasetFieldsTest, ListsFieldComponentsWithTheirLabels)
{
    TABSTable table;
    for (const TFieldDef &def : QList<TFieldDef>{
             {QStringLiteral("nam_k"), TFieldType::ftWideString, 50, QStringLiteral("نام کالا"), {}},
             {QStringLiteral("sort_cod"), TFieldType::ftLargeint, 0, {}, {}},
             {QStringLiteral("f_f1"), TFieldType::ftCurrency, 0, QStringLiteral("فی فروش 1"), {}}})
        CreateField(def, table);
    TfrxDBDataset dataset;
    // With no table attached, the field list is empty and every label lookup gives an empty
    // string.
    EXPECT_TRUE(dataset.FieldNames().isEmpty());
    EXPECT_TRUE(dataset.DisplayLabel(QStringLiteral("nam_k")).isEmpty());

    dataset.SetDataSet(&table);
    ASSERT_FALSE(table.Active());
    // The table is never opened, yet all three fields are listed in the order they were created.
    EXPECT_EQ(dataset.FieldNames(),
              QStringList({QStringLiteral("nam_k"), QStringLiteral("sort_cod"), QStringLiteral("f_f1")}));
    const QList<std::pair<QString, QString>> labels{
        {QStringLiteral("nam_k"), QStringLiteral("نام کالا")},
        {QStringLiteral("NAM_K"), QStringLiteral("نام کالا")},
        {QStringLiteral("sort_cod"), QStringLiteral("sort_cod")},
        {QStringLiteral("f_f1"), QStringLiteral("فی فروش 1")},
        {QStringLiteral("no_such"), QString()},
    };
    for (const auto &[name, label] : labels)
        EXPECT_EQ(dataset.DisplayLabel(name), label) << name.toStdString();
}

} // namespace
