#pragma once

#include "platform/report/render/ExpressionTree.h"
#include "platform/report/render/ExpressionValue.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace report::render {

// The built-in functions that take their arguments evaluated (all but IIF
// and the aggregates), as the script language's run-time library defines
// them: Copy and Pos count from 1, Round rounds halves to even, UpperCase
// and LowerCase change only ASCII letters. Format takes its values after
// the format text. An argument of the wrong type is an error naming the
// function; an error argument gives that error and an empty one an empty
// result.
class ExpressionFunctions
{
public:
    // A function as templates call it: its name and how many arguments it
    // takes.
    struct Signature
    {
        const char *name;
        ExpressionFunction function;
        int minArgs;
        int maxArgs;
    };

    // The function of this name (letter case does not count), or null.
    static const Signature *Find(const QString &name);

    static ExpressionValue Call(ExpressionFunction function, const std::vector<ExpressionValue> &arguments,
                                const QLocale &locale);

    // The function's name as templates write it, for messages.
    static QString Name(ExpressionFunction function);
};

} // namespace report::render
