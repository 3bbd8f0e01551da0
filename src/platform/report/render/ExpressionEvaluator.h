#pragma once

#include "platform/report/render/AggregateTotals.h"
#include "platform/report/render/BracketedText.h"
#include "platform/report/render/DisplayFormat.h"
#include "platform/report/render/ExpressionTree.h"
#include "platform/report/render/ExpressionValue.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TfrxDataSet;

namespace report::render {

// Evaluates the report's expressions: what memos hold in square brackets,
// each optionally followed by an inline format (#n%2.2f, #dhh:mm), and the
// bare expressions of barcodes and group conditions. The language is that
// of the templates' script (see ExpressionParser for the grammar,
// ExpressionOperators and ExpressionFunctions for the meaning): dataset
// fields (<K."nam_k">, K."nam_k", K.nam_k), report variables, the system
// values Date, Time, Now, Page#, TotalPages# and Line#, and the aggregates
// SUM, COUNT, MIN, MAX and AVG over a data band. The report's script itself
// is not run.
//
// Each text and expression is parsed once and kept for the evaluator's
// life, a preparation, so that every further record and pass only
// evaluates. Parsing and evaluating take time linear in the text.
class ExpressionEvaluator
{
public:
    // A value and the text it shows without a format: a field shows its
    // own display text, anything else its value's plain text.
    struct Result
    {
        ExpressionValue value;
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

    // An expression written without brackets. A fault gives an error value.
    Result Evaluate(const QString &expression);

    // The text with every [expression] replaced by its value's text, through
    // format where the expression has no inline one. An expression that
    // cannot be evaluated stays as written, brackets and all, and is listed
    // in Problems.
    QString Expand(const QString &text, const DisplayFormat &format);

    // Each expression that could not be evaluated, once, as written and
    // with the reason: "[1 div 0]: Division by zero."
    const QStringList &Problems() const { return problems_; }
    void AddProblem(const QString &written, const QString &reason);
    void ClearProblems();

    // The aggregates that text holds, totalled for what scope (a band)
    // shows; SetScope names the scope being shown.
    AggregateTotals &Totals() { return totals_; }
    void AddAggregates(const void *scope, const QString &text);
    void SetScope(const void *scope) { scope_ = scope; }
    // Adds the current record to every total over the named data band.
    void Accumulate(const QString &bandName);

private:
    struct CompiledPart
    {
        BracketedText::Part part;
        std::shared_ptr<const ExpressionTree> tree;
        DisplayFormat format;
        bool hasFormat = false;
    };

    std::shared_ptr<const ExpressionTree> Compile(const QString &expression);
    const std::vector<CompiledPart> &CompileText(const QString &text);

    Result EvaluateTree(const ExpressionTree &tree, int depth);
    ExpressionValue Eval(const ExpressionTree &tree, int index, int depth);
    ExpressionValue EvalChain(const ExpressionTree &tree, const ExpressionNode &node, int depth);
    ExpressionValue EvalCall(const ExpressionTree &tree, const ExpressionNode &node, int depth);
    ExpressionValue ReadField(const ExpressionNode &node, QString *text) const;
    ExpressionValue SystemValueOf(SystemValue value) const;
    Result Variable(const QString &name, int depth);

    std::vector<TfrxDataSet *> datasets_;
    QHash<QString, QString> variables_; // by lower-case name
    QHash<QString, std::shared_ptr<const ExpressionTree>> expressions_;
    QHash<QString, std::vector<CompiledPart>> texts_;
    QLocale locale_;
    QDateTime now_ = QDateTime::currentDateTime();
    int page_ = 1;
    int totalPages_ = 1;
    int line_ = 1;
    QStringList problems_;
    QSet<QString> problemSet_;
    AggregateTotals totals_;
    const void *scope_ = nullptr;
};

} // namespace report::render
