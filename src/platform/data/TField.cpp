/*
 * Implements the field component's tie to its table: reads and writes go through the owning
 * TABSTable at the field's column index, and each subclass only supplies Convert for its own type.
 * A write needs the table to be inserting a record, and a null value skips conversion entirely.
 */
#include "platform/data/TField.h"

#include "platform/data/EDatabaseError.h"
#include "platform/data/TABSTable.h"

TField::TField(TFieldType dataType, QObject *owner)
    : QObject(owner), m_dataType(dataType)
{
}

TField::~TField()
{
    // A field destroyed before its table removes itself from the table's field list, so that list
    // never points at a destroyed field.
    if (m_dataSet)
        m_dataSet->m_fields.removeOne(this);
}

QString TField::DisplayLabel() const
{
    return m_displayLabel.isEmpty() ? m_fieldName : m_displayLabel;
}

QVariant TField::AsVariant() const
{
    // A field with no table, or whose table is closed (column -1), reads as null.
    if (!m_dataSet || m_fieldNo < 0)
        return {};
    return m_dataSet->FieldValue(m_fieldNo);
}

void TField::SetAsVariant(const QVariant &value)
{
    if (!m_dataSet)
        throw EDatabaseError(QStringLiteral("Field '%1' has no dataset").arg(m_fieldName));
    if (m_dataSet->State() != TDataSetState::dsInsert)
        m_dataSet->Fail(QStringLiteral("Dataset not in edit or insert mode"));
    // Null goes straight through without Convert, so clearing a field cannot fail on its type.
    m_dataSet->SetFieldValue(m_fieldNo, value.isNull() ? QVariant() : Convert(value));
}

QString TField::AsString() const
{
    return AsVariant().toString();
}

QVariant TField::Convert(const QVariant &value) const
{
    // Any variant becomes its string form; for example, 42 is stored as "42".
    return QVariant(value.toString());
}

QString TField::DisplayText() const
{
    return AsString();
}

void TField::ThrowInvalidValue(const QVariant &value) const
{
    throw EDatabaseError(QStringLiteral("'%1' is not a valid value for field '%2'")
                             .arg(value.toString(), m_fieldName));
}
