/*
 * Implements the table component over the shared in-memory database. FindStoredTable checks the
 * database name and looks the table up, Open binds each field to its stored column by name and
 * type, and the open component browses rows or builds one pending record. Its state goes inactive,
 * browse, insert; moving or appending while inserting posts the pending record first. Every
 * failure goes through Fail, which prefixes the component's name.
 */
#include "platform/data/TABSTable.h"

#include "platform/data/EDatabaseError.h"
#include "platform/data/TField.h"
#include "platform/data/TMemoryDatabase.h"
#include "platform/data/TStoredTable.h"

TABSTable::TABSTable(QObject *owner) : QObject(owner) {}

TABSTable::~TABSTable()
{
    // The fields are children and go with the table after this body has run;
    // they must not reach back into a table half destroyed.
    for (TField *field : std::as_const(m_fields))
        field->m_dataSet = nullptr;
}

void TABSTable::SetDatabaseName(const QString &name)
{
    CheckInactive();
    m_databaseName = name;
}

void TABSTable::SetTableName(const QString &name)
{
    CheckInactive();
    m_tableName = name;
}

bool TABSTable::Exists() const
{
    try {
        return FindStoredTable() != nullptr;
    } catch (const EDatabaseError &) {
        return false;
    }
}

void TABSTable::CreateTable()
{
    CheckInactive();
    // Called for its database-name check; a wrong name fails here before the database is asked to
    // create anything.
    FindStoredTable();
    try {
        TMemoryDatabase::Instance().CreateTable(m_tableName, m_fieldDefs);
    } catch (const EDatabaseError &error) {
        // Rethrown through Fail so the message names this component.
        Fail(error.Message);
    }
}

void TABSTable::EmptyTable()
{
    CheckInactive();
    const std::shared_ptr<TStoredTable> table = FindStoredTable();
    if (!table)
        Fail(QStringLiteral("Table '%1' does not exist").arg(m_tableName));
    table->Rows.clear();
}

void TABSTable::SetActive(bool active)
{
    if (active == Active())
        return;
    if (active)
        Open();
    else
        Close();
}

void TABSTable::Open()
{
    const std::shared_ptr<TStoredTable> table = FindStoredTable();
    if (!table)
        Fail(QStringLiteral("Table '%1' does not exist").arg(m_tableName));
    QList<int> columns;
    for (const TField *field : std::as_const(m_fields)) {
        const int column = table->IndexOf(field->FieldName());
        // Each field is checked before any fieldNo is set, so a failure leaves the fields unbound
        // and the component closed.
        if (column < 0)
            Fail(QStringLiteral("Field '%1' not found").arg(field->FieldName()));
        if (table->FieldDefs[column].DataType != field->DataType())
            Fail(QStringLiteral("Type mismatch for field '%1'").arg(field->FieldName()));
        columns.append(column);
    }
    for (int i = 0; i < m_fields.size(); ++i)
        m_fields[i]->m_fieldNo = columns[i];
    m_table = table;
    m_state = TDataSetState::dsBrowse;
    m_recNo = 0;
    // An empty table opens at Eof on record 0.
    m_eof = m_table->Rows.isEmpty();
}

void TABSTable::Close()
{
    for (TField *field : std::as_const(m_fields))
        field->m_fieldNo = -1;
    m_table.reset();
    m_newRecord.clear();
    m_state = TDataSetState::dsInactive;
    m_recNo = 0;
    m_eof = true;
}

void TABSTable::Append()
{
    CheckBrowseMode();
    // One null slot per stored column, indexed by each field's column number.
    m_newRecord = QVariantList(m_table->FieldDefs.size());
    m_state = TDataSetState::dsInsert;
}

void TABSTable::Post()
{
    CheckActive();
    if (m_state != TDataSetState::dsInsert)
        Fail(QStringLiteral("Dataset not in edit or insert mode"));
    m_table->Rows.append(m_newRecord);
    m_newRecord.clear();
    m_state = TDataSetState::dsBrowse;
    // Stands on the appended row, the last one: with 3 rows before the append, m_recNo becomes 3.
    m_recNo = m_table->Rows.size() - 1;
    m_eof = false;
}

void TABSTable::First()
{
    CheckBrowseMode();
    m_recNo = 0;
    m_eof = m_table->Rows.isEmpty();
}

void TABSTable::Next()
{
    CheckBrowseMode();
    // On the last row Next keeps m_recNo and only sets Eof.
    if (m_recNo + 1 < m_table->Rows.size())
        ++m_recNo;
    else
        m_eof = true;
}

bool TABSTable::Eof() const
{
    // Also true when closed, or when the rows shrank below the record number, as after another
    // component's EmptyTable.
    return !m_table || m_eof || m_recNo >= m_table->Rows.size();
}

int TABSTable::RecordCount() const
{
    CheckActive();
    return m_table->Rows.size();
}

TField *TABSTable::FindField(const QString &fieldName) const
{
    for (TField *field : m_fields) {
        if (field->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return field;
    }
    return nullptr;
}

TField *TABSTable::FieldByName(const QString &fieldName) const
{
    TField *field = FindField(fieldName);
    if (!field)
        Fail(QStringLiteral("Field '%1' not found").arg(fieldName));
    return field;
}

void TABSTable::AddField(TField *field)
{
    CheckInactive();
    if (FindField(field->FieldName()))
        Fail(QStringLiteral("Duplicate field name '%1'").arg(field->FieldName()));
    // A field moves: its old table must not keep a pointer that outlives it.
    if (TABSTable *previous = field->m_dataSet) {
        previous->CheckInactive();
        previous->m_fields.removeOne(field);
    }
    field->setParent(this);
    field->m_dataSet = this;
    m_fields.append(field);
}

QVariant TABSTable::FieldValue(int fieldNo) const
{
    // While inserting, fields read the pending record, not the row under the cursor.
    if (m_state == TDataSetState::dsInsert)
        return m_newRecord.value(fieldNo);
    // Closed, or past the rows, a field reads as null.
    if (!m_table || m_recNo >= m_table->Rows.size())
        return {};
    return m_table->Rows[m_recNo].value(fieldNo);
}

void TABSTable::SetFieldValue(int fieldNo, const QVariant &value)
{
    // Writes into the pending record only; it assumes insert mode, when m_newRecord has a slot for
    // each column.
    m_newRecord[fieldNo] = value;
}

void TABSTable::CheckInactive() const
{
    if (Active())
        Fail(QStringLiteral("Cannot perform this operation on an open dataset"));
}

void TABSTable::CheckActive() const
{
    if (!Active())
        Fail(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TABSTable::CheckBrowseMode()
{
    CheckActive();
    // Browsing while inserting posts the pending record rather than dropping it.
    if (m_state == TDataSetState::dsInsert)
        Post();
}

std::shared_ptr<TStoredTable> TABSTable::FindStoredTable() const
{
    // Database names compare without regard to case.
    if (m_databaseName.compare(QLatin1String(TMemoryDatabase::Name), Qt::CaseInsensitive) != 0)
        Fail(QStringLiteral("Database '%1' not found").arg(m_databaseName));
    return TMemoryDatabase::Instance().FindTable(m_tableName);
}

void TABSTable::Fail(const QString &message) const
{
    // With objectName ABSTable1 a missing field reads "ABSTable1: Field 'x' not found".
    throw EDatabaseError(objectName().isEmpty() ? message
                                                : QStringLiteral("%1: %2").arg(objectName(), message));
}
