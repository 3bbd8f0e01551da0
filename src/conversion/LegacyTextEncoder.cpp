#include "conversion/LegacyTextEncoder.h"

#include "conversion/LegacyConv.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsAsciiText(char16_t unit)
{
    return unit > 0x20 && unit < 0x7F;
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

// The conversion reverses the stored bytes but keeps each run of ASCII bytes
// (with the spaces inside it) in stored order. So the reading-order text is
// cut into Persian letters, spaces and ASCII runs from one non-space to the
// last non-space before the next Persian letter; the pieces are stored in
// reverse order, each run as it reads. Text without a Persian letter is
// stored as it reads.
QByteArray LegacyTextEncoder::Encode(QStringView text) const
{
    const bool visual = std::any_of(text.begin(), text.end(), [this](QChar c) { return PersianByte(c.unicode()) != 0; });

    QByteArray stored;
    stored.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t unit = text[i].unicode();
        qsizetype end = i + 1;
        QByteArray piece;
        if (IsAsciiText(unit)) {
            for (qsizetype j = end; j < text.size() && (IsAsciiText(text[j].unicode()) || text[j] == u' '); ++j) {
                if (text[j] != u' ')
                    end = j + 1;
            }
            piece = text.mid(i, end - i).toLatin1();
            if (visual) {
                // The visual path shows 0x28 as ")" and 0x29 as "(".
                for (char &byte : piece)
                    byte = byte == '(' ? ')' : byte == ')' ? '(' : byte;
            }
        } else if (unit == u' ') {
            piece = " ";
        } else if (const unsigned char byte = PersianByte(unit)) {
            piece = QByteArray(1, static_cast<char>(byte));
        } else {
            piece = "?";
        }
        stored.prepend(piece);
        i = end;
    }
    return stored;
}
