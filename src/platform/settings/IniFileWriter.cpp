#include "platform/settings/IniFileWriter.h"

#include "platform/core/AtomicFileWriter.h"
#include "platform/settings/FileStreamError.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// An existing file that the process may not read is refused as it was
// before any byte is written.
void CheckExistingFile(const QString &path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    struct stat info;
    if (::stat(nativePath.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw FileStreamError::OpenError(path, errno);
    ::close(fd);
}

} // namespace

void IniFileWriter::Write(const QString &path, const IniDocument &document)
{
    CheckExistingFile(path);
    // The file holds the exit password in plain text.
    if (const int error = AtomicFileWriter::Replace(path, Format(document), AtomicFileWriter::Permissions::OwnerOnly))
        throw FileStreamError::CreateError(path, error);
}

QByteArray IniFileWriter::Format(const IniDocument &document)
{
    QString text;
    for (const IniSection &section : document.Sections()) {
        text += QLatin1Char('[') + section.name + QLatin1String("]\r\n");
        for (const IniSection::Entry &entry : section.entries)
            text += entry.key + QLatin1Char('=') + entry.value + QLatin1String("\r\n");
        text += QLatin1String("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace platform
