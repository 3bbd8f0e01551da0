/*
 * Opens a path only when it is a regular file and reads fixed-size records from it with readv,
 * either back to back or spaced by a stride in memory. m_left starts at the size seen at open and
 * shrinks with each read, so reads never go past that size.
 */
#include "display/goods/RegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

RegularFile::RegularFile(const QString &path)
{
    // O_NONBLOCK keeps an open of a FIFO from blocking before fstat can reject it; the flag is
    // cleared once the file is known to be regular.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_size = qint64(status.st_size);
    m_left = m_size;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

qint64 RegularFile::ReadRecords(char *first, qint64 stride, qint64 recordSize, qint64 count)
{
    if (m_fd < 0 || recordSize <= 0)
        return 0;
    // The cap uses the size seen at open, so data appended to the file later is not read.
    count = std::min(count, m_left / recordSize);
    const qint64 wanted = count * recordSize;
    // Contiguous records are one range; spaced ones one range each, as many
    // per call as the system takes.
    const qint64 rangeSize = stride == recordSize ? wanted : recordSize;
    std::vector<iovec> ranges;
    ranges.reserve(size_t(std::min<qint64>(IOV_MAX, count)));
    qint64 done = 0;
    while (done < wanted) {
        ranges.clear();
        for (qint64 at = done; at < wanted && ranges.size() < size_t(IOV_MAX);) {
            const qint64 range = at / rangeSize;
            const qint64 within = at % rangeSize;
            // After a partial readv, done can fall inside a range; within resumes at that byte.
            const qint64 length = std::min(rangeSize - within, wanted - at);
            ranges.push_back({first + range * stride + within, size_t(length)});
            at += length;
        }
        const ssize_t n = ::readv(m_fd, ranges.data(), int(ranges.size()));
        // An interrupted call is retried; 0 bytes (the file shrank) or an error ends the loop.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    m_left -= done;
    // Only whole records are counted; the bytes of a partial last record stay written in the
    // buffer.
    return done / recordSize;
}
