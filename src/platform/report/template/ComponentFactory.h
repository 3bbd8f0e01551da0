#pragma once

#include "platform/report/template/Component.h"

#include <QString>

#include <memory>

namespace report {

// A new, empty component for an element name under parent: pages under the
// report, bands and objects under a page, objects under a band (a
// ForeignView for an object of a kind the engine does not know). Null for
// anything else, which is kept as read.
std::unique_ptr<Component> CreateComponent(const QString &className, const Component &parent);

} // namespace report
