#pragma once

#include "platform/report/template/ReportEnums.h"

#include <QLocale>
#include <QString>
#include <QVariant>

namespace report::render {

// How a memo turns a value into text: the kinds that templates store in
// DisplayFormat.Kind with their format string.
struct DisplayFormat
{
    using Kind = FormatKind;

    Kind kind = Kind::Text;
    QString formatStr;
    // Replaces the locale's decimal separator when set.
    QChar decimalSeparator;
    // A number that is zero shows as an empty text.
    bool hideZeros = false;

    // Whether hideZeros empties this value's text.
    bool Hides(const QVariant &value) const;

    // The value's text by this format; empty for a null value. A value that
    // the kind cannot take (a text under a numeric format, for instance) is
    // shown as its plain text.
    QString Apply(const QVariant &value, const QLocale &locale) const;

    // A number by a printf-like format as templates write them ("%2.0n",
    // "%2.2f", "%g", "%d"): width and precision, n with the locale's
    // thousands separator. Digits are always ASCII; the separators are the
    // locale's. Text around the conversions is kept.
    static QString FormatNumber(const QString &format, double value, const QLocale &locale,
                                QChar decimalSeparator = QChar());
    // A date and time by the templates' picture letters (dd.mm.yyyy, hh:nn,
    // hh:mm where mm after an hour means minutes).
    static QString FormatDateTime(const QString &format, const QDateTime &value);
};

} // namespace report::render
