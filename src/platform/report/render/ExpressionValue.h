#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

#include <optional>

namespace report::render {

// A value of the report's expression language, typed as its script
// language types values: booleans, whole numbers (64 bits), floating-point
// numbers, texts and date-times (days since 30 December 1899, as the
// templates store them). Null stands for a field of a dataset that has no
// record. An error carries its message and travels through every operation
// that meets it, so that one fault ends the whole expression.
class ExpressionValue
{
public:
    enum class Type { Null, Boolean, Integer, Float, String, DateTime, Error };
    // What a date-time shows as plain text.
    enum class DatePart { Date, Time, Both };

    ExpressionValue() = default;

    static ExpressionValue Boolean(bool value);
    static ExpressionValue Integer(qint64 value);
    static ExpressionValue Float(double value);
    static ExpressionValue String(QString value);
    static ExpressionValue DateTime(double days, DatePart part);
    static ExpressionValue Error(QString message);
    // A field's value: QDate, QTime and QDateTime become date-times.
    static ExpressionValue FromVariant(const QVariant &value);

    Type GetType() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsError() const { return type_ == Type::Error; }
    // Integer, Float or DateTime: what arithmetic takes.
    bool IsNumeric() const { return type_ == Type::Integer || type_ == Type::Float || type_ == Type::DateTime; }

    bool AsBoolean() const { return integer_ != 0; }
    qint64 AsInteger() const { return integer_; }
    // Any numeric value as a double.
    double AsFloat() const { return type_ == Type::Integer ? static_cast<double>(integer_) : number_; }
    // The text of a String, or the message of an Error.
    const QString &AsString() const { return text_; }
    DatePart Part() const { return part_; }

    // A whole number where one is needed: an Integer, or a Float that holds
    // a whole value within 64 bits, as prices read from currency fields do.
    std::optional<qint64> WholeNumber() const;

    QVariant ToVariant() const;
    // The plain text: numbers with the locale's decimal separator and up to
    // 15 significant digits, date-times in the locale's short formats.
    QString Text(const QLocale &locale) const;
    // How messages name a type: "a text", "a number", ...
    static QString TypeName(Type type);

private:
    Type type_ = Type::Null;
    DatePart part_ = DatePart::Both;
    qint64 integer_ = 0;
    double number_ = 0;
    QString text_;
};

} // namespace report::render
