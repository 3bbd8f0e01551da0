#pragma once

#include "platform/core/Exception.h"

namespace platform {

// A file that could not be opened or created. Its Message names the file's
// full path and gives the system's description of the error number.
class FileStreamError : public Exception
{
public:
    static FileStreamError OpenError(const QString &path, int errorNumber);
    static FileStreamError CreateError(const QString &path, int errorNumber);

private:
    explicit FileStreamError(const QString &message);
};

} // namespace platform
