#include "conversion/LegacyTextEncoder.h"

#include "conversion/LegacyConv.h"

#include <algorithm>
#include <cstring>

namespace {

// Printable ASCII and the space stay as they are; they are low bytes.
bool IsAsciiByte(char byte)
{
    return byte >= 0x20 && byte < 0x7F;
}

} // namespace

LegacyTextEncoder::LegacyTextEncoder()
{
    std::fill(std::begin(m_persian), std::end(m_persian), 0);
    const TLegacyConv conv;
    for (int byte = 0xFF; byte >= 0x90; --byte) {
        const quint16 unit = conv.LegacyToUnicode[byte];
        const bool breaksWord = std::strchr(WordBreakSet, byte) != nullptr;
        if (unit >= 0x600 && unit < 0x700 && !breaksWord && byte != 0xEE)
            m_persian[unit - 0x600] = static_cast<unsigned char>(byte);
    }
}

unsigned char LegacyTextEncoder::PersianByte(char16_t unit) const
{
    return unit >= 0x600 && unit < 0x700 ? m_persian[unit - 0x600] : 0;
}

// Each character becomes one byte in reading order. The conversion reverses
// the stored bytes but keeps each run of ASCII bytes (with the spaces inside
// it) in stored order. So text with a Persian letter is cut into Persian
// letters, spaces and ASCII runs from one non-space to the last non-space
// before the next Persian letter; the groups are stored in reverse order,
// each run as it reads. Text without a Persian letter is stored as it reads.
QByteArray LegacyTextEncoder::Encode(QStringView text) const
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool visual = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const unsigned char persian = PersianByte(unit);
        visual = visual || persian != 0;
        bytes.append(persian != 0 ? static_cast<char>(persian) : unit >= 0x20 && unit < 0x7F ? char(unit) : '?');
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    if (!visual)
        return bytes;

    QByteArray stored;
    stored.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        qsizetype end = i + 1;
        QByteArray group;
        if (bytes[i] != ' ' && IsAsciiByte(bytes[i])) {
            for (qsizetype j = end; j < bytes.size() && IsAsciiByte(bytes[j]); ++j) {
                if (bytes[j] != ' ')
                    end = j + 1;
            }
            group = bytes.mid(i, end - i);
            // The visual path shows 0x28 as ")" and 0x29 as "(".
            for (char &byte : group)
                byte = byte == '(' ? ')' : byte == ')' ? '(' : byte;
        } else {
            group = bytes.mid(i, 1);
        }
        stored.prepend(group);
        i = end;
    }
    return stored;
}
