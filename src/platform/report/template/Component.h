#pragma once

#include "platform/report/template/TemplateNode.h"

#include <QString>

#include <memory>
#include <vector>

namespace report {

class PropertyVisitor;

// Everything a template holds is a component: the report, its pages, bands
// and objects. Each keeps its typed properties as members, its typed
// children in Objects (in file order), and in Source whatever else the file
// said about it, so that a write gives back what was read.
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

    std::vector<std::unique_ptr<Component>> Objects;
    TemplateNode Source;

    // Lists the typed properties; subclasses add theirs after the base ones.
    virtual void VisitProperties(PropertyVisitor &visitor);

    // The first component of this name among all components below this one.
    Component *FindComponent(const QString &name) const;

    // The typed children of one kind, in file order.
    template <typename T>
    std::vector<T *> ChildrenOf() const
    {
        std::vector<T *> found;
        for (const auto &object : Objects)
            if (auto *typed = dynamic_cast<T *>(object.get()))
                found.push_back(typed);
        return found;
    }
};

} // namespace report
