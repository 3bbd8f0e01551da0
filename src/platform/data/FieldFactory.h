#pragma once

#include "platform/data/TFieldDef.h"

class TABSTable;
class TField;

// Makes the field component of the definition's type, with its name, size,
// label and display format, and adds it to the table, which owns it.
TField *CreateField(const TFieldDef &def, TABSTable &table);
