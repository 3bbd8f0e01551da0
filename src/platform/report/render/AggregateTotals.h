#pragma once

#include "platform/report/render/ExpressionTree.h"
#include "platform/report/render/ExpressionValue.h"

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace report::render {

// The running totals behind SUM, COUNT, MIN, MAX and AVG. Each aggregate
// that a band shows has its own total, so one expression in a group footer
// and in the report summary counts each its own records. Records are added
// as the data band they name prints; a total starts afresh after the band
// that shows it has printed, unless its flags ask for a running total (2).
// Empty values are left out; an error in a value makes the total that error.
class AggregateTotals
{
public:
    using Evaluate = std::function<ExpressionValue(const ExpressionTree &tree, int index)>;

    // The aggregate at node index of tree, shown by scope.
    void Add(const void *scope, const std::shared_ptr<const ExpressionTree> &tree, int index);
    // Adds a record to every total over bandName, and to those that name
    // no band; evaluate gives the value of the aggregate's argument.
    void Accumulate(const QString &bandName, const Evaluate &evaluate);
    // What scope shows for the aggregate.
    ExpressionValue Value(const void *scope, const ExpressionTree *tree, int index) const;
    void Reset(const void *scope);
    void ResetAll();

private:
    struct Total
    {
        std::shared_ptr<const ExpressionTree> tree;
        int index = 0;
        const void *scope = nullptr;
        qint64 records = 0;
        qint64 values = 0;
        ExpressionValue sum = ExpressionValue::Integer(0);
        ExpressionValue min;
        ExpressionValue max;
        ExpressionValue error;

        const ExpressionNode &Node() const { return tree->nodes[static_cast<size_t>(index)]; }
        void Clear();
        void AddValue(const ExpressionValue &value);
    };

    std::vector<Total> totals_;
    std::map<std::tuple<const void *, const ExpressionTree *, int>, size_t> index_;
};

} // namespace report::render
