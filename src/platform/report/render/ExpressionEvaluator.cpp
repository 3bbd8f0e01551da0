/*
 * Turns expression text into values for the report. Compile and CompileText parse each expression
 * or bracketed text once and cache the result by its exact text, and EvaluateTree and Eval then
 * walk that tree against the datasets, variables, system values and aggregate totals held here.
 * Variables are stored as expression text and compiled on first use, each nested lookup raising a
 * depth that kMaxVariableDepth caps. Aggregates are registered by AddAggregates, fed by Accumulate
 * and read back by Eval under the scope last passed to SetScope. Expand records each failed
 * expression once in the problem list until ClearProblems.
 */
#include "platform/report/render/ExpressionEvaluator.h"

#include "platform/core/TfrxDataSet.h"
#include "platform/report/render/ExpressionFunctions.h"
#include "platform/report/render/ExpressionOperators.h"
#include "platform/report/render/ExpressionParser.h"

namespace report::render {

namespace {

using Node = ExpressionNode;
using Value = ExpressionValue;

// Variables may name one another; a loop among them ends here.
constexpr int kMaxVariableDepth = 16;

// Maps the letter after # in an inline format: 'n' (as in #n%2.2f) gives Numeric, 'd' (as in
// #dhh:mm) gives DateTime, and any other letter gives Boolean.
DisplayFormat::Kind FormatKindOf(QChar letter)
{
    return letter == u'n' ? DisplayFormat::Kind::Numeric
           : letter == u'd' ? DisplayFormat::Kind::DateTime
                            : DisplayFormat::Kind::Boolean;
}

} // namespace

// Only the vector of pointers is copied, so the datasets must outlive the evaluator.
ExpressionEvaluator::ExpressionEvaluator(const std::vector<TfrxDataSet *> &datasets, QLocale locale)
    : datasets_(datasets), locale_(std::move(locale))
{
}

// A linear search in the order given, skipping null entries; of two datasets whose names differ
// only in case, the first wins.
TfrxDataSet *ExpressionEvaluator::FindDataSet(const QString &name) const
{
    for (TfrxDataSet *dataset : datasets_) {
        if (dataset && dataset->UserName().compare(name, Qt::CaseInsensitive) == 0)
            return dataset;
    }
    return nullptr;
}

// Lower-casing the key matches the lookup in Variable; setting a name again replaces its
// expression.
void ExpressionEvaluator::SetVariable(const QString &name, const QString &expression)
{
    variables_.insert(name.toLower(), expression);
}

// The tree is cached by the exact text, so spellings that differ in spaces or case are parsed
// separately. A tree that is not valid is cached as well, and EvaluateTree reports its error on
// every use.
std::shared_ptr<const ExpressionTree> ExpressionEvaluator::Compile(const QString &expression)
{
    auto found = expressions_.constFind(expression);
    if (found == expressions_.cend())
        found = expressions_.insert(expression, std::make_shared<const ExpressionTree>(ExpressionParser::Parse(expression)));
    return *found;
}

// Each expression part gets its tree from Compile, so an expression repeated across texts shares
// one tree. This lets Eval find the totals that AddAggregates registered by tree address.
const std::vector<ExpressionEvaluator::CompiledPart> &ExpressionEvaluator::CompileText(const QString &text)
{
    auto found = texts_.constFind(text);
    if (found != texts_.cend())
        return *found;
    std::vector<CompiledPart> compiled;
    for (BracketedText::Part &part : BracketedText::Split(text)) {
        CompiledPart piece;
        if (part.IsExpression()) {
            piece.tree = Compile(part.text);
            // A null formatKind means the part had no inline format, so Expand falls back to the
            // caller's format.
            if (!part.formatKind.isNull()) {
                piece.hasFormat = true;
                piece.format.kind = FormatKindOf(part.formatKind);
                piece.format.formatStr = part.formatStr;
            }
        }
        piece.part = std::move(part);
        compiled.push_back(std::move(piece));
    }
    return *texts_.insert(text, std::move(compiled));
}

ExpressionEvaluator::Result ExpressionEvaluator::Evaluate(const QString &expression)
{
    return EvaluateTree(*Compile(expression), 0);
}

QString ExpressionEvaluator::Expand(const QString &text, const DisplayFormat &format)
{
    QString out;
    for (const CompiledPart &piece : CompileText(text)) {
        if (!piece.part.IsExpression()) {
            out += piece.part.text;
            continue;
        }
        const Result result = EvaluateTree(*piece.tree, 0);
        // The written form goes into the output unchanged, brackets included, so a broken
        // expression stays visible.
        if (result.value.IsError()) {
            out += piece.part.written;
            AddProblem(piece.part.written, result.value.AsString());
            continue;
        }
        // Starts from the caller's format so that its settings other than kind and format string
        // still apply when the part brings its own.
        DisplayFormat used = format;
        if (piece.hasFormat) {
            used.kind = piece.format.kind;
            used.formatStr = piece.format.formatStr;
        }
        const QVariant value = result.value.ToVariant();
        // Text kind shows the Result text, so a field keeps the dataset's own display text; other
        // kinds format the value through the locale.
        if (!used.Hides(value))
            out += used.kind == DisplayFormat::Kind::Text ? result.text : used.Apply(value, locale_);
    }
    return out;
}

void ExpressionEvaluator::AddProblem(const QString &written, const QString &reason)
{
    // Problems are deduplicated by their full text, while problems_ keeps them in first-seen
    // order.
    const QString problem = reason.isEmpty() ? written : written + QStringLiteral(": ") + reason;
    if (!problemSet_.contains(problem)) {
        problemSet_.insert(problem);
        problems_.append(problem);
    }
}

void ExpressionEvaluator::ClearProblems()
{
    problems_.clear();
    problemSet_.clear();
}

void ExpressionEvaluator::AddAggregates(const void *scope, const QString &text)
{
    for (const CompiledPart &piece : CompileText(text)) {
        if (!piece.tree)
            continue;
        // Every node of the tree is scanned, so an aggregate nested inside a larger expression is
        // registered as well.
        for (size_t i = 0; i < piece.tree->nodes.size(); ++i) {
            if (piece.tree->nodes[i].kind == Node::Kind::Aggregate)
                totals_.Add(scope, piece.tree, static_cast<int>(i));
        }
    }
}

void ExpressionEvaluator::Accumulate(const QString &bandName)
{
    // The totals call back into Eval at depth 0 to evaluate the node they pass for the current
    // record.
    totals_.Accumulate(bandName, [this](const ExpressionTree &tree, int index) { return Eval(tree, index, 0); });
}

ExpressionEvaluator::Result ExpressionEvaluator::EvaluateTree(const ExpressionTree &tree, int depth)
{
    if (!tree.IsValid())
        return {Value::Error(tree.error), {}};
    const Node &root = tree.nodes[static_cast<size_t>(tree.root)];
    // A root that is a lone field or variable keeps its own display text; any other root shows the
    // value's plain text.
    if (root.kind == Node::Kind::Field) {
        QString text;
        Value value = ReadField(root, &text);
        return {std::move(value), std::move(text)};
    }
    if (root.kind == Node::Kind::Variable)
        return Variable(root.name, depth);
    Value value = Eval(tree, tree.root, depth);
    QString text = value.Text(locale_);
    return {std::move(value), std::move(text)};
}

ExpressionEvaluator::Result ExpressionEvaluator::Variable(const QString &name, int depth)
{
    // The unknown-name check comes first. If A is defined as B and B as A, the lookups alternate
    // with depth + 1 until depth reaches 16 and the self-reference error is returned.
    const auto variable = variables_.constFind(name.toLower());
    if (variable == variables_.cend())
        return {Value::Error(QStringLiteral("Unknown name %1.").arg(name)), {}};
    if (depth >= kMaxVariableDepth)
        return {Value::Error(QStringLiteral("The variable %1 refers to itself.").arg(name)), {}};
    return EvaluateTree(*Compile(*variable), depth + 1);
}

ExpressionValue ExpressionEvaluator::Eval(const ExpressionTree &tree, int index, int depth)
{
    const Node &node = tree.nodes[static_cast<size_t>(index)];
    switch (node.kind) {
    case Node::Kind::Constant: return node.constant;
    case Node::Kind::Field: return ReadField(node, nullptr);
    case Node::Kind::Variable: return Variable(node.name, depth).value;
    case Node::Kind::System: return SystemValueOf(node.system);
    case Node::Kind::Unary: return ExpressionOperators::Unary(node.op, Eval(tree, node.operands.front(), depth));
    case Node::Kind::Chain: return EvalChain(tree, node, depth);
    case Node::Kind::Call: return EvalCall(tree, node, depth);
    // The key is the current scope, this tree's address and the node index, the same key
    // AddAggregates registered.
    case Node::Kind::Aggregate: return totals_.Value(scope_, &tree, index);
    case Node::Kind::Array: return Value::Error(QStringLiteral("A list in square brackets can only be given to Format."));
    }
    return {};
}

// From the left; "and" and "or" look no further once the result is known,
// so that a guard such as (x <> 0) and (10 div x > 1) never divides by zero.
ExpressionValue ExpressionEvaluator::EvalChain(const ExpressionTree &tree, const ExpressionNode &node, int depth)
{
    // Evaluation stops at the first error. A skipped operand is never evaluated and result keeps
    // its value: in false and X or Y, X is skipped and Y is then evaluated with false.
    Value result = Eval(tree, node.operands.front(), depth);
    for (size_t i = 0; i < node.ops.size() && !result.IsError(); ++i) {
        const ExpressionOperator op = node.ops[i];
        if (result.GetType() == Value::Type::Boolean
            && ((op == ExpressionOperator::And && !result.AsBoolean()) || (op == ExpressionOperator::Or && result.AsBoolean())))
            continue;
        result = ExpressionOperators::Binary(op, result, Eval(tree, node.operands[i + 1], depth));
    }
    return result;
}

ExpressionValue ExpressionEvaluator::EvalCall(const ExpressionTree &tree, const ExpressionNode &node, int depth)
{
    // IIF evaluates only the branch it takes; an empty condition takes the
    // second.
    if (node.function == ExpressionFunction::Iif) {
        const Value condition = Eval(tree, node.operands[0], depth);
        if (condition.IsError())
            return condition;
        // A condition that is neither null nor Boolean, even a number, is an error rather than
        // being read as true.
        if (!condition.IsNull() && condition.GetType() != Value::Type::Boolean)
            return Value::Error(QStringLiteral("IIF needs a truth value as argument 1, not %1.")
                                    .arg(Value::TypeName(condition.GetType())));
        return Eval(tree, node.operands[condition.AsBoolean() ? 1 : 2], depth);
    }
    std::vector<Value> arguments;
    for (const int operand : node.operands) {
        const Node &argument = tree.nodes[static_cast<size_t>(operand)];
        // Only Format unpacks a bracketed list: Format('%d-%d', [a, b]) passes three values, the
        // format text and then a and b. For any other function, an array argument reaches Eval and
        // gives its error.
        if (argument.kind == Node::Kind::Array && node.function == ExpressionFunction::Format) {
            for (const int item : argument.operands)
                arguments.push_back(Eval(tree, item, depth));
        } else {
            arguments.push_back(Eval(tree, operand, depth));
        }
    }
    return ExpressionFunctions::Call(node.function, arguments, locale_);
}

// text is filled only when a pointer is given; Eval passes null because it needs only the value.
ExpressionValue ExpressionEvaluator::ReadField(const ExpressionNode &node, QString *text) const
{
    TfrxDataSet *dataset = FindDataSet(node.name);
    if (!dataset)
        return Value::Error(QStringLiteral("There is no dataset \"%1\".").arg(node.name));
    if (!dataset->HasField(node.field))
        return Value::Error(QStringLiteral("The dataset \"%1\" has no field \"%2\".").arg(node.name, node.field));
    // Past the last record a dataset still answers with that record, as the
    // pack's do: a summary below the data shows the last values.
    if (text)
        *text = dataset->DisplayText(node.field);
    return Value::FromVariant(dataset->Value(node.field));
}

// Returns the values last set through SetNow, SetPage, SetTotalPages and SetLine; Date and Time
// are the two halves of the moment that Now gives.
ExpressionValue ExpressionEvaluator::SystemValueOf(SystemValue value) const
{
    switch (value) {
    case SystemValue::Date: return Value::FromVariant(now_.date());
    case SystemValue::Time: return Value::FromVariant(now_.time());
    case SystemValue::Now: return Value::FromVariant(now_);
    case SystemValue::Page: return Value::Integer(page_);
    case SystemValue::TotalPages: return Value::Integer(totalPages_);
    case SystemValue::Line: return Value::Integer(line_);
    }
    return {};
}

} // namespace report::render
