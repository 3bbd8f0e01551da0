#pragma once

#include "platform/report/render/BarcodeSymbol.h"

#include <QString>

namespace report::render {

// The linear symbologies other than our own Code 128, through libzint.
// A text that the symbology rejects (wrong length, a wrong check digit, a
// character it has no code for) gives a symbol without modules.
class ZintEncoder
{
public:
    // symbology is a BARCODE_* value of zint.h; option2 its option_2
    // (for Code 39, 1 adds the modulo 43 check character).
    static BarcodeSymbol Encode(int symbology, const QString &text, int option2 = 0);
};

} // namespace report::render
