/*
 * Runs the built-in functions on arguments that are already evaluated. Call wraps the arguments in
 * an Invocation, which returns the first error or empty argument unchanged. Otherwise it checks
 * each argument's type in order, keeps the first type fault in error_ and computes the result.
 * kSignatures is the one table of names and argument counts: Find searches it by name, and Name
 * searches it by function to build message text. Format walks its format text and takes one value
 * per conversion from the arguments after it.
 */
#include "platform/report/render/ExpressionFunctions.h"

#include "platform/report/render/DisplayFormat.h"
#include "platform/text/FormatFloat.h"
#include "platform/text/Trim.h"

#include <QDateTime>

#include <array>
#include <cmath>

namespace report::render {

namespace {

using Fn = ExpressionFunction;
using Type = ExpressionValue::Type;
using Value = ExpressionValue;

// Shifts only a–z and A–Z by 32, the distance between the ASCII cases; every other character,
// accented letters included, is left as it is.
QString AsciiCase(QString text, bool upper)
{
    for (QChar &c : text) {
        if (upper && c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
        else if (!upper && c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return text;
}

// Holds references to the arguments and the locale, so it may live only for the one Call that
// creates and runs it.
class Invocation
{
public:
    Invocation(Fn function, const std::vector<Value> &arguments, const QLocale &locale)
        : function_(function), args_(arguments), locale_(locale)
    {
    }

    Value Run()
    {
        // An error or empty argument anywhere is returned before any type check, so IntToStr of an
        // empty field is empty, not a type error.
        for (const Value &argument : args_) {
            if (argument.IsError() || argument.IsNull())
                return argument;
        }
        switch (function_) {
        case Fn::FormatFloat:
            if (!Text(0) || !Number(1))
                return error_;
            return Value::String(
                FormatFloat(args_[0].AsString(), args_[1].AsFloat(), TFormatSettings::FromLocale(locale_)));
        case Fn::FormatDateTime: return FormatDateTime();
        case Fn::Format: return Format();
        case Fn::IntToStr:
            if (!Whole(0))
                return error_;
            return Value::String(QString::number(*args_[0].WholeNumber()));
        case Fn::FloatToStr:
            if (!Number(0))
                return error_;
            return Value::String(GeneralFloatText(args_[0].AsFloat(), TFormatSettings::FromLocale(locale_)));
        case Fn::StrToInt: return StrToInt();
        case Fn::StrToFloat: return StrToFloat();
        case Fn::Copy: {
            if (!Text(0) || !Whole(1) || !Whole(2))
                return error_;
            const QString &text = args_[0].AsString();
            // Copy counts from 1, and a start below 1 counts as 1: Copy('abcdef', 0, 2) gives
            // 'ab', Copy('abc', 5, 1) gives '', and a count past the end stops at the end.
            const qint64 from = std::max<qint64>(*args_[1].WholeNumber(), 1) - 1;
            const qint64 count = *args_[2].WholeNumber();
            if (count <= 0 || from >= text.size())
                return Value::String({});
            return Value::String(text.mid(from, static_cast<qsizetype>(std::min<qint64>(count, text.size()))));
        }
        case Fn::Pos:
            if (!Text(0) || !Text(1))
                return error_;
            // The first argument is searched for in the second; indexOf gives -1 when it is
            // absent, so Pos then returns 0.
            return Value::Integer(args_[1].AsString().indexOf(args_[0].AsString()) + 1);
        case Fn::Length:
            if (!Text(0))
                return error_;
            // Counts UTF-16 code units, the unit of QString.
            return Value::Integer(args_[0].AsString().size());
        case Fn::Trim:
            if (!Text(0))
                return error_;
            return Value::String(platform::Trim(args_[0].AsString()));
        case Fn::UpperCase:
        case Fn::LowerCase:
            if (!Text(0))
                return error_;
            return Value::String(AsciiCase(args_[0].AsString(), function_ == Fn::UpperCase));
        case Fn::Round:
        case Fn::Trunc: return ToWhole();
        case Fn::Abs:
            if (!Number(0))
                return error_;
            if (args_[0].GetType() == Type::Integer) {
                // The smallest qint64 has no positive counterpart, so its absolute value is
                // reported as too large.
                if (args_[0].AsInteger() == std::numeric_limits<qint64>::min())
                    return Value::Error(QStringLiteral("The result is too large for a whole number."));
                return Value::Integer(std::abs(args_[0].AsInteger()));
            }
            return Value::Float(std::fabs(args_[0].AsFloat()));
        // Functions that have no case here, such as IIF and the aggregates, give the error below.
        default: break;
        }
        return Value::Error(QStringLiteral("%1 cannot be called here.").arg(ExpressionFunctions::Name(function_)));
    }

private:
    // Records the message for argument i, counted from 1 as templates write it. It returns false
    // so that the checks below can chain with ||, and Run then returns error_.
    bool Wrong(size_t i, const char *wanted)
    {
        error_ = Value::Error(QStringLiteral("%1 needs %2 as argument %3, not %4.")
                                  .arg(ExpressionFunctions::Name(function_), QLatin1StringView(wanted))
                                  .arg(i + 1)
                                  .arg(Value::TypeName(args_[i].GetType())));
        return false;
    }
    bool Text(size_t i) { return args_[i].GetType() == Type::String || Wrong(i, "a text"); }
    bool Number(size_t i) { return args_[i].IsNumeric() || Wrong(i, "a number"); }
    bool Whole(size_t i) { return args_[i].WholeNumber().has_value() || Wrong(i, "a whole number"); }

    Value FormatDateTime()
    {
        if (!Text(0) || !Number(1))
            return error_;
        // The number is read as a date-and-time value; a number that gives no valid QDateTime is
        // an error that names the number's text.
        const QDateTime moment = Value::DateTime(args_[1].AsFloat(), Value::DatePart::Both).ToVariant().toDateTime();
        if (!moment.isValid())
            return Value::Error(QStringLiteral("FormatDateTime needs a date, and %1 is none.").arg(args_[1].Text(locale_)));
        return Value::String(DisplayFormat::FormatDateTime(args_[0].AsString(), moment));
    }

    Value StrToInt()
    {
        if (!Text(0))
            return error_;
        const QString text = args_[0].AsString().trimmed();
        bool ok = false;
        qint64 value = 0;
        // A leading $ reads the rest as hexadecimal, so '$1F' gives 31. A lone '+' is never
        // parsed, so ok stays false and it is an error. Surrounding spaces are trimmed first.
        if (text.startsWith(u'$'))
            value = text.mid(1).toLongLong(&ok, 16);
        else if (!text.startsWith(u'+') || text.size() > 1)
            value = text.toLongLong(&ok, 10);
        if (!ok)
            return Value::Error(QStringLiteral("'%1' is not a valid whole number.").arg(args_[0].AsString()));
        return Value::Integer(value);
    }

    Value StrToFloat()
    {
        if (!Text(0))
            return error_;
        const QString text = args_[0].AsString().trimmed();
        bool ok = false;
        // The report's locale is tried first and the C locale second, so '1.5' is still read where
        // the locale writes '1,5'. Infinity and NaN are refused.
        double value = locale_.toDouble(text, &ok);
        if (!ok)
            value = text.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return Value::Error(QStringLiteral("'%1' is not a valid number.").arg(args_[0].AsString()));
        return Value::Float(value);
    }

    Value ToWhole()
    {
        if (!Number(0))
            return error_;
        // A whole number is returned unchanged. A float is rounded or truncated and must then fit
        // a qint64: Round(3.5) is 4, Round(2.5) is 2 and Trunc(-2.7) is -2.
        if (args_[0].GetType() == Type::Integer)
            return args_[0];
        const double x = args_[0].AsFloat();
        // Round goes to the nearest whole number, halves to the even one.
        const auto whole = Value::Float(function_ == Fn::Round ? std::nearbyint(x) : std::trunc(x)).WholeNumber();
        if (!whole)
            return Value::Error(QStringLiteral("The result is too large for a whole number."));
        return Value::Integer(*whole);
    }

    // %[-][width][.precision]type with types d u x e f g n m s, and %%.
    Value Format()
    {
        if (!Text(0))
            return error_;
        const QString &format = args_[0].AsString();
        QString out;
        // next is the index of the value for the next conversion. Argument 0 is the format text
        // itself, and values beyond the last conversion are left unused.
        size_t next = 1;
        for (qsizetype i = 0; i < format.size(); ++i) {
            if (format[i] != u'%') {
                out += format[i];
                continue;
            }
            qsizetype j = i + 1;
            if (j < format.size() && format[j] == u'%') {
                out += u'%';
                i = j;
                continue;
            }
            const bool left = j < format.size() && format[j] == u'-';
            if (left)
                ++j;
            const qsizetype widthStart = j;
            while (j < format.size() && format[j].isDigit())
                ++j;
            // Width and precision are capped at 255. A missing width reads as 0, which means no
            // padding, and a missing precision stays -1.
            const int width = std::min(format.mid(widthStart, j - widthStart).toInt(), 255);
            int precision = -1;
            if (j < format.size() && format[j] == u'.') {
                const qsizetype precisionStart = ++j;
                while (j < format.size() && format[j].isDigit())
                    ++j;
                precision = std::min(format.mid(precisionStart, j - precisionStart).toInt(), 255);
            }
            if (j >= format.size())
                return Value::Error(QStringLiteral("The format '%1' ends inside a conversion.").arg(format));
            // The type letter is case-insensitive, so %D works as %d.
            const QChar type = format[j].toLower();
            if (next >= args_.size())
                return Value::Error(QStringLiteral("The format '%1' has more conversions than values.").arg(format));
            const Value &value = args_[next];
            QString text;
            if (type == u's') {
                if (!Text(next))
                    return error_;
                text = precision >= 0 ? value.AsString().left(precision) : value.AsString();
            } else if (QStringLiteral("duxefgnm").contains(type)) {
                const bool whole = type == u'd' || type == u'u' || type == u'x';
                if (whole ? !Whole(next) : !Number(next))
                    return error_;
                const QString conversion = precision >= 0 ? QStringLiteral("%.%1%2").arg(precision).arg(type)
                                                          : QStringLiteral("%%1").arg(type);
                text = DisplayFormat::FormatNumber(conversion, value.AsFloat(), locale_);
            } else {
                return Value::Error(QStringLiteral("The format '%1' has an unknown conversion \"%%2\".").arg(format, format[j]));
            }
            // Padding uses spaces and never cuts a longer text: Format('%-5d|', [42]) gives '42
            // |' and Format('%5d|', [42]) gives '   42|'.
            out += left ? text.leftJustified(width) : text.rightJustified(width);
            ++next;
            i = j;
        }
        return Value::String(out);
    }

    Fn function_;
    const std::vector<Value> &args_;
    const QLocale &locale_;
    Value error_;
};

// Every function as templates write it, with the arguments it takes.
constexpr std::array<ExpressionFunctions::Signature, 22> kSignatures{{
    {"IIF", Fn::Iif, 3, 3},
    {"FormatFloat", Fn::FormatFloat, 2, 2},
    {"FormatDateTime", Fn::FormatDateTime, 2, 2},
    {"Format", Fn::Format, 2, 2},
    {"IntToStr", Fn::IntToStr, 1, 1},
    {"FloatToStr", Fn::FloatToStr, 1, 1},
    {"StrToInt", Fn::StrToInt, 1, 1},
    {"StrToFloat", Fn::StrToFloat, 1, 1},
    {"Copy", Fn::Copy, 3, 3},
    {"Pos", Fn::Pos, 2, 2},
    {"Length", Fn::Length, 1, 1},
    {"Trim", Fn::Trim, 1, 1},
    {"UpperCase", Fn::UpperCase, 1, 1},
    {"LowerCase", Fn::LowerCase, 1, 1},
    {"Round", Fn::Round, 1, 1},
    {"Trunc", Fn::Trunc, 1, 1},
    {"Abs", Fn::Abs, 1, 1},
    {"SUM", Fn::Sum, 1, 3},
    {"COUNT", Fn::Count, 0, 2},
    {"MIN", Fn::Min, 1, 3},
    {"MAX", Fn::Max, 1, 3},
    {"AVG", Fn::Avg, 1, 3},
}};

} // namespace

ExpressionValue ExpressionFunctions::Call(ExpressionFunction function, const std::vector<ExpressionValue> &arguments,
                                          const QLocale &locale)
{
    return Invocation(function, arguments, locale).Run();
}

// A linear search of kSignatures that ignores case, so 'iif' and 'IIF' find the same entry.
const ExpressionFunctions::Signature *ExpressionFunctions::Find(const QString &name)
{
    for (const Signature &signature : kSignatures) {
        if (name.compare(QLatin1StringView(signature.name), Qt::CaseInsensitive) == 0)
            return &signature;
    }
    return nullptr;
}

QString ExpressionFunctions::Name(ExpressionFunction function)
{
    for (const Signature &signature : kSignatures) {
        if (signature.function == function)
            return QString::fromLatin1(signature.name);
    }
    // A function that is not in kSignatures gets an empty name.
    return {};
}

} // namespace report::render
