/*
 * Holds the decimal and thousands separators for number formatting: a dot and a comma by default,
 * or those of a given locale or the system locale.
 */
#pragma once

#include <QLocale>
#include <QString>

// The separators that number formatting uses.
struct TFormatSettings
{
    QString DecimalSeparator = QStringLiteral(".");
    QString ThousandSeparator = QStringLiteral(",");

    static TFormatSettings FromLocale(const QLocale &locale)
    {
        return {locale.decimalPoint(), locale.groupSeparator()};
    }

    static TFormatSettings FromSystemLocale() { return FromLocale(QLocale::system()); }
};
