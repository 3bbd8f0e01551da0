#pragma once

#include <QString>

namespace report::render {

// One word of an expression as the tokenizer reads it.
struct ExpressionToken
{
    enum class Kind {
        End,
        Integer,    // integer holds the value
        Float,      // number holds the value
        String,     // text holds the value, quotes and character codes resolved
        Identifier, // text as written, a trailing '#' included (Page#)
        QuotedName, // "name", the field part of K."name"; text without quotes
        Reference,  // <dataset."field">, <dataset.field> or <variable>
        Symbol,     // text: + - * / = <> < > <= >= ( ) , . [ ]
        Error,      // text holds the message
    };

    Kind kind = Kind::End;
    QString text;
    // Reference: the dataset (or variable) name and the field, when there is one.
    QString field;
    bool hasField = false;
    qint64 integer = 0;
    double number = 0;
    qsizetype position = 0;
};

} // namespace report::render
