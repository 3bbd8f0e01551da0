/*
 * Cuts memo text into plain runs and bracketed expressions, in the memo's order. Split finds each
 * opening bracket, and ClosingBracket finds its partner while skipping quoted stretches.
 * SplitFormat then peels an inline format off each expression's text.
 */
#include "platform/report/render/BracketedText.h"

namespace report::render {

namespace {

// The index of the bracket that closes the one at open, or -1.
qsizetype ClosingBracket(const QString &text, qsizetype open)
{
    // Starts on the opening bracket itself, so depth is 1 after the first step. A quote inside the
    // brackets hides every bracket until the same quote character returns, and a quote never
    // closed yields -1.
    int depth = 0;
    QChar quote;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'[') {
            ++depth;
        } else if (c == u']' && --depth == 0) {
            return i;
        }
    }
    return -1;
}

bool IsFormatKind(QChar c)
{
    const QChar lower = c.toLower();
    return lower == u'n' || lower == u'd' || lower == u'b';
}

// Splits "value #n%2.2f" at the first " #n", " #d" or " #b" outside quotes.
void SplitFormat(BracketedText::Part &part)
{
    const QString &expression = part.text;
    QChar quote;
    for (qsizetype i = 0; i + 1 < expression.size(); ++i) {
        const QChar c = expression[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'#' && i > 0 && expression[i - 1].isSpace() && IsFormatKind(expression[i + 1])) {
            part.formatKind = expression[i + 1].toLower();
            part.formatStr = expression.mid(i + 2);
            part.text = expression.left(i).trimmed();
            return;
        }
    }
}

} // namespace

std::vector<BracketedText::Part> BracketedText::Split(const QString &text)
{
    std::vector<Part> parts;
    qsizetype from = 0;
    // An empty text skips the loop and yields no parts.
    while (from < text.size()) {
        const qsizetype open = text.indexOf(u'[', from);
        const qsizetype close = open < 0 ? -1 : ClosingBracket(text, open);
        // With no bracket left, or one never closed, the rest of the text from from, the opening
        // bracket included, becomes one plain part.
        if (close < 0) {
            parts.push_back({text.mid(from), {}, {}, {}});
            break;
        }
        if (open > from)
            parts.push_back({text.mid(from, open - from), {}, {}, {}});
        // Fields in declaration order: the text between the brackets, then the text with its
        // brackets; the format fields stay empty until SplitFormat fills them.
        Part expression{text.mid(open + 1, close - open - 1), text.mid(open, close - open + 1), {}, {}};
        SplitFormat(expression);
        parts.push_back(std::move(expression));
        from = close + 1;
    }
    return parts;
}

} // namespace report::render
