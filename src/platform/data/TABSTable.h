#pragma once

#include "platform/data/TDataSetState.h"
#include "platform/data/TFieldDef.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class TField;
struct TStoredTable;

// A table component of the in-memory database. The component holds only its
// settings, its field components and its place among the records; the
// table's definition and rows live in the database, so another component with
// the same DatabaseName and TableName sees the same rows. Failures raise
// EDatabaseError with a sentence naming the component.
class TABSTable : public QObject
{
public:
    explicit TABSTable(QObject *owner = nullptr);
    ~TABSTable() override;

    // Only "MEMORY" names a database. Neither may change while open.
    QString DatabaseName() const { return m_databaseName; }
    void SetDatabaseName(const QString &name);
    QString TableName() const { return m_tableName; }
    void SetTableName(const QString &name);

    // The definitions CreateTable stores.
    const QList<TFieldDef> &FieldDefs() const { return m_fieldDefs; }
    void SetFieldDefs(const QList<TFieldDef> &defs) { m_fieldDefs = defs; }

    // Whether the table is in the database; false also on any error.
    bool Exists() const;
    // Creates the table from FieldDefs; fails on an open component or when
    // the table exists.
    void CreateTable();
    // Removes every record; fails unless the component is closed.
    void EmptyTable();

    bool Active() const { return m_state != TDataSetState::dsInactive; }
    // Opening binds every field component to its column and stands on the
    // first record; closing drops a record not yet posted.
    void SetActive(bool active);
    TDataSetState State() const { return m_state; }

    // Starts a new record with every field null; a record still being
    // inserted is posted first.
    void Append();
    // Stores the new record and stands on it.
    void Post();

    // Posts a pending record, then stands on the first record.
    void First();
    void Next();
    bool Eof() const;
    int RecordCount() const;

    const QList<TField *> &Fields() const { return m_fields; }
    // Null when the table has no field of that name (case-insensitive).
    TField *FindField(const QString &fieldName) const;
    // Raises EDatabaseError "<component>: Field '<name>' not found" instead.
    TField *FieldByName(const QString &fieldName) const;
    // Takes ownership, from another table too; only while both are closed.
    void AddField(TField *field);

private:
    friend class TField;

    QVariant FieldValue(int fieldNo) const;
    void SetFieldValue(int fieldNo, const QVariant &value);
    void Open();
    void Close();
    void CheckInactive() const;
    void CheckActive() const;
    void CheckBrowseMode();
    std::shared_ptr<TStoredTable> FindStoredTable() const;
    [[noreturn]] void Fail(const QString &message) const;

    QString m_databaseName;
    QString m_tableName;
    QList<TFieldDef> m_fieldDefs;
    QList<TField *> m_fields;
    TDataSetState m_state = TDataSetState::dsInactive;
    std::shared_ptr<TStoredTable> m_table; // set while open
    QVariantList m_newRecord;               // the record being inserted
    int m_recNo = 0;
    bool m_eof = true;
};
