#include "platform/settings/IniFileWriter.h"

#include "platform/settings/FileStreamError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Writes all bytes and flushes them to the disk; false with errno set otherwise.
bool WriteAllAndSync(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t count = ::write(fd, data, static_cast<size_t>(left));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += count;
        left -= count;
    }
    return ::fsync(fd) == 0;
}

// The file that a write replaces: through a link, the file it points at, so
// that the link stays a link.
QString ReplacedFile(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

// An existing file that the process may not read or write is refused as it
// was before any byte is written: replacing it by a rename would otherwise
// bypass its permissions.
void CheckExistingFile(const QString &path, const QByteArray &nativePath)
{
    struct stat info;
    if (::stat(nativePath.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw FileStreamError::OpenError(path, errno);
    ::close(fd);
    if (::access(nativePath.constData(), W_OK) != 0)
        throw FileStreamError::CreateError(path, errno);
}

} // namespace

void IniFileWriter::Write(const QString &path, const IniDocument &document)
{
    const QByteArray target = QFile::encodeName(ReplacedFile(path));
    CheckExistingFile(path, target);

    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        throw FileStreamError::CreateError(path, errno);
    bool done = WriteAllAndSync(fd, Format(document));
    int errorNumber = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        errorNumber = errno;
    }
    if (done && ::rename(temporary.constData(), target.constData()) != 0) {
        done = false;
        errorNumber = errno;
    }
    if (done)
        return;
    ::unlink(temporary.constData());
    throw FileStreamError::CreateError(path, errorNumber);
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
