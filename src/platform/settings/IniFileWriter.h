#pragma once

#include "platform/settings/IniDocument.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Writes INI text as IniFileReader reads it: UTF-8 with its signature, "[name]"
// section lines, "key=value" lines without blanks around "=", CR LF after
// every line and an empty line closing each section.
class IniFileWriter
{
public:
    // Replaces the file at path by the document. The new content goes to a
    // file of its own beside it, readable by its owner only, and is renamed
    // into place once it is complete, so a failure leaves the previous file
    // whole. Throws FileStreamError: "Cannot open file" when an existing file
    // cannot be read, "Cannot create file" when it cannot be written.
    static void Write(const QString &path, const IniDocument &document);

    static QByteArray Format(const IniDocument &document);
};

} // namespace platform
