#pragma once

#include "platform/report/render/BarcodeSymbol.h"

#include <QString>

namespace report::render {

// Encodes the text of a barcode object by its bar type name as templates
// store it (bcCode128A, bcCodeEAN13, ...). calcCheckSum adds the optional
// check digit that a bar type may carry beyond its own obligatory one.
// An unknown bar type gives a symbol without modules.
class BarcodeEncoder
{
public:
    static BarcodeSymbol Encode(const QString &barType, const QString &text, bool calcCheckSum);
    // The modulo 10 check digit with weights 3 and 1 from the right, as
    // EAN and UPC compute it; -1 for a text that is not all digits.
    static int Modulo10CheckDigit(const QString &digits);
};

} // namespace report::render
