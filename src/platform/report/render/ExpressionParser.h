#pragma once

#include "platform/report/render/ExpressionTree.h"

#include <QStringView>

namespace report::render {

// Parses an expression in the syntax of the templates' script language
// (Pascal) into a tree, in time linear in its length. Precedence, from
// tightest: not and unary signs; * / div mod and shl shr; + - or xor;
// = <> < > <= >=. Each level groups from the left. Nesting deeper than a
// few hundred levels is refused rather than followed, so no input can
// exhaust the stack.
class ExpressionParser
{
public:
    static constexpr int kMaxDepth = 100;

    static ExpressionTree Parse(QStringView text);
};

} // namespace report::render
