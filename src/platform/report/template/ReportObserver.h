#pragma once

#include <QString>

#include <cstddef>

namespace report {

class Component;

// Told of every change made through the editing calls, after it is made, so
// that views follow the model without polling. Register on the Report.
class ReportObserver
{
public:
    virtual ~ReportObserver() = default;

    // parent's child at index is new.
    virtual void ChildInserted(Component &parent, std::size_t index);
    // child was at index under parent; it still lives, owned by whoever took it.
    virtual void ChildRemoved(Component &parent, std::size_t index, Component &child);
    // parent's child at from now stands at to.
    virtual void ChildMoved(Component &parent, std::size_t from, std::size_t to);
    // The property stored under attributeName (as "Left" or "Font.Name") changed.
    virtual void PropertyChanged(Component &component, const QString &attributeName);
    // The whole report was replaced (loaded, or emptied for a new one): every
    // component pointer held before is stale.
    virtual void ReportReset();
};

} // namespace report
