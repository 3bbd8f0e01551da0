#pragma once

#include "platform/settings/IniDocument.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// Reads INI text as IniFileWriter writes it and as people edit it by hand:
// any of the Unicode signatures or none, any line ending, blanks, comments.
class IniFileReader
{
public:
    // The document in the file at path; nullopt when no regular file of that
    // name exists. Throws FileStreamError ("Cannot open file") when the file
    // exists but cannot be read, or is larger than any settings file (1 MiB).
    static std::optional<IniDocument> Read(const QString &path);

    // The text of a file's bytes: UTF-8, UTF-16 LE or UTF-16 BE after their
    // signature, otherwise the single-byte code page.
    static QString Decode(const QByteArray &bytes);

    static IniDocument Parse(const QString &text);
};

} // namespace platform
