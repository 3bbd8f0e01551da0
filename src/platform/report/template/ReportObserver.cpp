/*
 * Gives every notification an empty body, so an observer overrides only the changes it needs and
 * ignores the rest.
 */
#include "platform/report/template/ReportObserver.h"

namespace report {

void ReportObserver::ChildInserted(Component &, std::size_t) {}
void ReportObserver::ChildRemoved(Component &, std::size_t, Component &) {}
void ReportObserver::ChildMoved(Component &, std::size_t, std::size_t) {}
void ReportObserver::PropertyChanged(Component &, const QString &) {}
void ReportObserver::ReportReset() {}

} // namespace report
