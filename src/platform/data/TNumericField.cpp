/*
 * Shared number handling for the numeric fields. It provides the display text, which uses the
 * format when one is set, and the integer check that the integer field types call from Convert.
 * Failures are raised as EDatabaseError.
 */
#include "platform/data/TNumericField.h"

#include "platform/data/EDatabaseError.h"
#include "platform/text/FormatFloat.h"

#include <QLocale>

#include <cmath>

QString TNumericField::DisplayText() const
{
    const QVariant value = AsVariant();
    if (value.isNull())
        return {};
    // A display format takes precedence over the type, so integer values are formatted as doubles
    // in that case.
    if (!m_displayFormat.isEmpty())
        return FormatFloat(m_displayFormat, value.toDouble());
    // Currency values with no format use the general float text; integer types use QVariant's
    // plain text.
    if (value.typeId() == QMetaType::Double)
        return GeneralFloatText(value.toDouble());
    return value.toString();
}

qint64 TNumericField::ToInteger(const QVariant &value, qint64 min, qint64 max) const
{
    bool ok = false;
    qint64 result = 0;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // Whole numbers only after rounding half to even, as variant
        // conversion to an integer does.
        const double d = std::nearbyint(value.toDouble());
        // The bounds are -2^63 and 2^63 as doubles. 2^63 itself is representable as a double but
        // would overflow qint64, hence the strict upper test.
        ok = std::isfinite(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0;
        result = ok ? static_cast<qint64>(d) : 0;
        break;
    }
    case QMetaType::ULongLong:
    case QMetaType::ULong: {
        const qulonglong u = value.toULongLong(&ok);
        // Unsigned values above max fail here, before the cast could turn 2^64-1 into -1.
        ok = ok && u <= static_cast<qulonglong>(max);
        result = static_cast<qint64>(u);
        break;
    }
    case QMetaType::QString:
        // The text is trimmed first, so " 42 " reads as 42. "4.5" fails, because toLongLong takes
        // no fraction.
        result = value.toString().trimmed().toLongLong(&ok);
        break;
    default:
        // All other types use QVariant's own conversion to a 64-bit integer.
        result = value.toLongLong(&ok);
        break;
    }
    if (!ok)
        ThrowInvalidValue(value);
    // A value that converts but lies outside the field's range gets the range message; 3000000000
    // sent to an integer field is one example.
    if (result < min || result > max)
        throw EDatabaseError(
            QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                .arg(value.toString(), FieldName())
                .arg(min)
                .arg(max));
    return result;
}
