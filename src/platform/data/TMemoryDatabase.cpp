/*
 * Holds the process-wide table registry. Tables are keyed by lower-cased name and handed out as
 * shared pointers, so every component that opens a table shares its rows. CreateTable checks the
 * table name and the column list before registering anything.
 */
#include "platform/data/TMemoryDatabase.h"

#include "platform/data/EDatabaseError.h"

#include <QSet>

TMemoryDatabase &TMemoryDatabase::Instance()
{
    // Function-local static: built on the first call and kept until the program ends.
    static TMemoryDatabase database;
    return database;
}

std::shared_ptr<TStoredTable> TMemoryDatabase::FindTable(const QString &tableName) const
{
    // QHash::value gives a default-constructed, null shared_ptr for an unknown name.
    return m_tables.value(tableName.toLower());
}

std::shared_ptr<TStoredTable> TMemoryDatabase::CreateTable(const QString &tableName,
                                                           const QList<TFieldDef> &fieldDefs)
{
    if (tableName.isEmpty())
        throw EDatabaseError(QStringLiteral("Table name is empty"));
    if (m_tables.contains(tableName.toLower()))
        throw EDatabaseError(QStringLiteral("Table '%1' already exists").arg(tableName));
    if (fieldDefs.isEmpty())
        throw EDatabaseError(QStringLiteral("Table '%1' has no field definitions").arg(tableName));
    // Column names must be unique ignoring case, like table names: "Qty" and "qty" clash.
    QSet<QString> names;
    for (const TFieldDef &def : fieldDefs) {
        const QString key = def.Name.toLower();
        if (def.Name.isEmpty() || names.contains(key))
            throw EDatabaseError(QStringLiteral("Invalid or duplicate field name '%1'").arg(def.Name));
        names.insert(key);
    }
    auto table = std::make_shared<TStoredTable>();
    table->FieldDefs = fieldDefs;
    m_tables.insert(tableName.toLower(), table);
    return table;
}

void TMemoryDatabase::ResetForTests()
{
    // This drops only the registry's references; a component still holding a shared_ptr keeps its
    // table alive.
    m_tables.clear();
}
