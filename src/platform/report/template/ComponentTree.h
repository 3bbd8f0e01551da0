#pragma once

#include "platform/report/template/Component.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace report {

// The one place that changes a component's children. It keeps the places of
// the elements kept in Source (each stands before the typed child it was
// read before), so that inserting a child and taking it out again writes the
// same bytes. It tells no observer: the reader builds a report through it,
// and the editing calls of ModelEditing.h add the notices.
class ComponentTree
{
public:
    static void Insert(Component &parent, std::size_t index, std::unique_ptr<Component> child);
    static std::unique_ptr<Component> Take(Component &parent, std::size_t index);
    // Moves the child at from to stand at to. A kept element stays in front
    // of the child it stood in front of, so moving back restores the file.
    static void Move(Component &parent, std::size_t from, std::size_t to);
    // Takes every child, leaving the kept elements in front of the first
    // child that comes back.
    static std::vector<std::unique_ptr<Component>> TakeAll(Component &parent);
};

} // namespace report
