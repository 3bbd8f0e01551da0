#pragma once

#include "platform/report/template/Report.h"

#include <QString>
#include <QStringList>

// The load and save operations that the report component offers over a
// template file.
namespace report {

// Whether path names an existing file; a folder of that name is no file.
bool TemplateFileExists(const QString &path);

// Empties report, then reads the file at path into it. Returns whether the
// file existed; the reading errors (and, with exceptionIfNotFound, the
// missing file) go to errors.
bool LoadFromFile(Report &report, const QString &path, bool exceptionIfNotFound, QStringList &errors);

// Stamps report.LastChange with the current time and writes the whole report
// to path. Returns an error sentence, empty on success.
QString SaveToFile(Report &report, const QString &path);

// The current time as a Delphi TDateTime (days since 1899-12-30, local time).
double CurrentDelphiDateTime();

} // namespace report
