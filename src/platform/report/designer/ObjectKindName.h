#pragma once

#include <QString>

namespace report {
class Component;
}

// What a person calls a component's kind: "Text", "Barcode", "Master data
// band", "Page"; the stored class name for kinds the engine does not know.
QString ObjectKindName(const report::Component &component);
