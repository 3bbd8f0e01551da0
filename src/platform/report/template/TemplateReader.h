#pragma once

#include "platform/report/template/Report.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace report {

// Reads the report pack's XML template format into a Report, leniently, as
// real files demand: either decimal separator, attribute bytes that are not
// UTF-8, text after the root element, old attribute names, defaults left out.
// Whatever the model does not type is kept for the writer. No entity is
// resolved beyond the predefined ones and no script is run.
class TemplateReader
{
public:
    // Reads bytes into report, which is emptied first. folder is where the
    // parent of an inherited report is looked for. Returns the errors, each a
    // sentence; on errors the report holds what could be read.
    static QStringList Read(const QByteArray &bytes, Report &report, const QString &folder = {});

    // Reads the file at path; an unreadable file is an error.
    static QStringList ReadFile(const QString &path, Report &report);
};

} // namespace report
