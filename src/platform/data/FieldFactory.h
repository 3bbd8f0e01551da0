#pragma once

#include "platform/data/TFieldDef.h"

#include <QList>

class TABSTable;
class TField;

// Makes the field component of the definition's type, with its name, size,
// label and display format, and adds it to the table, which owns it.
TField *CreateField(const TFieldDef &def, TABSTable &table);

// Gives the table its definitions and one field component for each, named
// as a form names its persistent fields: the table component's name followed
// by the field name (as "ABSTable1nam_k").
void CreatePersistentFields(TABSTable &table, const QList<TFieldDef> &defs);
