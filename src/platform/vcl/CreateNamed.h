#pragma once

#include <QLatin1String>

// Makes a component of a form the way the form designer does: of its class,
// on its parent (a control's parent control, or the form or component that
// owns a non-visual one) and under the name by which the form and its tests
// find it.
template <class Component, class Parent>
Component *CreateNamed(Parent *parent, const char *name)
{
    auto *component = new Component(parent);
    component->setObjectName(QLatin1String(name));
    return component;
}
