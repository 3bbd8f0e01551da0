/*
 * Builds the template file's path from the folder of the program file.
 */
#include "display/template/TemplatePath.h"

#include <QCoreApplication>

#include <algorithm>

namespace display {

QString TemplatePathFor(const QString &programFile)
{
    const qsizetype slash = programFile.lastIndexOf(u'/');
    // A path with no slash (index -1) gives an empty folder, so "prog" yields
    // "/cu_price_show.dat", while "/opt/app/prog" yields "/opt/app/cu_price_show.dat".
    const QString folder = slash == 0 ? QStringLiteral("/") : programFile.left(std::max<qsizetype>(slash, 0));
    return folder + QStringLiteral("/cu_price_show.dat");
}

QString TemplatePath()
{
    return TemplatePathFor(QCoreApplication::applicationFilePath());
}

} // namespace display
