#pragma once

#include "display/goods/TPriceRec.h"

class TABSTable;
struct TLegacyConv;

// The record that a scan which finds nothing shows: every byte 0 and the name
// "Not Found", right-aligned in its 30 bytes like a stored name.
TPriceRec NotFoundPriceRec();

// Replaces the one record of the open price table by the eight fields that
// the price report reads: name, the four sale prices, serial and size of rec,
// and firstBarcode, the 20-byte first barcode slot of the goods shown (null
// when no goods record exists: the barcode is then empty). Texts are kept
// whole even where they are longer than their field.
void WritePriceRecord(TABSTable &table, const TLegacyConv &conv, const TPriceRec &rec,
                      const char *firstBarcode);
