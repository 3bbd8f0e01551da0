#pragma once

#include <QString>

#include <vector>

namespace report::render {

// A memo's text cut into plain text and the expressions it holds in square
// brackets, in one pass. Brackets nest, and brackets inside quoted texts
// ('...') and quoted names ("...") do not count. An opening bracket that is
// never closed, and everything after it, is plain text.
class BracketedText
{
public:
    struct Part
    {
        // Plain text when written is empty; otherwise an expression.
        QString text;
        // The expression with its brackets, as it stands in the memo.
        QString written;
        // An inline format after the expression ("[x #n%2.2f]"): its kind
        // letter (n, d or b, lower case) and its format text.
        QChar formatKind;
        QString formatStr;

        bool IsExpression() const { return !written.isEmpty(); }
    };

    static std::vector<Part> Split(const QString &text);
};

} // namespace report::render
