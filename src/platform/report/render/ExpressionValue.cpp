/*
 * Builds typed expression values and converts them to and from QVariant and display text. Dates
 * are counted in days from day zero, 1899-12-30: the whole part is the date and the fraction is
 * the time of day. DaysOf turns a QDate and QTime into that count, and MomentOf turns it back.
 * Each factory sets the type and the single member that holds the value.
 */
#include "platform/report/render/ExpressionValue.h"

#include "platform/text/FormatFloat.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace report::render {

namespace {

const QDate kDayZero(1899, 12, 30);
constexpr double kMsecsPerDay = 86400000.0;
// The largest doubles that convert to a 64-bit integer without overflow.
constexpr double kWholeLimit = 9223372036854774784.0;
// About eight thousand years either side of day zero: more than any real
// date, and well inside what QDate takes.
constexpr double kDayLimit = 3e6;

double DaysOf(const QDate &date, const QTime &time)
{
    // 1900-01-01 at 12:00 gives 2 + 0.5 = 2.5. Days before day zero count negative, so 1899-12-29
    // at 06:00 gives -1 + 0.25 = -0.75.
    return static_cast<double>(kDayZero.daysTo(date)) + time.msecsSinceStartOfDay() / kMsecsPerDay;
}

// An invalid moment for a number of days that is no date.
QDateTime MomentOf(double days)
{
    if (!std::isfinite(days) || std::fabs(days) > kDayLimit)
        return {};
    // floor rather than truncation keeps the fraction a forward time of day, so -0.75 is day -1 at
    // 06:00, matching DaysOf. A fraction that rounds to a whole day carries to the next midnight
    // through addMSecs.
    const double whole = std::floor(days);
    const auto msecs = static_cast<int>(std::lround((days - whole) * kMsecsPerDay));
    return QDateTime(kDayZero.addDays(static_cast<qint64>(whole)), QTime(0, 0)).addMSecs(msecs);
}

} // namespace

ExpressionValue ExpressionValue::Boolean(bool value)
{
    ExpressionValue v;
    v.type_ = Type::Boolean;
    // Truth values are held in integer_ as 1 or 0.
    v.integer_ = value ? 1 : 0;
    return v;
}

ExpressionValue ExpressionValue::Integer(qint64 value)
{
    ExpressionValue v;
    v.type_ = Type::Integer;
    v.integer_ = value;
    return v;
}

ExpressionValue ExpressionValue::Float(double value)
{
    ExpressionValue v;
    v.type_ = Type::Float;
    v.number_ = value;
    return v;
}

ExpressionValue ExpressionValue::String(QString value)
{
    ExpressionValue v;
    v.type_ = Type::String;
    v.text_ = std::move(value);
    return v;
}

ExpressionValue ExpressionValue::DateTime(double days, DatePart part)
{
    ExpressionValue v;
    v.type_ = Type::DateTime;
    v.number_ = days;
    v.part_ = part;
    return v;
}

ExpressionValue ExpressionValue::Error(QString message)
{
    ExpressionValue v;
    v.type_ = Type::Error;
    v.text_ = std::move(message);
    return v;
}

ExpressionValue ExpressionValue::FromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool: return Boolean(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return Integer(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Values above the qint64 range become floats rather than being read as negative.
        if (value.toULongLong() <= static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
            return Integer(value.toLongLong());
        return Float(value.toDouble());
    case QMetaType::Double:
    case QMetaType::Float: return Float(value.toDouble());
    case QMetaType::QDate: return DateTime(DaysOf(value.toDate(), QTime(0, 0)), DatePart::Date);
    // A time alone sits on day zero, so its count is the fraction alone: 18:00 gives 0.75.
    case QMetaType::QTime: return DateTime(DaysOf(kDayZero, value.toTime()), DatePart::Time);
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        return DateTime(DaysOf(moment.date(), moment.time()), DatePart::Both);
    }
    // Any other variant type becomes text through QVariant::toString.
    default: return String(value.toString());
    }
}

std::optional<qint64> ExpressionValue::WholeNumber() const
{
    if (type_ == Type::Integer)
        return integer_;
    // A float counts only with no fraction and within kWholeLimit. NaN fails the trunc comparison
    // and infinities fail the limit. Truth values never count.
    if (type_ == Type::Float && std::trunc(number_) == number_ && std::fabs(number_) <= kWholeLimit)
        return static_cast<qint64>(number_);
    return std::nullopt;
}

QVariant ExpressionValue::ToVariant() const
{
    switch (type_) {
    case Type::Null:
    // An error converts to an empty variant, the same as Null, so its message is not carried.
    case Type::Error: return {};
    case Type::Boolean: return AsBoolean();
    case Type::Integer: return integer_;
    case Type::Float: return number_;
    case Type::String: return text_;
    case Type::DateTime: {
        const QDateTime moment = MomentOf(number_);
        // part_ picks what is shown; the stored count keeps its fraction whatever the part.
        switch (part_) {
        case DatePart::Date: return moment.date();
        case DatePart::Time: return moment.time();
        case DatePart::Both: return moment;
        }
    }
    }
    return {};
}

QString ExpressionValue::Text(const QLocale &locale) const
{
    switch (type_) {
    case Type::Null: return {};
    // Truth values read True or False in every locale. Whole numbers get no group separators,
    // because QString::number ignores the locale.
    case Type::Boolean: return AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Integer: return QString::number(integer_);
    case Type::Float: return GeneralFloatText(number_, TFormatSettings::FromLocale(locale));
    case Type::String:
    case Type::Error: return text_;
    case Type::DateTime: {
        const QDateTime moment = MomentOf(number_);
        // A day count that MomentOf refuses, because it is not finite or lies beyond kDayLimit, is
        // shown as a plain number.
        if (!moment.isValid())
            return GeneralFloatText(number_, TFormatSettings::FromLocale(locale));
        switch (part_) {
        case DatePart::Date: return locale.toString(moment.date(), QLocale::ShortFormat);
        case DatePart::Time: return locale.toString(moment.time(), QLocale::ShortFormat);
        case DatePart::Both: return locale.toString(moment, QLocale::ShortFormat);
        }
    }
    }
    return {};
}

QString ExpressionValue::TypeName(Type type)
{
    switch (type) {
    case Type::Null: return QStringLiteral("an empty value");
    case Type::Boolean: return QStringLiteral("a truth value");
    case Type::Integer: return QStringLiteral("a whole number");
    case Type::Float: return QStringLiteral("a number");
    case Type::String: return QStringLiteral("a text");
    case Type::DateTime: return QStringLiteral("a date");
    case Type::Error: return QStringLiteral("an error");
    }
    return {};
}

} // namespace report::render
