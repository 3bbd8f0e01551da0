/*
 * Finds a column by a linear scan of the definitions, ignoring case; the first match wins.
 */
#include "platform/data/TStoredTable.h"

int TStoredTable::IndexOf(const QString &fieldName) const
{
    for (int i = 0; i < FieldDefs.size(); ++i) {
        if (FieldDefs[i].Name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
