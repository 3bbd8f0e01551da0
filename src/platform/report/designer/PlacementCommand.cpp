/*
 * Undoable insertion or removal of report objects. Each Placement names a parent, an index and the
 * object. Place inserts in ascending order, and Lift takes objects out in descending order and
 * keeps each one in Held until it goes back. Insert runs Place on redo; Remove runs Lift on redo;
 * undo runs the other.
 */
#include "platform/report/designer/PlacementCommand.h"

#include "platform/report/template/ModelEditing.h"

#include <algorithm>

namespace {

// True when any ancestor of object is itself in the list, since removing that ancestor already
// takes object out.
bool Inside(const report::Component *object, const std::vector<report::Component *> &objects)
{
    for (const report::Component *up = object->Parent(); up; up = up->Parent())
        if (std::find(objects.begin(), objects.end(), up) != objects.end())
            return true;
    return false;
}

} // namespace

PlacementCommand::PlacementCommand(std::vector<Placement> placements, bool inserts, const QString &text)
    : QUndoCommand(text), m_placements(std::move(placements)), m_inserts(inserts)
{
    // Placing in ascending order and lifting in descending order keeps every
    // recorded index true at the moment it is used.
    std::stable_sort(m_placements.begin(), m_placements.end(), [](const Placement &a, const Placement &b) {
        // std::less gives pointers a total order, even across unrelated objects. Indices 2 and 5
        // under one parent are lifted as 5 then 2, so taking 5 does not shift 2, and placed back
        // as 2 then 5.
        return a.Parent != b.Parent ? std::less<>()(a.Parent, b.Parent) : a.Index < b.Index;
    });
}

std::unique_ptr<PlacementCommand> PlacementCommand::Insert(std::vector<Placement> placements, const QString &text)
{
    for (Placement &placement : placements)
        placement.Object = placement.Held.get();
    return std::unique_ptr<PlacementCommand>(new PlacementCommand(std::move(placements), true, text));
}

std::unique_ptr<PlacementCommand> PlacementCommand::Remove(const std::vector<report::Component *> &objects,
                                                           const QString &text)
{
    std::vector<Placement> placements;
    for (report::Component *object : objects) {
        report::Component *parent = object->Parent();
        const bool listed = std::any_of(placements.begin(), placements.end(),
                                        [&](const Placement &placement) { return placement.Object == object; });
        // Leaves out objects without a parent, objects listed twice and objects inside a listed
        // one. Each object kept records its current index.
        if (parent && !listed && !Inside(object, objects))
            placements.push_back({parent, static_cast<std::size_t>(parent->IndexOf(object)), object, nullptr});
    }
    return std::unique_ptr<PlacementCommand>(new PlacementCommand(std::move(placements), false, text));
}

void PlacementCommand::redo()
{
    m_inserts ? Place() : Lift();
}

void PlacementCommand::undo()
{
    m_inserts ? Lift() : Place();
}

void PlacementCommand::Place()
{
    for (Placement &placement : m_placements)
        report::InsertChild(*placement.Parent, placement.Index, std::move(placement.Held));
}

void PlacementCommand::Lift()
{
    for (auto placement = m_placements.rbegin(); placement != m_placements.rend(); ++placement)
        placement->Held = report::TakeChild(*placement->Parent, placement->Index);
}
