#pragma once

#include "platform/text/FormatSettings.h"

#include <QString>

// Formats a number by a picture such as "#,#.##", as fields show their values.
// Up to three sections split by ';' (positive; negative; zero); '0' a digit
// always shown, '#' a digit shown only when significant; the first '.' marks
// the decimals; a ',' anywhere groups the integer digits by thousands; text
// in single or double quotes and any other character are copied as they are.
// Rounding is half away from zero on the value's 15 significant digits. An
// empty picture, or a value of 1e15 or more, gives the plain number.
QString FormatFloat(const QString &format, double value,
                    const TFormatSettings &settings = TFormatSettings::FromSystemLocale());

// The plain number: up to 15 significant digits, no grouping.
QString GeneralFloatText(double value,
                         const TFormatSettings &settings = TFormatSettings::FromSystemLocale());
