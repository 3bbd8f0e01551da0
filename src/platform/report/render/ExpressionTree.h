#pragma once

#include "platform/report/render/ExpressionValue.h"

#include <QString>

#include <vector>

namespace report::render {

enum class ExpressionOperator {
    Add, Subtract, Multiply, Divide, IntDivide, Modulo, ShiftLeft, ShiftRight,
    And, Or, Xor, Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual,
    Negate, Plus, Not,
};

// The built-in functions, and the system values that read as names.
enum class ExpressionFunction {
    Iif, FormatFloat, FormatDateTime, Format, IntToStr, FloatToStr, StrToInt, StrToFloat,
    Copy, Pos, Length, Trim, UpperCase, LowerCase, Round, Trunc, Abs,
    Sum, Count, Min, Max, Avg,
};

enum class SystemValue { Date, Time, Now, Page, TotalPages, Line };

// One node of a parsed expression. Nodes live in their tree's list and
// refer to one another by index.
struct ExpressionNode
{
    enum class Kind {
        Constant,  // constant
        Field,     // name: the dataset, field: the field
        Variable,  // name: a report variable
        System,    // system
        Unary,     // op applied to operands[0]
        Chain,     // operands[0] ops[0] operands[1] ops[1] ... at one precedence level, from the left
        Call,      // function over operands
        Aggregate, // function over operands[0] (none for Count) in the data band named name
        Array,     // [operands...], the arguments of Format
    };

    Kind kind = Kind::Constant;
    ExpressionValue constant;
    QString name;
    QString field;
    SystemValue system = SystemValue::Date;
    ExpressionOperator op = ExpressionOperator::Add;
    ExpressionFunction function = ExpressionFunction::Iif;
    std::vector<int> operands;
    std::vector<ExpressionOperator> ops;
    // Aggregate: 2 keeps the total running past the band that shows it.
    qint64 flags = 0;
};

// A parsed expression: its nodes with the root's index, or the reason it
// could not be parsed.
struct ExpressionTree
{
    std::vector<ExpressionNode> nodes;
    int root = -1;
    QString error;

    bool IsValid() const { return root >= 0; }
};

} // namespace report::render
