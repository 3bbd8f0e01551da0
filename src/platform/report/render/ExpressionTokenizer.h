#pragma once

#include "platform/report/render/ExpressionToken.h"

#include <QStringView>

#include <optional>

namespace report::render {

// Splits an expression into tokens in one pass, in the syntax of the
// templates' script language: numbers (123, 1.5, 2e3, $FF), texts in single
// quotes with doubled quotes and character codes ('it''s'#13#10), names,
// "quoted names", <dataset."field"> references and operator symbols.
// Keywords (div, mod, and, ...) come out as identifiers. Tokens are read one
// at a time, so that a parser that stops early reads no further; after the
// last one, or after an Error token, Next gives End or that error again.
class ExpressionTokenizer
{
public:
    explicit ExpressionTokenizer(QStringView text) : text_(text) {}

    ExpressionToken Next();

private:
    QChar At(qsizetype i) const { return i < text_.size() ? text_[i] : QChar(); }
    void SkipSpaces();
    ExpressionToken Make(ExpressionToken::Kind kind, qsizetype start, QString text = {}) const;
    ExpressionToken Fail(qsizetype start, const QString &message);
    ExpressionToken Number();
    ExpressionToken String();
    ExpressionToken QuotedName();
    ExpressionToken Identifier();
    std::optional<ExpressionToken> Reference();
    ExpressionToken Symbol();

    QStringView text_;
    qsizetype pos_ = 0;
    std::optional<ExpressionToken> error_;
};

} // namespace report::render
