#pragma once

#include <QString>

namespace testsupport {

// The folder of real data files kept beside the repository.
inline QString SharedDir() { return QStringLiteral(PRICECHECK_SHARED_DIR); }
inline QString TemplateFixturesDir() { return SharedDir() + QStringLiteral("/fixtures/templates"); }

} // namespace testsupport
