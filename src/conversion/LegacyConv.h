#pragma once

#include <QString>
#include <QtGlobal>

// The legacy bytes after which a word ends when a high byte (a Persian letter
// or one of the code page's symbols 0x8A and above) follows in reading order:
// the conversion puts a space there. 0-terminated.
extern const char WordBreakSet[];

// The first byte of a 0-terminated string that is not 0x20; only 0x20 is
// skipped.
const char *SkipSpaces(const char *text);

// Turns the goods files' fixed-width text fields, stored in the accounting
// package's single-byte Persian code page in visual order, into trimmed
// display text in reading order.
struct TLegacyConv {
    TLegacyConv();

    // source: the field's first byte; length: its width, or 0 for a
    // 0-terminated string. The text ends at the field's first 0 byte. Every
    // byte sequence converts; a negative length gives the empty text.
    QString ConvertLegacyText(const char *source, int length) const;

    quint16 LegacyToUnicode[256];
};
