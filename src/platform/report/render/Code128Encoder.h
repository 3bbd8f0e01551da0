#pragma once

#include "platform/report/render/BarcodeSymbol.h"

#include <QString>

#include <vector>

namespace report::render {

// Code 128 with a chosen start set. Characters that the chosen set cannot
// carry are encoded by switching to the set that can (lower case in set A
// goes through set B, a lone digit or a letter in set C likewise), so the
// scanned text always equals the text given. Text outside ASCII has no
// Code 128 form at all and yields a symbol without modules.
class Code128Encoder
{
public:
    enum class CodeSet { A, B, C };

    // Symbol values (0..106) of the encoded text: start, data, check, stop.
    // gs1 puts FNC1 right after the start, which makes the symbol EAN-128.
    static std::vector<int> Values(const QString &text, CodeSet startSet, bool gs1 = false);
    // The bar and space widths (in modules) of one symbol value.
    static QString Widths(int value);
    static BarcodeSymbol Encode(const QString &text, CodeSet startSet, bool gs1 = false);
};

} // namespace report::render
