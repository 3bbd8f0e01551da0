#include "platform/settings/IniFileReader.h"

#include "platform/settings/FileStreamError.h"
#include "platform/text/Trim.h"
#include "platform/text/AnsiCodePage.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Real settings files hold a few lines; a larger one is refused as a file
// that cannot be read rather than read into memory whole.
constexpr qsizetype kMaxFileSize = 1024 * 1024;

// The whole content of an open descriptor, or the errno of the failed read
// (EFBIG for a file that has grown past the limit).
std::optional<QByteArray> ReadAll(int fd, int &errorNumber)
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            errorNumber = errno;
            return std::nullopt;
        }
        bytes.append(buffer, count);
        if (bytes.size() > kMaxFileSize) {
            errorNumber = EFBIG;
            return std::nullopt;
        }
    }
}

QString DecodeUnicode(QStringConverter::Encoding encoding, const QByteArray &bytes, qsizetype signatureSize)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes).sliced(signatureSize));
}

} // namespace

std::optional<IniDocument> IniFileReader::Read(const QString &path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    struct stat info;
    if (::stat(nativePath.constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw FileStreamError::OpenError(path, errno);
    }
    // A folder or a device of that name is no settings file.
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    if (info.st_size > kMaxFileSize)
        throw FileStreamError::OpenError(path, EFBIG);

    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw FileStreamError::OpenError(path, errno);
    int errorNumber = 0;
    const std::optional<QByteArray> bytes = ReadAll(fd, errorNumber);
    ::close(fd);
    if (!bytes)
        throw FileStreamError::OpenError(path, errorNumber);
    return Parse(Decode(*bytes));
}

QString IniFileReader::Decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return DecodeUnicode(QStringConverter::Utf8, bytes, 3);
    if (bytes.startsWith("\xFF\xFE"))
        return DecodeUnicode(QStringConverter::Utf16LE, bytes, 2);
    if (bytes.startsWith("\xFE\xFF"))
        return DecodeUnicode(QStringConverter::Utf16BE, bytes, 2);
    return AnsiToUnicode(bytes);
}

IniDocument IniFileReader::Parse(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    IniDocument document;
    IniSection *section = nullptr;
    for (const QString &rawLine : text.split(lineEnd)) {
        const QString line = Trim(rawLine);
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = &document.AddSection(Trim(line.mid(1, line.size() - 2)));
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (section && equals >= 0)
            section->Add(Trim(line.left(equals)), Trim(line.mid(equals + 1)));
    }
    return document;
}

} // namespace platform
