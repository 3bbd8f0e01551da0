/*
 * Keeps aggregate totals for report expressions, one per scope, expression tree and operand index,
 * registered once by Add and then fed by Accumulate for each band record. Value reads a total
 * back, giving its first error if one happened. Reset clears a scope's totals except running ones;
 * ResetAll clears every total.
 */
#include "platform/report/render/AggregateTotals.h"

#include "platform/report/render/ExpressionFunctions.h"
#include "platform/report/render/ExpressionOperators.h"

namespace report::render {

namespace {

// Bit in an aggregate node's flags that keeps its total through Reset.
constexpr qint64 kRunningTotal = 2;

} // namespace

void AggregateTotals::Add(const void *scope, const std::shared_ptr<const ExpressionTree> &tree, int index)
{
    const auto key = std::make_tuple(scope, tree.get(), index);
    // A repeated key is ignored, so registering the same aggregate again keeps one total and its
    // counts.
    if (index_.count(key))
        return;
    index_.emplace(key, totals_.size());
    Total total;
    total.tree = tree;
    total.index = index;
    total.scope = scope;
    totals_.push_back(std::move(total));
}

void AggregateTotals::Accumulate(const QString &bandName, const Evaluate &evaluate)
{
    for (Total &total : totals_) {
        const ExpressionNode &node = total.Node();
        // A node naming a band counts only that band's records, names compared without case; an
        // empty name counts every band.
        if (!node.name.isEmpty() && node.name.compare(bandName, Qt::CaseInsensitive) != 0)
            continue;
        ++total.records;
        // Count needs only the record count; every other function evaluates its first operand.
        if (node.function != ExpressionFunction::Count)
            total.AddValue(evaluate(*total.tree, node.operands.front()));
    }
}

void AggregateTotals::Total::AddValue(const ExpressionValue &value)
{
    // Once a total has an error it stops changing; null values are skipped, counted in records but
    // not in values.
    if (!error.IsNull() || value.IsNull())
        return;
    if (value.IsError()) {
        error = value;
        return;
    }
    ++values;
    // A failed addition stores an error but does not return, so min and max still take this value.
    sum = ExpressionOperators::Binary(ExpressionOperator::Add, sum, value);
    if (sum.IsError())
        error = ExpressionValue::Error(QStringLiteral("%1 cannot total %2.")
                                           .arg(ExpressionFunctions::Name(Node().function), ExpressionValue::TypeName(value.GetType())));
    const auto order = [&](const ExpressionValue &other) {
        return ExpressionOperators::Compare(value, other, ExpressionOperator::Less);
    };
    // The first value sets both min and max.
    if (min.IsNull() || order(min).AsInteger() < 0)
        min = value;
    if (max.IsNull() || order(max).AsInteger() > 0)
        max = value;
}

void AggregateTotals::Total::Clear()
{
    records = 0;
    values = 0;
    // sum restarts at Integer 0, so a Sum with no values reads 0 while Min and Max read null.
    sum = ExpressionValue::Integer(0);
    min = max = error = ExpressionValue();
}

ExpressionValue AggregateTotals::Value(const void *scope, const ExpressionTree *tree, int index) const
{
    const auto found = index_.find(std::make_tuple(scope, tree, index));
    if (found == index_.end())
        return ExpressionValue::Error(QStringLiteral("An aggregate can only be shown in a band's text."));
    const Total &total = totals_[found->second];
    if (!total.error.IsNull())
        return total.error;
    switch (total.Node().function) {
    case ExpressionFunction::Count: return ExpressionValue::Integer(total.records);
    case ExpressionFunction::Sum: return total.sum;
    case ExpressionFunction::Min: return total.min;
    case ExpressionFunction::Max: return total.max;
    // Any other function gives the mean, sum divided by the count of values, e.g. 2, 4 and 9 give
    // 15 / 3; with no values it is null.
    default:
        return total.values > 0 ? ExpressionOperators::Binary(ExpressionOperator::Divide, total.sum,
                                                              ExpressionValue::Integer(total.values))
                                : ExpressionValue();
    }
}

void AggregateTotals::Reset(const void *scope)
{
    for (Total &total : totals_) {
        // Running totals survive a scope's reset and are cleared only by ResetAll.
        if (total.scope == scope && !(total.Node().flags & kRunningTotal))
            total.Clear();
    }
}

void AggregateTotals::ResetAll()
{
    for (Total &total : totals_)
        total.Clear();
}

} // namespace report::render
