#pragma once

#include "platform/data/TStoredTable.h"

#include <QHash>
#include <QString>

#include <memory>

// The in-memory database "MEMORY". It lives from its first use to the end of
// the program, so a table and its rows outlive every component that opened
// them and pass from one window to the next.
class TMemoryDatabase
{
public:
    static constexpr const char *Name = "MEMORY";

    static TMemoryDatabase &Instance();

    // Table names compare case-insensitively. FindTable gives null when the
    // table does not exist.
    std::shared_ptr<TStoredTable> FindTable(const QString &tableName) const;
    std::shared_ptr<TStoredTable> CreateTable(const QString &tableName,
                                              const QList<TFieldDef> &fieldDefs);

    // For tests only: drops every table, as a new run of the program would
    // start. A component open on a dropped table reads it until closed.
    void ResetForTests();

private:
    TMemoryDatabase() = default;

    QHash<QString, std::shared_ptr<TStoredTable>> m_tables;
};
