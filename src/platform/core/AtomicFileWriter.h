#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Replaces a file's content as a whole or not at all. The new content is
// written beside the file, every write, the flush to the disk and the close
// are checked, and only a complete copy is renamed into place, so a full
// disk or a write limit leaves the previous file whole. Through a link, the
// file it points at is replaced and the link stays a link. An existing file
// that the process may not write is refused, as opening it would be.
class AtomicFileWriter
{
public:
    enum class Permissions {
        OwnerOnly,     // read and write for the owner alone
        LikeExisting,  // the replaced file's, or the ordinary ones for a new file
    };

    // 0 when path holds bytes, else the system's error number of the step
    // that failed; nothing is left behind but the previous file.
    static int Replace(const QString &path, const QByteArray &bytes, Permissions permissions);
};

} // namespace platform
