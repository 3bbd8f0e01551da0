/*
 * Keeps the ordered list of picked components and emits changed only when that list actually
 * differs. Every mutator builds a candidate list and hands it to Set, which drops nulls and
 * repeats before comparing. As an observer of the report it prunes components under a removed
 * child and empties itself on reset. It registers in the constructor and unregisters in the
 * destructor, so the report must outlive it.
 */
#include "platform/report/designer/DesignSelection.h"

#include <algorithm>

DesignSelection::DesignSelection(report::Report &model, QObject *parent) : QObject(parent), m_model(model)
{
    m_model.AddObserver(this);
}

DesignSelection::~DesignSelection()
{
    m_model.RemoveObserver(this);
}

bool DesignSelection::Contains(const report::Component *component) const
{
    return std::find(m_items.begin(), m_items.end(), component) != m_items.end();
}

void DesignSelection::Set(std::vector<report::Component *> components)
{
    // The first occurrence wins: {a, b, a} becomes {a, b}, so Primary stays a.
    std::vector<report::Component *> unique;
    for (report::Component *component : components)
        if (component && std::find(unique.begin(), unique.end(), component) == unique.end())
            unique.push_back(component);
    // Order counts: the same components in another order is a change and emits changed.
    if (unique == m_items)
        return;
    m_items = std::move(unique);
    emit changed();
}

void DesignSelection::Select(report::Component *component)
{
    Set(component ? std::vector<report::Component *>{component} : std::vector<report::Component *>{});
}

void DesignSelection::Add(report::Component *component)
{
    // Adding a component already present, or null, leaves the list as it was, so no signal
    // follows.
    std::vector<report::Component *> items = m_items;
    items.push_back(component);
    Set(std::move(items));
}

void DesignSelection::Toggle(report::Component *component)
{
    // Toggling null finds nothing, appends null, and Set drops it again, leaving no change.
    std::vector<report::Component *> items = m_items;
    const auto found = std::find(items.begin(), items.end(), component);
    if (found != items.end())
        items.erase(found);
    else
        items.push_back(component);
    Set(std::move(items));
}

void DesignSelection::Clear()
{
    Set({});
}

void DesignSelection::ChildRemoved(report::Component &, std::size_t, report::Component &child)
{
    // What was under the removed component went with it.
    std::vector<report::Component *> items;
    for (report::Component *item : m_items) {
        bool gone = false;
        // An item goes if it, or any ancestor on its parent chain, is the removed child.
        for (const report::Component *up = item; up && !gone; up = up->Parent())
            gone = up == &child;
        if (!gone)
            items.push_back(item);
    }
    Set(std::move(items));
}

void DesignSelection::ReportReset()
{
    Clear();
}
