/*
 * Turns values into text as report templates describe. Apply dispatches on the format's kind.
 * Numbers go to FormatFloat for pictures without a %, or to FormatNumber for printf-like ones.
 * Dates and times go through Moment to FormatDateTime, and booleans map to a pair of names.
 * FormatNumber hands each conversion it finds to ConvertNumber. FormatDateTime translates picture
 * letters into a toolkit date format and writes hour digits itself. Whatever a kind cannot take
 * falls back to the value's toString.
 */
#include "platform/report/render/DisplayFormat.h"

#include "platform/text/FormatFloat.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace report::render {

namespace {

// A damaged picture such as "%999999999d" must not ask for gigabytes;
// no real one needs more than a line's width or precision.
constexpr int kMaxFieldSize = 255;

QString Grouped(const QString &digits, const QString &separator)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A separator goes before each digit that is followed by a multiple of three digits, so
        // "1234567" becomes "1,234,567".
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

// One conversion of a numeric format: type letter, precision (-1 when not
// given) and whether thousands separators apply.
QString ConvertNumber(QChar type, int precision, double value, const QLocale &locale, QChar decimalSeparator)
{
    const QString decimal = decimalSeparator.isNull() ? locale.decimalPoint() : QString(decimalSeparator);
    switch (type.toLower().unicode()) {
    case u'd':
    case u'u': {
        // Printed from the double itself: a value beyond 64 bits, an
        // infinity or NaN has no integer to convert to.
        const double whole = std::trunc(value);
        // Precision pads with leading zeros after the sign is set aside: %5d of -42 gives
        // "-00042".
        QString digits = QString::number(std::fabs(whole), 'f', 0);
        if (precision > digits.size())
            digits = QString(precision - digits.size(), u'0') + digits;
        return (whole < 0 ? QStringLiteral("-") : QString()) + digits;
    }
    case u'x': {
        constexpr double kLimit = 9.2e18;
        // Clamping to about ±9.2e18 keeps the cast to qint64 in range, and NaN prints as 0.
        const double whole = std::isnan(value) ? 0.0 : std::clamp(std::trunc(value), -kLimit, kLimit);
        return QString::number(static_cast<qint64>(whole), 16).toUpper();
    }
    case u'e':
        // Without a precision, e and g use 15 digits; only the dot is swapped for the decimal
        // separator.
        return QString::number(value, 'E', precision < 0 ? 15 : precision).replace(u'.', decimal);
    case u'g':
        return QString::number(value, 'g', precision < 0 ? 15 : precision).replace(u'.', decimal);
    case u'f':
    case u'n':
    case u'm': {
        const int decimals = precision < 0 ? 2 : precision;
        // The digits come from the absolute value so that grouping sees digits only; the sign is
        // added back afterwards.
        const QString plain = QString::number(std::fabs(value), 'f', decimals);
        const qsizetype dot = plain.indexOf(u'.');
        QString whole = dot < 0 ? plain : plain.left(dot);
        // f leaves the whole part ungrouped, while n and m group it with the locale's separator.
        if (type.toLower() != u'f')
            whole = Grouped(whole, locale.groupSeparator());
        QString text = whole;
        if (dot >= 0)
            text += decimal + plain.mid(dot + 1);
        // The minus appears only if the rounded text has a nonzero digit, so -0.001 under %.2f
        // prints "0.00", not "-0.00".
        const bool negative = value < 0 && plain.contains(QRegularExpression(QStringLiteral("[1-9]")));
        if (negative)
            text.prepend(u'-');
        // The currency symbol goes before the sign: -1234.5 under %m gives the symbol, then
        // "-1,234.50" with a comma group separator.
        if (type.toLower() == u'm')
            text = locale.currencySymbol() + text;
        return text;
    }
    default:
        return QString::number(value);
    }
}

// A date, a time or both as one moment; a time alone falls on the day that
// templates count from.
QDateTime Moment(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime: return value.toDateTime();
    case QMetaType::QDate: return value.toDate().startOfDay();
    case QMetaType::QTime: return QDateTime(QDate(1899, 12, 30), value.toTime());
    default: return {};
    }
}

} // namespace

QString DisplayFormat::FormatNumber(const QString &format, double value, const QLocale &locale,
                                    QChar decimalSeparator)
{
    // Groups: a minus for left justification, the width, the precision after a dot, and the type
    // letter. "%%" yields a literal percent.
    static const QRegularExpression conversion(QStringLiteral("%(-?)(\\d*)(?:\\.(\\d+))?([dDuUeEfFgGnNmMxX%])"));
    QString out;
    qsizetype last = 0;
    for (const QRegularExpressionMatch &m : conversion.globalMatch(format)) {
        // Text before each conversion is copied as it stands, so a format with no conversion comes
        // back unchanged.
        out += format.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QChar type = m.captured(4).front();
        if (type == u'%') {
            out += u'%';
            continue;
        }
        // Both precision and width are capped at kMaxFieldSize; a missing width reads as 0 and
        // pads nothing.
        const int precision = m.captured(3).isEmpty() ? -1 : std::min(m.captured(3).toInt(), kMaxFieldSize);
        const QString text = ConvertNumber(type, precision, value, locale, decimalSeparator);
        const int width = std::min(m.captured(2).toInt(), kMaxFieldSize);
        // Justifying pads with spaces and never truncates: %8.2f of 3.14159 gives "    3.14", and
        // %-8.2f puts the spaces after.
        out += m.captured(1).isEmpty() ? text.rightJustified(width) : text.leftJustified(width);
    }
    out += format.mid(last);
    return out;
}

QString DisplayFormat::FormatDateTime(const QString &format, const QDateTime &value)
{
    QString qt;
    QChar lastLetter;
    // The toolkit looks through the whole format for an AM/PM marker at each
    // hour, which grows with the square of a long format; hours are written
    // here instead, once it is known whether the format has the marker.
    std::vector<std::pair<qsizetype, int>> hours;
    // twelveHour is known only once the whole format has been read, which is why hour positions
    // wait in hours until then.
    bool twelveHour = false;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        // A quoted literal becomes a toolkit literal in single quotes, with inner single quotes
        // doubled. A quote that is never closed takes the rest of the format.
        if (c == u'"' || c == u'\'') {
            const qsizetype end = format.indexOf(c, i + 1);
            const QString literal = format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1);
            qt += u'\'' + QString(literal).replace(u'\'', QStringLiteral("''")) + u'\'';
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        if (format.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0) {
            qt += QStringLiteral("AP");
            twelveHour = true;
            i += 5;
            continue;
        }
        const QChar letter = c.toLower();
        qsizetype run = 1;
        // Letters are read as runs compared in lower case, so "DDDD" and "dddd" map to the same
        // conversion by their length.
        while (i + run < format.size() && format[i + run].toLower() == letter)
            ++run;
        const int n = static_cast<int>(run);
        switch (letter.unicode()) {
        case u'd': qt += QString(qMin(n, 4), u'd'); break;
        case u'y': qt += n <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy"); break;
        // m right after an hour letter means minutes, and otherwise the month. lastLetter changes
        // only on letters, so "hh:mm" still reads mm as minutes.
        case u'm': qt += QString(qMin(n, lastLetter == u'h' ? 2 : 4), lastLetter == u'h' ? u'm' : u'M'); break;
        case u'n': qt += QString(qMin(n, 2), u'm'); break;
        // Nothing is written for an hour yet; its position in qt and its digit count are saved.
        case u'h': hours.emplace_back(qt.size(), qMin(n, 2)); break;
        case u's': qt += QString(qMin(n, 2), u's'); break;
        case u'z': qt += n >= 3 ? QStringLiteral("zzz") : QStringLiteral("z"); break;
        default:
            // Other letters are quoted so the toolkit prints them literally; other characters are
            // copied as they are.
            qt += c.isLetter() ? u'\'' + QString(run, c) + u'\'' : QString(run, c);
            break;
        }
        if (c.isLetter())
            lastLetter = letter;
        i += run;
    }
    if (hours.empty())
        return value.toString(qt);
    const int hour = value.time().hour();
    // Twelve-hour display maps hour 0 to 12 and 13 to 1.
    const int shown = twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
    QString withHours;
    qsizetype copied = 0;
    // Each saved position gets the hour as a quoted literal: "hh:nn am/pm" at 13:05 becomes
    // "'01':mm AP".
    for (const auto &[at, digits] : hours) {
        withHours += QStringView(qt).mid(copied, at - copied);
        withHours += u'\'' + QString::number(shown).rightJustified(digits, u'0') + u'\'';
        copied = at;
    }
    withHours += QStringView(qt).mid(copied);
    return value.toString(withHours);
}

bool DisplayFormat::Hides(const QVariant &value) const
{
    // Only numeric types can hide; a zero held in a string such as "0" stays visible.
    if (!hideZeros || value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble() == 0;
    default:
        return false;
    }
}

QString DisplayFormat::Apply(const QVariant &value, const QLocale &locale) const
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (kind) {
    case Kind::Numeric: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        // Numeric formatting needs a value that converts to a double but is not itself a string,
        // and a non-empty format.
        if (ok && value.typeId() != QMetaType::QString && !formatStr.isEmpty()) {
            // A picture without a conversion ("#,##0.00") is a FormatFloat one.
            if (!formatStr.contains(u'%')) {
                const QString decimal = decimalSeparator.isNull() ? locale.decimalPoint() : QString(decimalSeparator);
                return FormatFloat(formatStr, number, {decimal, locale.groupSeparator()});
            }
            return FormatNumber(formatStr, number, locale, decimalSeparator);
        }
        break;
    }
    case Kind::DateTime:
        // A value that is neither a date, a time nor both makes Moment invalid, so it falls back
        // to plain text.
        if (const QDateTime when = Moment(value); when.isValid() && !formatStr.isEmpty())
            return FormatDateTime(formatStr, when);
        break;
    case Kind::Boolean: {
        // The format holds the false name, a comma and the true name, as in "No,Yes". Any other
        // count of names, or a value not typed bool, falls back to plain text.
        const QStringList names = formatStr.split(u',');
        if (names.size() == 2 && value.typeId() == QMetaType::Bool)
            return names.at(value.toBool() ? 1 : 0);
        break;
    }
    case Kind::Text:
        break;
    }
    return value.toString();
}

} // namespace report::render
