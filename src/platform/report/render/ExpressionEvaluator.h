#pragma once

#include "platform/report/render/DisplayFormat.h"

#include <QDateTime>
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
// and Line#, and a quoted text or a number, each optionally followed by an
// inline format (#n%2.2f, #dhh:mm). The report's script is not run, so
// anything else (functions, arithmetic, variables) cannot be evaluated.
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

    // The dataset of this name (letter case does not count), or null.
    TfrxDataSet *FindDataSet(const QString &name) const;

    std::optional<Result> Evaluate(const QString &expression) const;

    // The text with every [expression] replaced by its value's text, through
    // format where the expression has no inline one. An expression that
    // cannot be evaluated stays as written, brackets and all, and is added to
    // unresolved.
    QString Expand(const QString &text, const DisplayFormat &format, QStringList &unresolved) const;

private:
    std::vector<TfrxDataSet *> datasets_;
    QLocale locale_;
    QDateTime now_ = QDateTime::currentDateTime();
    int page_ = 1;
    int totalPages_ = 1;
    int line_ = 1;
};

} // namespace report::render
