/*
 * Gives the meaning of the unary and binary operators on expression values. Binary returns an
 * error operand first, then an empty result for an empty operand. Otherwise it sends the operator
 * to arithmetic, whole-number arithmetic, logic or comparison, each of which checks the operand
 * types and builds a type-mismatch error from the operator's Symbol. Whole-number overflow,
 * division by zero and non-finite results become error values instead of wrapping or turning into
 * infinities.
 */
#include "platform/report/render/ExpressionOperators.h"

#include <cmath>
#include <limits>

namespace report::render {

namespace {

using Op = ExpressionOperator;
using Type = ExpressionValue::Type;
using Value = ExpressionValue;

Value Mismatch(Op op, const Value &left, const Value &right)
{
    return Value::Error(QStringLiteral("Type mismatch: \"%1\" cannot take %2 and %3.")
                            .arg(ExpressionOperators::Symbol(op), Value::TypeName(left.GetType()),
                                 Value::TypeName(right.GetType())));
}

Value Overflow()
{
    return Value::Error(QStringLiteral("The result is too large for a whole number."));
}

Value DivisionByZero()
{
    return Value::Error(QStringLiteral("Division by zero."));
}

Value Checked(double result)
{
    // Turns infinity and NaN from float arithmetic into an error, so 1e308 * 10 gives an error,
    // not inf.
    return std::isfinite(result) ? Value::Float(result) : Value::Error(QStringLiteral("The result is too large."));
}

// A date plus or minus a number of days stays a date; a date less a date
// is a number of days.
Value DateArithmetic(Op op, const Value &left, const Value &right)
{
    const bool leftDate = left.GetType() == Type::DateTime;
    const bool rightDate = right.GetType() == Type::DateTime;
    const double result = op == Op::Add ? left.AsFloat() + right.AsFloat() : left.AsFloat() - right.AsFloat();
    if (!std::isfinite(result))
        return Checked(result);
    if (leftDate && rightDate)
        return op == Op::Subtract ? Value::Float(result) : Value::DateTime(result, Value::DatePart::Both);
    const Value &date = leftDate ? left : right;
    const Value &days = leftDate ? right : left;
    // A pure date plus a whole number of days, such as a date plus 3, stays a pure date. A pure
    // time whose result stays from 0 to under 1 stays a pure time, and every other case is a full
    // date and time.
    Value::DatePart part = Value::DatePart::Both;
    if (date.Part() == Value::DatePart::Date && days.WholeNumber())
        part = Value::DatePart::Date;
    else if (date.Part() == Value::DatePart::Time && result >= 0 && result < 1)
        part = Value::DatePart::Time;
    return Value::DateTime(result, part);
}

Value Arithmetic(Op op, const Value &left, const Value &right)
{
    // Two texts joined by + are concatenated; any other use of a text with an arithmetic operator
    // is a mismatch.
    if (op == Op::Add && left.GetType() == Type::String && right.GetType() == Type::String)
        return Value::String(left.AsString() + right.AsString());
    if (!left.IsNumeric() || !right.IsNumeric())
        return Mismatch(op, left, right);
    if ((op == Op::Add || op == Op::Subtract)
        && (left.GetType() == Type::DateTime || right.GetType() == Type::DateTime))
        return DateArithmetic(op, left, right);
    if (op == Op::Divide) {
        // / always gives a float, even on two whole numbers, so 7 / 2 is 3.5.
        if (right.AsFloat() == 0)
            return DivisionByZero();
        return Checked(left.AsFloat() / right.AsFloat());
    }
    if (left.GetType() == Type::Integer && right.GetType() == Type::Integer) {
        qint64 result = 0;
        const qint64 a = left.AsInteger();
        const qint64 b = right.AsInteger();
        // Whole-number +, - and * are checked with the compiler's overflow built-ins, so a result
        // outside qint64 is an error instead of wrapping.
        const bool overflow = op == Op::Add        ? __builtin_add_overflow(a, b, &result)
                              : op == Op::Subtract ? __builtin_sub_overflow(a, b, &result)
                                                   : __builtin_mul_overflow(a, b, &result);
        return overflow ? Overflow() : Value::Integer(result);
    }
    // Any mix that includes a float, such as 1 + 0.5, is computed in double.
    const double a = left.AsFloat();
    const double b = right.AsFloat();
    return Checked(op == Op::Add ? a + b : op == Op::Subtract ? a - b : a * b);
}

// div, mod, shl and shr take whole numbers.
Value WholeArithmetic(Op op, const Value &left, const Value &right)
{
    const auto a = left.WholeNumber();
    const auto b = right.WholeNumber();
    if (!a || !b)
        return Mismatch(op, left, right);
    switch (op) {
    case Op::IntDivide:
        if (*b == 0)
            return DivisionByZero();
        // The smallest qint64 divided by -1 would be one past the largest.
        if (*a == std::numeric_limits<qint64>::min() && *b == -1)
            return Overflow();
        return Value::Integer(*a / *b);
    case Op::Modulo:
        if (*b == 0)
            return DivisionByZero();
        // A divisor of -1 always leaves 0; handling it here keeps the smallest qint64 mod -1 from
        // overflowing in C++.
        return Value::Integer(*b == -1 ? 0 : *a % *b);
    case Op::ShiftLeft:
        // The shift count is masked to 0..63, so shl 64 shifts by 0. Both shifts go through
        // unsigned, so bits shifted past the top are dropped, and -1 shr 1 fills with zero and
        // gives the largest qint64.
        return Value::Integer(static_cast<qint64>(static_cast<quint64>(*a) << (*b & 63)));
    default:
        return Value::Integer(static_cast<qint64>(static_cast<quint64>(*a) >> (*b & 63)));
    }
}

// and, or and xor: logical on truth values, bitwise on whole numbers.
Value Logical(Op op, const Value &left, const Value &right)
{
    // Two truth values combine logically, with xor as inequality. Otherwise both sides must be
    // whole numbers and combine bit by bit, so 6 and 3 gives 2.
    if (left.GetType() == Type::Boolean && right.GetType() == Type::Boolean) {
        const bool a = left.AsBoolean();
        const bool b = right.AsBoolean();
        return Value::Boolean(op == Op::And ? a && b : op == Op::Or ? a || b : a != b);
    }
    const auto a = left.WholeNumber();
    const auto b = right.WholeNumber();
    if (!a || !b)
        return Mismatch(op, left, right);
    return Value::Integer(op == Op::And ? *a & *b : op == Op::Or ? *a | *b : *a ^ *b);
}

template <typename T>
int Order(const T &a, const T &b)
{
    // Needs only operator<, and gives -1, 0 or 1.
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace

Value ExpressionOperators::Compare(const Value &left, const Value &right, Op op)
{
    // Two whole numbers are compared exactly, because distinct large qint64 values can map to the
    // same double; other numeric mixes, dates included, compare as doubles. Texts compare through
    // QString::compare, which is case-sensitive, and false orders before true. op is used only for
    // the mismatch message.
    if (left.GetType() == Type::Integer && right.GetType() == Type::Integer)
        return Value::Integer(Order(left.AsInteger(), right.AsInteger()));
    if (left.IsNumeric() && right.IsNumeric())
        return Value::Integer(Order(left.AsFloat(), right.AsFloat()));
    if (left.GetType() == Type::String && right.GetType() == Type::String)
        return Value::Integer(Order(left.AsString().compare(right.AsString()), 0));
    if (left.GetType() == Type::Boolean && right.GetType() == Type::Boolean)
        return Value::Integer(Order(left.AsBoolean(), right.AsBoolean()));
    return Mismatch(op, left, right);
}

Value ExpressionOperators::Binary(Op op, const Value &left, const Value &right)
{
    if (left.IsError())
        return left;
    if (right.IsError())
        return right;
    // An empty operand makes the whole result empty, so 1 plus an empty field is empty rather than
    // an error.
    if (left.IsNull() || right.IsNull())
        return {};
    switch (op) {
    case Op::Add:
    case Op::Subtract:
    case Op::Multiply:
    case Op::Divide: return Arithmetic(op, left, right);
    case Op::IntDivide:
    case Op::Modulo:
    case Op::ShiftLeft:
    case Op::ShiftRight: return WholeArithmetic(op, left, right);
    case Op::And:
    case Op::Or:
    case Op::Xor: return Logical(op, left, right);
    case Op::Equal:
    case Op::NotEqual:
    case Op::Less:
    case Op::Greater:
    case Op::LessEqual:
    case Op::GreaterEqual: {
        const Value order = Compare(left, right, op);
        if (order.IsError())
            return order;
        // Compare yields -1, 0 or 1, and each comparison operator reads its answer from that sign.
        const qint64 o = order.AsInteger();
        switch (op) {
        case Op::Equal: return Value::Boolean(o == 0);
        case Op::NotEqual: return Value::Boolean(o != 0);
        case Op::Less: return Value::Boolean(o < 0);
        case Op::Greater: return Value::Boolean(o > 0);
        case Op::LessEqual: return Value::Boolean(o <= 0);
        default: return Value::Boolean(o >= 0);
        }
    }
    // The unary operators can reach Binary only as a mismatch.
    case Op::Negate:
    case Op::Plus:
    case Op::Not: break;
    }
    return Mismatch(op, left, right);
}

Value ExpressionOperators::Unary(Op op, const Value &operand)
{
    if (operand.IsError() || operand.IsNull())
        return operand;
    const Type type = operand.GetType();
    // not is logical on a truth value and bitwise on a whole number, so not 0 is -1.
    if (op == Op::Not) {
        if (type == Type::Boolean)
            return Value::Boolean(!operand.AsBoolean());
        if (type == Type::Integer)
            return Value::Integer(~operand.AsInteger());
    } else if (type == Type::Integer) {
        if (op == Op::Plus)
            return operand;
        // Negating the smallest qint64 would overflow, so it gives an error; +x returns x
        // unchanged.
        if (operand.AsInteger() == std::numeric_limits<qint64>::min())
            return Overflow();
        return Value::Integer(-operand.AsInteger());
    } else if (operand.IsNumeric()) {
        return op == Op::Plus ? operand : Value::Float(-operand.AsFloat());
    }
    return Value::Error(QStringLiteral("Type mismatch: \"%1\" cannot take %2.").arg(Symbol(op), Value::TypeName(type)));
}

QString ExpressionOperators::Symbol(Op op)
{
    // The unary and binary forms of + and - share one symbol.
    switch (op) {
    case Op::Add:
    case Op::Plus: return QStringLiteral("+");
    case Op::Subtract:
    case Op::Negate: return QStringLiteral("-");
    case Op::Multiply: return QStringLiteral("*");
    case Op::Divide: return QStringLiteral("/");
    case Op::IntDivide: return QStringLiteral("div");
    case Op::Modulo: return QStringLiteral("mod");
    case Op::ShiftLeft: return QStringLiteral("shl");
    case Op::ShiftRight: return QStringLiteral("shr");
    case Op::And: return QStringLiteral("and");
    case Op::Or: return QStringLiteral("or");
    case Op::Xor: return QStringLiteral("xor");
    case Op::Equal: return QStringLiteral("=");
    case Op::NotEqual: return QStringLiteral("<>");
    case Op::Less: return QStringLiteral("<");
    case Op::Greater: return QStringLiteral(">");
    case Op::LessEqual: return QStringLiteral("<=");
    case Op::GreaterEqual: return QStringLiteral(">=");
    case Op::Not: return QStringLiteral("not");
    }
    return {};
}

} // namespace report::render
