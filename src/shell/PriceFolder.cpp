/*
 * Checks a given folder for the price file knl.dat.
 */
#include "shell/PriceFolder.h"

#include <QFileInfo>

bool FolderHoldsPriceFile(const QString &folder)
{
    return QFileInfo(folder + QStringLiteral("/knl.dat")).isFile();
}
