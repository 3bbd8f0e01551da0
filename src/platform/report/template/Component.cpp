#include "platform/report/template/Component.h"

#include "platform/report/template/PropertyVisitor.h"

namespace report {

Component::Component(QString className) : ClassName(std::move(className)) {}

Component::~Component() = default;

void Component::VisitProperties(PropertyVisitor &visitor)
{
    visitor.Text("Name", Name, QString());
}

Component *Component::FindComponent(const QString &name) const
{
    for (const auto &object : Objects) {
        if (object->Name == name)
            return object.get();
        if (Component *found = object->FindComponent(name))
            return found;
    }
    return nullptr;
}

} // namespace report
