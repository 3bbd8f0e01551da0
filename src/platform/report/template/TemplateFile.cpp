/*
 * Loads and saves a whole report through the template reader and writer, checking first that the
 * path names a file and stamping the save time.
 */
#include "platform/report/template/TemplateFile.h"

#include "platform/report/template/TemplateReader.h"
#include "platform/report/template/TemplateWriter.h"

#include <QDateTime>
#include <QFileInfo>

namespace report {

bool TemplateFileExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool LoadFromFile(Report &report, const QString &path, bool exceptionIfNotFound, QStringList &errors)
{
    report.Clear();
    if (!TemplateFileExists(path)) {
        if (exceptionIfNotFound)
            errors.append(QStringLiteral("The file \"%1\" was not found.").arg(path));
        // The report was emptied above, so observers are told of the reset even when nothing was
        // read.
        report.NotifyReset();
        return false;
    }
    errors += TemplateReader::ReadFile(path, report);
    return true;
}

QString SaveToFile(Report &report, const QString &path)
{
    const double previous = report.LastChange;
    report.LastChange = CurrentDelphiDateTime();
    const QString error = TemplateWriter::WriteFile(report, path);
    // A failed write puts the old stamp back, so a failed save leaves the report as it was.
    if (!error.isEmpty())
        report.LastChange = previous;
    return error;
}

double CurrentDelphiDateTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Adds the days since the Delphi epoch to the elapsed fraction of today; for example 06:00
    // adds 21600000 / 86400000 = 0.25.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(now.date())) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

} // namespace report
