/*
 * Changes a parent's children while keeping each kept element of parent.Source.Children tied to a
 * place by its Before index: the place of the typed child it stands in front of, or the child
 * count for elements after the last child. Insert and Take shift these indices. Take also records
 * on the taken child how many kept elements shared its place, so that a later Insert puts it back
 * between the same ones. Move re-anchors kept elements by pointer, and TakeAll sends them all to
 * place 0.
 */
#include "platform/report/template/ComponentTree.h"

#include <algorithm>
#include <stdexcept>

namespace report {

void ComponentTree::Insert(Component &parent, std::size_t index, std::unique_ptr<Component> child)
{
    // An index equal to the child count is allowed and means "last".
    if (!child || index > parent.m_children.size())
        throw std::out_of_range("A component was inserted at no place of its parent.");
    // A new child put last moves no kept element; not looking at them keeps
    // a read of many kept elements and children linear.
    const bool newLast = index == parent.m_children.size() && child->m_keptInFront == static_cast<std::size_t>(-1);
    std::size_t inFront = 0;
    if (!newLast) {
        for (TemplateNode &kept : parent.Source.Children)
            if (kept.Before > index || (kept.Before == index && inFront++ >= child->m_keptInFront))
                ++kept.Before;
    }
    // Resetting the marker makes a later Insert of this child count as new unless a Take comes in
    // between.
    child->m_keptInFront = static_cast<std::size_t>(-1);
    child->m_parent = &parent;
    parent.m_children.insert(parent.m_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

std::unique_ptr<Component> ComponentTree::Take(Component &parent, std::size_t index)
{
    if (index >= parent.m_children.size())
        throw std::out_of_range("A component was taken from no place of its parent.");
    std::unique_ptr<Component> child = std::move(parent.m_children[index]);
    // Counts the kept elements standing directly in front of the child. These stay at index, now
    // in front of the next child, while the elements after them move back by one.
    child->m_keptInFront = 0;
    for (TemplateNode &kept : parent.Source.Children) {
        if (kept.Before == index)
            ++child->m_keptInFront;
        else if (kept.Before > index)
            --kept.Before;
    }
    parent.m_children.erase(parent.m_children.begin() + static_cast<std::ptrdiff_t>(index));
    child->m_parent = nullptr;
    return child;
}

void ComponentTree::Move(Component &parent, std::size_t from, std::size_t to)
{
    auto &children = parent.m_children;
    // Unlike Insert's index, both places must already exist.
    if (from >= children.size() || to >= children.size())
        throw std::out_of_range("A component was moved from or to no place of its parent.");
    // Each kept element is remembered by the child it stands before, or null for elements at the
    // end, so that its Before can be recomputed from that child's new place.
    std::vector<const Component *> anchors;
    for (const TemplateNode &kept : parent.Source.Children)
        anchors.push_back(kept.Before < children.size() ? children[kept.Before].get() : nullptr);
    const auto at = [&](std::size_t index) { return children.begin() + static_cast<std::ptrdiff_t>(index); };
    // Example on [a,b,c,d]: from 1 to 3 gives [a,c,d,b], and from 3 to 1 gives [a,d,b,c]. When
    // from equals to, nothing moves.
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else
        std::rotate(at(to), at(from), at(from + 1));
    for (std::size_t i = 0; i < anchors.size(); ++i)
        parent.Source.Children[i].Before =
            anchors[i] ? static_cast<std::size_t>(parent.IndexOf(anchors[i])) : children.size();
    // The writer takes kept elements in order of their places.
    std::stable_sort(parent.Source.Children.begin(), parent.Source.Children.end(),
                     [](const TemplateNode &a, const TemplateNode &b) { return a.Before < b.Before; });
}

std::vector<std::unique_ptr<Component>> ComponentTree::TakeAll(Component &parent)
{
    // With no children left, every kept element goes to place 0, in front of whichever child is
    // inserted first.
    for (TemplateNode &kept : parent.Source.Children)
        kept.Before = 0;
    // Clearing after the move leaves the parent with a known empty vector.
    std::vector<std::unique_ptr<Component>> children = std::move(parent.m_children);
    parent.m_children.clear();
    // Each child keeps the new-child marker set by Insert. Inserting them again at the end
    // therefore moves no kept element.
    for (auto &child : children)
        child->m_parent = nullptr;
    return children;
}

} // namespace report
