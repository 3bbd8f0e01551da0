#pragma once

#include <QString>
#include <QtGlobal>

// A regular file opened for reading, and only that: a FIFO, a device, a
// folder or a link to any of them counts as a file that cannot be opened.
// The open never waits (a FIFO without a writer does not block it), and the
// reads stop at the size the file had when it was opened, so a file that
// grows while it is read, or an endless one, still ends.
class RegularFile {
public:
    explicit RegularFile(const QString &path);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // The size at the open.
    qint64 Size() const { return m_size; }

    // Reads up to `count` records of recordSize bytes from the current
    // position, record r to first + r * stride. Returns the number of records
    // read whole: fewer at the opened size, at the end of the data (a file
    // that shrank) and at a read error. A record read in part leaves some of
    // its bytes at its place.
    qint64 ReadRecords(char *first, qint64 stride, qint64 recordSize, qint64 count);

private:
    int m_fd = -1;
    qint64 m_size = 0;
    qint64 m_left = 0;
};
