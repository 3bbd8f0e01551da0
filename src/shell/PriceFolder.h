#pragma once

#include <QString>

// Whether folder followed by "/knl.dat" names an existing file, directly or
// through a link; a folder of that name, a missing path and one that cannot
// be queried do not count. The separator is added whatever the folder ends
// with, so an empty folder names "/knl.dat".
bool FolderHoldsPriceFile(const QString &folder);
