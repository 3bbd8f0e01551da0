#pragma once

#include "platform/report/template/TemplateNode.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

namespace report {

class ConstPropertyVisitor;
class PropertyVisitor;

// Everything a template holds is a component: the report, its pages, bands
// and objects. Each keeps its typed properties as members, its typed
// children (in file order, which is also drawing order), and in Source
// whatever else the file said about it, so that a write gives back what was
// read. Children change only through the editing calls of ModelEditing.h,
// which keep Source in step and tell the report's observers.
class Component
{
public:
    explicit Component(QString className);
    virtual ~Component();

    Component(const Component &) = delete;
    Component &operator=(const Component &) = delete;

    // The element name the component is stored under, as "TfrxMemoView".
    QString ClassName;
    QString Name;
    // Read from a parent report and written back as an "inherited" element.
    bool Inherited = false;

    TemplateNode Source;

    // Lists the typed properties; subclasses add theirs after the base ones.
    // The first form lets the visitor change them, the second only read.
    virtual void VisitProperties(PropertyVisitor &visitor);
    virtual void VisitProperties(ConstPropertyVisitor &visitor) const;

    std::size_t ChildCount() const { return m_children.size(); }
    Component *ChildAt(std::size_t index) { return m_children.at(index).get(); }
    const Component *ChildAt(std::size_t index) const { return m_children.at(index).get(); }
    Component *Parent() { return m_parent; }
    const Component *Parent() const { return m_parent; }
    // The place of a direct child, or -1 when child is none of them.
    int IndexOf(const Component *child) const;

    // The first component of this name among all components below this one.
    Component *FindComponent(const QString &name);
    const Component *FindComponent(const QString &name) const;

    // The typed children of one kind, in file order.
    template <typename T>
    std::vector<T *> ChildrenOf()
    {
        return Collect<T>(*this);
    }
    template <typename T>
    std::vector<const T *> ChildrenOf() const
    {
        return Collect<const T>(*this);
    }

private:
    friend class ComponentTree;

    template <typename Self>
    static Self *Find(Self &self, const QString &name);

    template <typename T, typename Self>
    static std::vector<T *> Collect(Self &self)
    {
        std::vector<T *> found;
        for (const auto &child : self.m_children)
            if (auto *typed = dynamic_cast<T *>(child.get()))
                found.push_back(typed);
        return found;
    }

    std::vector<std::unique_ptr<Component>> m_children;
    Component *m_parent = nullptr;
    // For a component taken out: how many kept elements of its parent stood
    // directly in front of it, so that putting it back puts it between the
    // same ones. A new component goes after all of them.
    std::size_t m_keptInFront = static_cast<std::size_t>(-1);
};

} // namespace report
