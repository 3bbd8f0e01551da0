/*
 * Undoable change of drawing order. The constructor records, for each parent of the given objects,
 * its child list before and after the picked children move to one end. Redo and undo replay one
 * list or the other through Apply.
 */
#include "platform/report/designer/OrderCommand.h"

#include "platform/report/template/ModelEditing.h"

#include <algorithm>

OrderCommand::OrderCommand(const std::vector<report::Component *> &objects, bool toFront, const QString &text)
    : QUndoCommand(text)
{
    std::vector<report::Component *> parents;
    for (report::Component *object : objects)
        if (object->Parent() && std::find(parents.begin(), parents.end(), object->Parent()) == parents.end())
            parents.push_back(object->Parent());
    for (report::Component *parent : parents) {
        Order order{parent, {}, {}};
        for (std::size_t index = 0; index < parent->ChildCount(); ++index)
            order.Before.push_back(parent->ChildAt(index));
        order.After = order.Before;
        const auto picked = [&](report::Component *child) {
            return std::find(objects.begin(), objects.end(), child) != objects.end();
        };
        // Picked objects go last (drawn on top) or first, in their own order.
        std::stable_partition(order.After.begin(), order.After.end(),
                              [&](report::Component *child) { return toFront != picked(child); });
        if (order.After != order.Before)
            m_parents.push_back(std::move(order));
    }
}

void OrderCommand::Apply(report::Component &parent, const std::vector<report::Component *> &order)
{
    // Fills the slots from the start. The slots before target already hold their child, so each
    // wanted child is found at target or later and is moved into place.
    for (std::size_t target = 0; target < order.size(); ++target) {
        const int from = parent.IndexOf(order[target]);
        if (from >= 0 && static_cast<std::size_t>(from) != target)
            report::MoveChild(parent, static_cast<std::size_t>(from), target);
    }
}

void OrderCommand::redo()
{
    for (Order &order : m_parents)
        Apply(*order.Parent, order.After);
}

void OrderCommand::undo()
{
    for (auto order = m_parents.rbegin(); order != m_parents.rend(); ++order)
        Apply(*order->Parent, order->Before);
}
