#pragma once

#include "platform/data/TFieldDef.h"

#include <QList>
#include <QVariant>

// A table as the database keeps it: its column definitions and its rows. Each
// row holds one value per definition, a null QVariant for a null field.
struct TStoredTable
{
    QList<TFieldDef> FieldDefs;
    QList<QVariantList> Rows;

    // Column index of a field name (case-insensitive), -1 when absent.
    int IndexOf(const QString &fieldName) const;
};
