#pragma once

#include "platform/report/template/Component.h"

#include <QString>

#include <memory>

namespace report {

// A new, empty component for an element name under parent: pages under the
// report, bands and objects under a page, objects under a band. Null for a
// kind that the model does not type; such elements are kept as read.
std::unique_ptr<Component> CreateComponent(const QString &className, const Component &parent);

} // namespace report
