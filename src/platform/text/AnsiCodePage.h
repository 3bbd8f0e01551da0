#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The single-byte code page of the goods files' plain texts (barcodes, the
// scanned key, the plain legacy texts): Windows-1256, the Arabic-script
// Windows code page that the accounting package's machines run under.
namespace platform {

// Each byte becomes one UTF-16 code unit; a 0 byte becomes U+0000.
QString AnsiToUnicode(QByteArrayView bytes);

// Each character becomes one byte; a character that the code page lacks
// becomes "?" (one "?" for a character outside the Basic Multilingual Plane).
QByteArray UnicodeToAnsi(QStringView text);

} // namespace platform
