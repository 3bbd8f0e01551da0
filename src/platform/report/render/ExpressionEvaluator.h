#pragma once

#include "platform/report/render/DisplayFormat.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

class TfrxDataSet;

namespace report::render {

// Evaluates what memos hold in square brackets: a dataset field (K."nam_k",
// <K."nam_k">, K.nam_k), the system values Date, Time, Page#, TotalPages#
// and Line#, a quoted text or a number, and a report variable whose value is
// one of these, each optionally followed by an inline format (#n%2.2f,
// #dhh:mm). The report's script is not run, so anything else (functions,
// arithmetic) cannot be evaluated.
class ExpressionEvaluator
{
public:
    // The value of an expression and the text it shows without a format.
    struct Result
    {
        QVariant value;
        QString text;
    };

    ExpressionEvaluator(const std::vector<TfrxDataSet *> &datasets, QLocale locale);

    void SetPage(int page) { page_ = page; }
    void SetTotalPages(int totalPages) { totalPages_ = totalPages; }
    void SetLine(int line) { line_ = line; }
    void SetNow(const QDateTime &now) { now_ = now; }
    // A report variable and the expression that gives its value.
    void SetVariable(const QString &name, const QString &expression);

    // The dataset of this name (letter case does not count), or null.
    TfrxDataSet *FindDataSet(const QString &name) const;

    std::optional<Result> Evaluate(const QString &expression) const;

    // The text with every [expression] replaced by its value's text, through
    // format where the expression has no inline one. An expression that
    // cannot be evaluated stays as written, brackets and all, and is added to
    // unresolved.
    QString Expand(const QString &text, const DisplayFormat &format, QStringList &unresolved) const;

private:
    std::optional<Result> Evaluate(const QString &expression, int depth) const;

    std::vector<TfrxDataSet *> datasets_;
    QHash<QString, QString> variables_; // by lower-case name
    QLocale locale_;
    QDateTime now_ = QDateTime::currentDateTime();
    int page_ = 1;
    int totalPages_ = 1;
    int line_ = 1;
};

} // namespace report::render
