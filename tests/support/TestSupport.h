#pragma once

#include <QDir>
#include <QString>

namespace testsupport {

// The folder of real data files kept beside the repository.
inline QString SharedDir() { return QStringLiteral(PRICECHECK_SHARED_DIR); }
inline QString TemplateFixturesDir() { return SharedDir() + QStringLiteral("/fixtures/templates"); }

// Where tests keep pictures for a person to look at: in the temporary
// folder, out of the repository.
inline QString PictureFolder() { return QDir::tempPath() + QStringLiteral("/pricechecker-png"); }

} // namespace testsupport
