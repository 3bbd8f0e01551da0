#pragma once

#include <QByteArray>
#include <QStringView>

// Writes display text back into the accounting package's legacy code page in
// visual order, for sample and test goods files: TLegacyConv gives the text
// back for every text without spaces at its ends made of the Persian letters
// of the legacy table, printable ASCII and spaces. Any other character is
// written as "?". Digits are written as ASCII digits, so that a serial reads
// the same in the lookup's code page.
class LegacyTextEncoder {
public:
    LegacyTextEncoder();

    QByteArray Encode(QStringView text) const;

private:
    unsigned char PersianByte(char16_t unit) const;

    // UTF-16 code unit (U+0600 to U+06FF) to a Persian letter's legacy byte
    // (0x90 or above) that adds nothing: never a word-break byte, never 0xEE.
    // 0 where the table has none.
    unsigned char m_persian[0x100];
};
