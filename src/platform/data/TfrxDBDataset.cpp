/*
 * Adapts a TABSTable to the report's dataset interface. Record moves and Eof go through OpenTable,
 * which gives null when the QPointer has cleared after deletion or when the table is inactive.
 * Field lookups go straight to the table's field components, whether or not the table is open.
 */
#include "platform/data/TfrxDBDataset.h"

#include "platform/data/TABSTable.h"
#include "platform/data/TField.h"

TABSTable *TfrxDBDataset::OpenTable() const
{
    return m_dataSet && m_dataSet->Active() ? m_dataSet.data() : nullptr;
}

void TfrxDBDataset::First()
{
    if (TABSTable *table = OpenTable())
        table->First();
}

void TfrxDBDataset::Next()
{
    if (TABSTable *table = OpenTable())
        table->Next();
}

bool TfrxDBDataset::Eof() const
{
    const TABSTable *table = OpenTable();
    // No open table counts as end of data, so a report loop over it runs zero times.
    return !table || table->Eof();
}

const TField *TfrxDBDataset::Field(const QString &fieldName) const
{
    // This is not gated on Active: a closed table still finds its fields, but their values then
    // read as null.
    return m_dataSet ? m_dataSet->FindField(fieldName) : nullptr;
}

QStringList TfrxDBDataset::FieldNames() const
{
    QStringList names;
    if (m_dataSet) {
        for (const TField *field : m_dataSet->Fields())
            names.append(field->FieldName());
    }
    return names;
}

QString TfrxDBDataset::DisplayLabel(const QString &fieldName) const
{
    const TField *field = Field(fieldName);
    return field ? field->DisplayLabel() : QString();
}

bool TfrxDBDataset::HasField(const QString &fieldName) const
{
    return Field(fieldName) != nullptr;
}

QVariant TfrxDBDataset::Value(const QString &fieldName) const
{
    const TField *field = Field(fieldName);
    return field ? field->AsVariant() : QVariant();
}

QString TfrxDBDataset::DisplayText(const QString &fieldName) const
{
    const TField *field = Field(fieldName);
    return field ? field->DisplayText() : QString();
}
