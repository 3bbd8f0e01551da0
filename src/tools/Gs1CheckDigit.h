#pragma once

#include <QString>

// EAN-8 and EAN-13 numbers: the digits followed by their GS1 check digit
// (weights 3 and 1 alternating from the rightmost digit).
QString WithGs1CheckDigit(const QString &digits);
