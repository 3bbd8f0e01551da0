/*
 * Tests a table component over the in-memory database: field components built from the sample
 * definitions, creating and opening the table, refused operations and their messages, value
 * conversion per field type, the stored row, and fields that are deleted or moved to another
 * table. Each test builds its table through the fixture helpers MakeWindowTable, OpenWindowTable
 * and Fill. It reads results back through FieldByName or through the rows that TMemoryDatabase
 * keeps. ErrorOf turns any EDatabaseError into its message text, so each refusal is checked as one
 * string comparison.
 */
#include "SampleTableFixture.h"

#include "platform/data/EDatabaseError.h"
#include "platform/data/TCurrencyField.h"
#include "platform/data/TIntegerField.h"
#include "platform/data/TMemoField.h"
#include "platform/data/TWideStringField.h"
#include "support/FieldComponentChecks.h"

#include <QMap>

#include <limits>

namespace {

using TABSTableTest = SampleTableFixture;

// Runs the operation and returns the message of the EDatabaseError it throws, or the fixed text
// "(no error)" when it returns normally. Exceptions of any other type are not caught here and fail
// the test on their own.
QString ErrorOf(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const EDatabaseError &error) {
        // what() and Message must agree, so code that catches the error as a std::exception sees
        // the same wording.
        EXPECT_EQ(QString::fromUtf8(error.what()), error.Message);
        return error.Message;
    }
    return QStringLiteral("(no error)");
}

TEST_F(TABSTableTest, FieldComponentsFollowTheDefinitions)
{
    const auto table = MakeWindowTable();
    // Checks every field component against its definition; the lines below pin a few definitions
    // by hand.
    testsupport::ExpectFieldComponentsFollow(*table, SampleFieldDefs());
    EXPECT_EQ(table->FieldByName(QStringLiteral("nam_k"))->DisplayLabel(), u"نام کالا");
    EXPECT_EQ(table->FieldByName(QStringLiteral("nam_k"))->Size(), 50);
    // A field without a label is labelled by its name.
    EXPECT_EQ(table->FieldByName(QStringLiteral("sort_cod"))->DisplayLabel(), u"sort_cod");
    // The field type decides the component class; each cast gives nullptr if the factory built
    // another kind.
    EXPECT_NE(dynamic_cast<TMemoField *>(table->FieldByName(QStringLiteral("kala_nam_full"))), nullptr);
    EXPECT_NE(dynamic_cast<TWideStringField *>(table->FieldByName(QStringLiteral("Serial_Cod_b"))), nullptr);
    const auto *price = dynamic_cast<TCurrencyField *>(table->FieldByName(QStringLiteral("f_f1")));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->DisplayFormat(), u"#,#");
}

TEST_F(TABSTableTest, FirstWindowCreatesAnEmptyTableAndOpensIt)
{
    auto table = MakeWindowTable();
    // A fresh window finds no stored table. CreateTable makes one but leaves the component closed,
    // so opening it is a separate step.
    EXPECT_FALSE(table->Exists());
    table->CreateTable();
    EXPECT_TRUE(table->Exists());
    EXPECT_FALSE(table->Active());
    table->SetActive(true);
    EXPECT_TRUE(table->Active());
    EXPECT_EQ(table->RecordCount(), 0);
    // An empty table opens at Eof, with every field reading null.
    EXPECT_TRUE(table->Eof());
    EXPECT_TRUE(table->FieldByName(QStringLiteral("nam_k"))->IsNull());
}

TEST_F(TABSTableTest, ExistsIsFalseOnAnyError)
{
    auto table = MakeWindowTable();
    table->CreateTable();
    // An unknown database or an empty table name makes Exists return false rather than throw.
    table->SetDatabaseName(QStringLiteral("DISK"));
    EXPECT_FALSE(table->Exists());
    table->SetDatabaseName(QStringLiteral("MEMORY"));
    table->SetTableName(QString());
    EXPECT_FALSE(table->Exists());
}

TEST_F(TABSTableTest, RefusedOperationsNameTheReasonAndChangeNothing)
{
    const auto table = OpenWindowTable();
    Fill(*table, QStringLiteral("Tea"), 100);
    TABSTable &t = *table;
    // QMap runs the cases in key order, sorted by message text, so the CreateTable case, which
    // closes the table, comes last.
    const QMap<QString, std::function<void()>> cases = {
        {QStringLiteral("ABSTable1: Cannot perform this operation on an open dataset"), [&] { t.EmptyTable(); }},
        {QStringLiteral("ABSTable1: Field 'no_such' not found"), [&] { t.FieldByName(QStringLiteral("no_such")); }},
        {QStringLiteral("ABSTable1: Dataset not in edit or insert mode"),
         [&] { t.FieldByName(QStringLiteral("nam_k"))->SetAsVariant(QStringLiteral("Coffee")); }},
        {QStringLiteral("ABSTable1: Table 'K_Pri_m' already exists"), [&] {
             t.SetActive(false);
             t.CreateTable();
         }},
    };
    for (auto it = cases.cbegin(); it != cases.cend(); ++it) {
        // Each case starts on an open table; reopening an already open table must not throw, or
        // the case would fail.
        t.SetActive(true);
        EXPECT_EQ(ErrorOf(it.value()), it.key());
    }
    // After every refusal the one posted record must be intact: one row, still named Tea.
    t.SetActive(true);
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("nam_k"))->AsVariant(), QVariant(QStringLiteral("Tea")));
}

TEST_F(TABSTableTest, UnnamedTableAndLoneFieldGiveWholeSentences)
{
    // A table built directly has no component name, so its messages carry no name prefix.
    TABSTable table;
    SetUpSampleTable(table);
    table.CreateTable();
    table.SetActive(true);
    EXPECT_EQ(ErrorOf([&] { table.FieldByName(QStringLiteral("nam_k"))->SetAsVariant(QStringLiteral("Tea")); }),
              u"Dataset not in edit or insert mode");
    // A field that belongs to no dataset refuses any assignment with a message of its own.
    TIntegerField lone;
    lone.SetFieldName(QStringLiteral("cod_k"));
    EXPECT_EQ(ErrorOf([&] { lone.SetAsVariant(1); }), u"Field 'cod_k' has no dataset");
}

TEST_F(TABSTableTest, ClosedOrMissingTableRefusesWork)
{
    auto table = MakeWindowTable();
    // Before CreateTable, opening and emptying report the missing table, while Append and Post
    // report the closed dataset instead.
    EXPECT_EQ(ErrorOf([&] { table->SetActive(true); }), u"ABSTable1: Table 'K_Pri_m' does not exist");
    EXPECT_EQ(ErrorOf([&] { table->EmptyTable(); }), u"ABSTable1: Table 'K_Pri_m' does not exist");
    EXPECT_EQ(ErrorOf([&] { table->Append(); }), u"ABSTable1: Cannot perform this operation on a closed dataset");
    EXPECT_EQ(ErrorOf([&] { table->Post(); }), u"ABSTable1: Cannot perform this operation on a closed dataset");
    // An unknown database makes CreateTable fail, and the table stays closed.
    table->SetDatabaseName(QStringLiteral("DISK"));
    EXPECT_EQ(ErrorOf([&] { table->CreateTable(); }), u"ABSTable1: Database 'DISK' not found");
    EXPECT_FALSE(table->Active());
}

TEST_F(TABSTableTest, FieldsAreNullUntilAssigned)
{
    const auto table = OpenWindowTable();
    // Append starts a fresh record in insert mode, so every field starts null with empty display
    // text.
    table->Append();
    for (const TField *field : table->Fields()) {
        EXPECT_TRUE(field->IsNull()) << field->FieldName().toStdString();
        EXPECT_TRUE(field->DisplayText().isEmpty()) << field->FieldName().toStdString();
    }
    // Zero is a value, not null: 0 reads back as the double 0.0, and the neighbouring f_f3 stays
    // null.
    table->FieldByName(QStringLiteral("f_f2"))->SetAsVariant(0);
    EXPECT_EQ(table->FieldByName(QStringLiteral("f_f2"))->AsVariant(), QVariant(0.0));
    EXPECT_TRUE(table->FieldByName(QStringLiteral("f_f3"))->IsNull());
    // Assigning null clears a field again.
    table->FieldByName(QStringLiteral("f_f2"))->SetAsVariant(QVariant());
    EXPECT_TRUE(table->FieldByName(QStringLiteral("f_f2"))->IsNull());
}

TEST_F(TABSTableTest, ScanRecordHoldsTheEightValuesAndNullsElsewhere)
{
    const auto table = OpenWindowTable();
    const QString longName(60, QChar(0x0627)); // wider than the field's 50
    // Unsigned numbers go in and come back as doubles in storage. An empty QString for Serial_Cod
    // is stored as a string, not as null. The 60-character name is stored whole and is not cut to
    // the field's size of 50.
    const FieldValues assigned = {
        {QStringLiteral("nam_k"), longName},
        {QStringLiteral("f_f1"), QVariant::fromValue(4294967295u)},
        {QStringLiteral("f_f2"), QVariant::fromValue(0u)},
        {QStringLiteral("f_f3"), QVariant::fromValue(12500u)},
        {QStringLiteral("f_f4"), QVariant::fromValue(7u)},
        {QStringLiteral("Serial_Cod"), QString()},
        {QStringLiteral("size_k"), QStringLiteral("XL")},
        {QStringLiteral("Serial_Cod_b"), QStringLiteral("6260100012345")},
    };
    // Two scans with the same values must still leave exactly one stored row, and the table must
    // end in browse state.
    for (int scan = 0; scan < 2; ++scan)
        Fill(*table, assigned);
    EXPECT_EQ(table->State(), TDataSetState::dsBrowse);

    const auto stored = TMemoryDatabase::Instance().FindTable(QStringLiteral("K_Pri_m"));
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->Rows.size(), 1);
    const QVariantList &row = stored->Rows[0];
    ASSERT_EQ(row.size(), SampleFieldDefs().size());
    // Maps each column index to its expected value. The size check of 8 catches two names that
    // resolve to the same column. Every column not in the map must be null.
    QMap<int, QVariant> expected;
    expected[stored->IndexOf(QStringLiteral("nam_k"))] = longName;
    expected[stored->IndexOf(QStringLiteral("f_f1"))] = 4294967295.0;
    expected[stored->IndexOf(QStringLiteral("f_f2"))] = 0.0;
    expected[stored->IndexOf(QStringLiteral("f_f3"))] = 12500.0;
    expected[stored->IndexOf(QStringLiteral("f_f4"))] = 7.0;
    expected[stored->IndexOf(QStringLiteral("Serial_Cod"))] = QString();
    expected[stored->IndexOf(QStringLiteral("size_k"))] = QStringLiteral("XL");
    expected[stored->IndexOf(QStringLiteral("Serial_Cod_b"))] = QStringLiteral("6260100012345");
    ASSERT_EQ(expected.size(), 8);
    for (int i = 0; i < row.size(); ++i) {
        if (expected.contains(i)) {
            EXPECT_FALSE(row[i].isNull()) << i;
            EXPECT_EQ(row[i], expected[i]) << i;
            // The type is compared as well, because QVariant equality can hold between an int and
            // a double.
            EXPECT_EQ(row[i].typeId(), expected[i].typeId()) << i;
        } else {
            EXPECT_TRUE(row[i].isNull()) << i;
        }
    }
}

TEST_F(TABSTableTest, RecordPassesToTheNextWindow)
{
    // The table from OpenWindowTable is destroyed at the end of this statement, after Fill has
    // posted the record.
    Fill(*OpenWindowTable(), QStringLiteral("Not Found"), 0);
    // The first window is gone; the next one finds the table and only opens it.
    auto second = MakeWindowTable();
    ASSERT_TRUE(second->Exists());
    second->SetActive(true);
    EXPECT_FALSE(second->Eof());
    // Field lookup ignores case: NAM_K finds nam_k.
    EXPECT_EQ(second->FieldByName(QStringLiteral("NAM_K"))->AsVariant(), QVariant(QStringLiteral("Not Found")));
    // A zero price is stored as 0.0 and not as null.
    EXPECT_EQ(second->FieldByName(QStringLiteral("f_f1"))->AsVariant(), QVariant(0.0));
}

TEST_F(TABSTableTest, ClosingDropsARecordNotPosted)
{
    const auto table = OpenWindowTable();
    Fill(*table, QStringLiteral("Tea"), 100);
    // Coffee is never posted, so closing drops it and only the posted Tea row remains.
    table->Append();
    table->FieldByName(QStringLiteral("nam_k"))->SetAsVariant(QStringLiteral("Coffee"));
    table->SetActive(false);
    table->SetActive(true);
    EXPECT_EQ(table->RecordCount(), 1);
    EXPECT_EQ(table->FieldByName(QStringLiteral("nam_k"))->AsString(), u"Tea");
}

TEST_F(TABSTableTest, ValuesConvertToTheFieldTypeOrAreRefused)
{
    const auto table = OpenWindowTable();
    table->Append();
    struct Case
    {
        const char *field;
        QVariant value;
        QVariant stored; // null: refused
    };
    // Worked cases: cod_k keeps the 32-bit range, so 2147483647u fits and 4294967295u is refused;
    // 2.5 becomes 2, and " 17 " is trimmed and parsed. sort_cod takes 4294967295 as a qint64 but
    // refuses the largest quint64. f_f1 stores doubles and parses "12.5". nam_k turns 12500 into
    // text, and the memo keeps all 5000 characters.
    const QList<Case> cases = {
        {"cod_k", 42, 42},
        {"cod_k", QStringLiteral(" 17 "), 17},
        {"cod_k", 2.5, 2},
        {"cod_k", QVariant::fromValue(2147483647u), 2147483647},
        {"cod_k", QVariant::fromValue(4294967295u), {}},
        {"cod_k", QStringLiteral("abc"), {}},
        {"sort_cod", QVariant::fromValue(4294967295u), QVariant::fromValue(qint64(4294967295))},
        {"sort_cod", QVariant::fromValue(std::numeric_limits<quint64>::max()), {}},
        {"f_f1", QVariant::fromValue(4294967295u), 4294967295.0},
        {"f_f1", QStringLiteral("12.5"), 12.5},
        {"f_f1", QStringLiteral("twelve"), {}},
        {"nam_k", 12500, QStringLiteral("12500")},
        {"kala_nam_full", QString(5000, u'x'), QString(5000, u'x')},
    };
    for (const Case &c : cases) {
        TField *field = table->FieldByName(QString::fromLatin1(c.field));
        // Each case starts from null, so a refused value can be shown to leave the field null
        // rather than holding the last case's value.
        field->SetAsVariant(QVariant());
        if (c.stored.isNull()) {
            EXPECT_THROW(field->SetAsVariant(c.value), EDatabaseError) << c.field;
            EXPECT_TRUE(field->IsNull()) << c.field;
        } else {
            field->SetAsVariant(c.value);
            EXPECT_EQ(field->AsVariant(), c.stored) << c.field;
            EXPECT_EQ(field->AsVariant().typeId(), c.stored.typeId()) << c.field;
        }
    }
    // A range refusal names the value, the field and the allowed range; a parse failure quotes the
    // text and names the field.
    EXPECT_EQ(ErrorOf([&] { table->FieldByName(QStringLiteral("cod_k"))->SetAsVariant(QVariant::fromValue(4294967295u)); }),
              u"4294967295 is not a valid value for field 'cod_k'. The allowed range is -2147483648 to 2147483647");
    EXPECT_EQ(ErrorOf([&] { table->FieldByName(QStringLiteral("f_f1"))->SetAsVariant(QStringLiteral("twelve")); }),
              u"'twelve' is not a valid value for field 'f_f1'");
}

TEST_F(TABSTableTest, FieldDeletedOnItsOwnLeavesTheTable)
{
    const auto table = MakeWindowTable();
    // Deleting a field component on its own takes it out of the table's list. Creating and opening
    // still work with the fields that remain.
    delete table->FindField(QStringLiteral("nam_k"));
    EXPECT_EQ(table->Fields().size(), SampleFieldDefs().size() - 1);
    EXPECT_EQ(table->FindField(QStringLiteral("nam_k")), nullptr);
    table->CreateTable();
    table->SetActive(true);
    EXPECT_TRUE(table->Eof());
}

TEST_F(TABSTableTest, FieldMovedToAnotherTableLeavesTheFirst)
{
    const auto first = MakeWindowTable();
    TField *name = first->FindField(QStringLiteral("nam_k"));
    auto second = std::make_unique<TABSTable>();
    // AddField takes the field away from its first table: the field leaves that list, and its
    // DataSet becomes the second table.
    second->AddField(name);
    EXPECT_EQ(first->FindField(QStringLiteral("nam_k")), nullptr);
    EXPECT_EQ(first->Fields().size(), SampleFieldDefs().size() - 1);
    EXPECT_EQ(name->DataSet(), second.get());
    second.reset(); // frees the field; the first table must hold no pointer to it
    // The count stays one short after the second table frees the field. The name check reads every
    // remaining field, which would touch a freed one if the first table still held it.
    EXPECT_EQ(first->Fields().size(), SampleFieldDefs().size() - 1);
    for (const TField *field : first->Fields())
        EXPECT_NE(field->FieldName(), u"nam_k");
}

} // namespace
