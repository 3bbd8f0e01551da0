#pragma once

#include <QLocale>
#include <QString>

// The separators that number formatting uses.
struct TFormatSettings
{
    QString DecimalSeparator = QStringLiteral(".");
    QString ThousandSeparator = QStringLiteral(",");

    static TFormatSettings FromSystemLocale()
    {
        const QLocale locale = QLocale::system();
        return {locale.decimalPoint(), locale.groupSeparator()};
    }
};
