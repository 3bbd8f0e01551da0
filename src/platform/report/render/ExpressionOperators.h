#pragma once

#include "platform/report/render/ExpressionTree.h"
#include "platform/report/render/ExpressionValue.h"

namespace report::render {

// The operators of the expression language over typed values, as the
// script language defines them: whole numbers stay whole (+ - * div mod,
// overflow being an error), / always gives a floating-point number, texts
// join with + and compare by character code, a date plus a number is a
// date, and / div mod by zero are errors. Operands of other types are a
// type mismatch. An error operand gives that error; an empty (null)
// operand gives an empty result.
class ExpressionOperators
{
public:
    static ExpressionValue Binary(ExpressionOperator op, const ExpressionValue &left, const ExpressionValue &right);
    static ExpressionValue Unary(ExpressionOperator op, const ExpressionValue &operand);

    // The operator as written, for messages.
    static QString Symbol(ExpressionOperator op);
    // -1, 0 or 1, or an error when the two cannot be compared.
    static ExpressionValue Compare(const ExpressionValue &left, const ExpressionValue &right, ExpressionOperator op);
};

} // namespace report::render
