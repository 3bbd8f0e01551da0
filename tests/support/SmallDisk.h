#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Writes into folder until its disk has no room left.
inline void FillUp(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(1024, 'x');
    while (filler.write(block) > 0) {
    }
}

namespace detail {

inline bool WriteFile(const char *path, const QByteArray &text)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(text) == text.size();
}

// Makes folder, for this process alone, a file system of 64 KiB: a tmpfs
// in a mount namespace of its own (in a user namespace of its own when the
// process is no administrator).
inline bool MountSmallDisk(const QString &folder)
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    if (uid != 0
        && !(WriteFile("/proc/self/setgroups", "deny")
             && WriteFile("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
             && WriteFile("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1")))
        return false;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
           && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0;
}

} // namespace detail

// Runs work in a child process in which folder is a small file system of
// its own, and returns what work returned; nullopt where the system lets
// no process mount one.
inline std::optional<QByteArray> OnSmallDisk(const QString &folder, const std::function<QByteArray()> &work)
{
    constexpr int kNoMount = 77;
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (!detail::MountSmallDisk(folder))
            ::_exit(kNoMount);
        const QByteArray result = work();
        const bool sent = ::write(channel[1], result.constData(), static_cast<size_t>(result.size())) == result.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray result;
    char buffer[4096];
    for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, count);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoMount)
        return std::nullopt;
    return result;
}

} // namespace testsupport
