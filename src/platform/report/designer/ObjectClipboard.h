#pragma once

#include <QString>

#include <memory>
#include <vector>

class QMimeData;

namespace report {
class Component;
class Report;
} // namespace report

namespace report::designer {

// Objects and bands on the clipboard travel as a template: a report whose
// one page holds them, in the template format, under their own type and as
// plain text, so that another designer (or a text editor) can take them.
inline constexpr char kObjectsMimeType[] = "application/x-report-objects";

// The clipboard form of components of report: each with what it holds,
// those inside another one of them only once, in report order.
std::unique_ptr<QMimeData> ObjectsToMime(const Report &report, const std::vector<const Component *> &components);

// The components that data holds, as new components named so that none
// clashes with a name in report; empty when data holds no template with
// objects or bands.
std::vector<std::unique_ptr<Component>> ObjectsFromMime(const QMimeData &data, const Report &report);

} // namespace report::designer
