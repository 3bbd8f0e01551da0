/*
 * Gives every component its name property and the lookups over its children. IndexOf compares
 * addresses among the direct children only. FindComponent searches the whole subtree below, depth
 * first. Subclasses extend the property list by calling this base VisitProperties first.
 */
#include "platform/report/template/Component.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {
namespace {

template <typename Self, typename Visitor>
void VisitComponent(Self &self, Visitor &visitor)
{
    visitor.Text("Name", self.Name, QString());
}

} // namespace

Component::Component(QString className) : ClassName(std::move(className)) {}

Component::~Component() = default;

void Component::VisitProperties(PropertyVisitor &visitor)
{
    VisitComponent(*this, visitor);
}

void Component::VisitProperties(ConstPropertyVisitor &visitor) const
{
    VisitComponent(*this, visitor);
}

int Component::IndexOf(const Component *child) const
{
    // A linear scan by address, so a grandchild or a null pointer gives -1.
    for (std::size_t index = 0; index < m_children.size(); ++index)
        if (m_children[index].get() == child)
            return static_cast<int>(index);
    return -1;
}

// Pre-order in file order: each child is compared before its own children, and then the next child
// is tried. When a name appears twice, the one reached first this way wins. The starting component
// itself is never compared.
template <typename Self>
Self *Component::Find(Self &self, const QString &name)
{
    for (const auto &child : self.m_children) {
        if (child->Name == name)
            return child.get();
        if (Self *found = Find<Self>(*child, name))
            return found;
    }
    return nullptr;
}

Component *Component::FindComponent(const QString &name)
{
    return Find(*this, name);
}

const Component *Component::FindComponent(const QString &name) const
{
    return Find(*this, name);
}

} // namespace report
