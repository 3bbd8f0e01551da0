#pragma once

#include "platform/report/template/Report.h"

#include <QByteArray>
#include <QString>

namespace report {

// Writes a Report in the report pack's XML template format: UTF-8, two
// spaces of indentation, one attribute per property, numbers with a dot.
// What the reader kept is written back as it was, so a report read and
// written unchanged gives the same bytes.
class TemplateWriter
{
public:
    static QByteArray Write(const Report &report);

    // Replaces the file at path as a whole, keeping its permissions, so a
    // failed write (a full disk included) leaves the previous file whole.
    // Returns an error sentence that names the file and the system's reason,
    // empty on success.
    static QString WriteFile(const Report &report, const QString &path);
};

} // namespace report
