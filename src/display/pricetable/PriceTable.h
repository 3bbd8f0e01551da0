#pragma once

#include "platform/data/TFieldDef.h"

#include <QList>

class TABSTable;

// The price table "K_Pri_m" of the in-memory database: the one record that
// the price report shows as dataset "K".

// Its 55 column definitions, in table order.
const QList<TFieldDef> &PriceTableFieldDefs();

// Sets the component up as the display window's form does: database
// "MEMORY", table "K_Pri_m", the 55 definitions, and one field component per
// definition named after the component (as "ABSTable1nam_k"). The component
// must be closed and have no fields yet.
void SetUpPriceTable(TABSTable &table);
