#include "platform/core/AtomicFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kNameAttempts = 100;
// As deep as the system itself follows links.
constexpr int kMaxLinks = 40;

// The file that a write replaces: through links, the file they point at,
// which a link to a missing file creates.
QByteArray ReplacedFile(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < kMaxLinks && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return QFile::encodeName(file.filePath());
}

QByteArray FolderOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : file.left(slash);
}

// A name beside target that no file has yet is looked for by chance, as
// mkstemp does.
QByteArray SpareName(const QByteArray &target)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = target + '.';
    for (int i = 0; i < 6; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters - 1))];
    return name;
}

bool WriteAll(int fd, const QByteArray &bytes)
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
    return true;
}

// Gives the unnamed file open at fd a spare name beside target; name is
// set only when the link was made.
bool LinkUnnamed(int fd, const QByteArray &target, QByteArray &name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray candidate = SpareName(target);
        // Without /proc the descriptor itself is linked, which needs more rights.
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(), AT_SYMLINK_FOLLOW) == 0
            || (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, candidate.constData(), AT_EMPTY_PATH) == 0)) {
            name = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Opens a new file beside target. The content goes first to a file without
// a name, so that a process killed while writing leaves nothing behind; only
// file systems that have no such files get a named one at once.
int OpenSpare(const QByteArray &target, mode_t mode, QByteArray &name)
{
    const int fd = ::open(FolderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = SpareName(target);
        const int named = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
        if (named >= 0 || errno != EEXIST)
            return named;
    }
    return -1;
}

} // namespace

int AtomicFileWriter::Replace(const QString &path, const QByteArray &bytes, Permissions permissions)
{
    const QByteArray target = ReplacedFile(path);
    struct stat existing;
    const bool exists = ::stat(target.constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    // Replacing by a rename would otherwise bypass the file's own permissions.
    if (exists && ::access(target.constData(), W_OK) != 0)
        return errno;

    QByteArray name;
    const int fd = OpenSpare(target, permissions == Permissions::OwnerOnly ? 0600 : 0666, name);
    if (fd < 0)
        return errno;
    bool done = (permissions != Permissions::LikeExisting || !exists || ::fchmod(fd, existing.st_mode & 07777) == 0)
                && WriteAll(fd, bytes) && ::fsync(fd) == 0 && (!name.isEmpty() || LinkUnnamed(fd, target, name));
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(name.constData(), target.constData()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        if (!name.isEmpty())
            ::unlink(name.constData());
        return error;
    }
    // The rename itself reaches the disk with its folder.
    const int folder = ::open(FolderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return 0;
}

} // namespace platform
