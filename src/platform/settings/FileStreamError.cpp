/*
 * Builds the messages that FileStreamError carries. Each factory fills a fixed pattern with the
 * path and the system's text for the error number, then passes it to the private constructor.
 */
#include "platform/settings/FileStreamError.h"

#include <cstring>

namespace platform {

namespace {
QString Describe(const char *pattern, const QString &path, int errorNumber)
{
    // Both arguments are substituted in one pass, so a "%2" inside the path is not replaced by the
    // error text.
    return QString::fromUtf8(pattern).arg(path, QString::fromLocal8Bit(std::strerror(errorNumber)));
}
} // namespace

FileStreamError::FileStreamError(const QString &message)
    : Exception(message)
{
}

FileStreamError FileStreamError::OpenError(const QString &path, int errorNumber)
{
    return FileStreamError(Describe("Cannot open file \"%1\". %2", path, errorNumber));
}

FileStreamError FileStreamError::CreateError(const QString &path, int errorNumber)
{
    return FileStreamError(Describe("Cannot create file \"%1\". %2", path, errorNumber));
}

} // namespace platform
