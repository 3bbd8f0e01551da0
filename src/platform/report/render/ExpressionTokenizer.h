#pragma once

#include "platform/report/render/ExpressionToken.h"

#include <QStringView>

#include <vector>

namespace report::render {

// Splits an expression into tokens in one pass, in the syntax of the
// templates' script language: numbers (123, 1.5, 2e3, $FF), texts in single
// quotes with doubled quotes and character codes ('it''s'#13#10), names,
// "quoted names", <dataset."field"> references and operator symbols.
// Keywords (div, mod, and, ...) come out as identifiers. A token that
// cannot be read ends the list with an Error token.
class ExpressionTokenizer
{
public:
    static std::vector<ExpressionToken> Tokenize(QStringView text);
};

} // namespace report::render
