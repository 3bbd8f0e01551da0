#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

// A file that could not be opened or created. what() holds the message for the
// person (UTF-8): the file's full path and the system's description of the
// error number.
class FileStreamError : public std::runtime_error
{
public:
    static FileStreamError OpenError(const QString &path, int errorNumber);
    static FileStreamError CreateError(const QString &path, int errorNumber);

    QString Message() const { return QString::fromUtf8(what()); }

private:
    explicit FileStreamError(const QString &message);
};

} // namespace platform
