#pragma once

#include "platform/data/TFieldType.h"

#include <QString>

// One column of a table: what the database stores for it, and how the field
// object made for it labels and shows its value.
struct TFieldDef
{
    QString Name;
    TFieldType DataType = TFieldType::ftInteger;
    int Size = 0; // characters, for ftWideString only
    QString DisplayLabel;
    QString DisplayFormat; // numeric fields only
};
