#pragma once

// The kinds of value a table column holds.
enum class TFieldType {
    ftInteger,    // signed 32-bit
    ftWideString, // Unicode text; its size counts characters
    ftCurrency,   // double-precision money value
    ftLargeint,   // signed 64-bit
    ftMemo,       // text of any length
};
