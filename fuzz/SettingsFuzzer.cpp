#include "platform/settings/IniFileReader.h"
#include "platform/settings/StoredTextCodec.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Reads the input as a settings file's bytes and decodes every value the
// way the properties store restores the two boxes' texts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const platform::IniDocument document = platform::IniFileReader::Parse(platform::IniFileReader::Decode(bytes));
    const int version = document.Value(QStringLiteral("Main"), QStringLiteral("Version")).value_or(QString()).toInt();
    for (const platform::IniSection &section : document.Sections()) {
        for (const platform::IniSection::Entry &entry : section.entries)
            platform::StoredTextCodec::Decode(entry.value, version);
    }
    return 0;
}
