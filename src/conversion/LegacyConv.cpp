#include "conversion/LegacyConv.h"

#include "platform/text/AnsiCodePage.h"
#include "platform/text/Trim.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Legacy byte to UTF-16 code unit; row comments give the row's first byte.
constexpr quint16 kLegacyToUnicode[256] = {
    0x0000, 0x0001, 0x0002, 0x011E, 0x011F, 0x00DC, 0x00FC, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x015E,  // 0x00
    0x015F, 0x0130, 0x0131, 0x00D6, 0x0686, 0x00F6, 0x00C7, 0x00E7, 0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F,  // 0x10
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0029, 0x0028, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 0x20
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 0x30
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 0x40
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 0x50
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 0x60
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F,  // 0x70
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x002A, 0x002F, 0x061F, 0x002C, 0x0020, 0x0020,  // 0x80
    0x0640, 0x0622, 0x0627, 0x0627, 0x0626, 0x0621, 0x0628, 0x067E, 0x062A, 0x062B, 0x062C, 0x062C, 0x0686, 0x0686, 0x062D, 0x062D,  // 0x90
    0x062E, 0x062E, 0x062F, 0x0630, 0x0631, 0x0632, 0x0698, 0x0633, 0x0633, 0x0634, 0x0634, 0x0635, 0x0635, 0x0636, 0x0636, 0x0637,  // 0xA0
    0x00B0, 0x00B1, 0x00B2, 0x0005, 0x0017, 0x0017, 0x0017, 0x00B7, 0x00B8, 0x0017, 0x0005, 0x00BB, 0x0004, 0x0004, 0x0004, 0x00BF,  // 0xB0
    0x221F, 0x0015, 0x0016, 0x0019, 0x25AC, 0x0010, 0x0017, 0x0019, 0x221F, 0x00C9, 0x0015, 0x0016, 0x0019, 0x0006, 0x0010, 0x0015,  // 0xC0
    0x0630, 0x0016, 0x0632, 0x0003, 0x221F, 0x0635, 0x0636, 0x0010, 0x0010, 0x0004, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x06A9,  // 0xD0
    0x0638, 0x0639, 0x0639, 0x0639, 0x0639, 0x063A, 0x063A, 0x063A, 0x063A, 0x0641, 0x0642, 0x0642, 0x06A9, 0x06AF, 0x0644, 0x0644,  // 0xE0
    0x0644, 0x0645, 0x0645, 0x0646, 0x0646, 0x0648, 0x0624, 0x0647, 0x0647, 0x0647, 0x0647, 0x06CC, 0x06CC, 0x062D, 0x06CC, 0x0686,  // 0xF0
};

bool IsPlainByte(unsigned char byte)
{
    return byte == 0x01 || byte == 0x02 || (byte >= 0x18 && byte <= 0x8D);
}

bool IsLowByte(unsigned char byte)
{
    return byte < 0x8A;
}

bool IsWordBreak(unsigned char byte)
{
    return byte != 0 && std::strchr(WordBreakSet, static_cast<char>(byte)) != nullptr;
}

// The code page's own digits and symbols become their ASCII forms; 0x8C is
// left to the ANSI code page.
void MapPlainSymbols(std::vector<unsigned char> &text, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        unsigned char &byte = text[i];
        if (byte >= 0x80 && byte <= 0x89)
            byte = static_cast<unsigned char>(byte - 0x50);
        else if (byte == 0x8A)
            byte = '*';
        else if (byte == 0x8B)
            byte = '/';
        else if (byte == 0x8D)
            byte = ',';
    }
}

} // namespace

const char WordBreakSet[] = "\x9B\x9D\xFF\x9F\xA1\xE3\xE4\xE7\xE8\xEB\xF0\xF2\xF4\xF9\xFA\xFC\xFE";

const char *SkipSpaces(const char *text)
{
    while (*text == ' ')
        ++text;
    return text;
}

TLegacyConv::TLegacyConv()
{
    std::copy(std::begin(kLegacyToUnicode), std::end(kLegacyToUnicode), LegacyToUnicode);
}

QString TLegacyConv::ConvertLegacyText(const char *source, int length) const
{
    if (length < 0)
        return QString();
    const qsizetype size = length == 0 ? qsizetype(std::strlen(source)) : qsizetype(length);

    // The field is not terminated: copy it and end it, then drop the leading
    // spaces of a right-aligned field. Both buffers hold the text and two more
    // bytes, so the look-ahead past the last byte reads the terminator.
    std::vector<char> field(size + 2, 0);
    std::memcpy(field.data(), source, size);
    const char *start = SkipSpaces(field.data());
    std::vector<unsigned char> w(size + 2, 0);
    const qsizetype n = qsizetype(std::strlen(start));
    std::memcpy(w.data(), start, n);

    std::replace(w.begin(), w.begin() + n, static_cast<unsigned char>(0x14), static_cast<unsigned char>(0xFF));

    if (std::all_of(w.begin(), w.begin() + n, IsPlainByte)) {
        MapPlainSymbols(w, n);
        return platform::Trim(platform::AnsiToUnicode(QByteArrayView(w.data(), n)));
    }

    // Visual order: reversed, the bytes stand in reading order, except that
    // each run of low bytes (digits, Latin text) must keep its stored order.
    std::reverse(w.begin(), w.begin() + n);
    QString result;
    result.reserve(n * 2);
    qsizetype i = 0;
    while (i < n) {
        qsizetype k = i;
        if (IsLowByte(w[i]) && w[i] != ' ' && i + 1 < n) {
            // Spaces at the end of a run, before the next high byte, stay out
            // of it: they separate the digits or Latin text from the Persian
            // word that follows in reading order, and come out between them.
            for (qsizetype j = i + 1; j < n && IsLowByte(w[j]); ++j) {
                if (w[j] != ' ')
                    k = j;
            }
        }
        for (qsizetype j = k; j >= i; --j) {
            result.append(QChar(LegacyToUnicode[w[j]]));
            if (IsWordBreak(w[j]) && !IsLowByte(w[j + 1]))
                result.append(QChar(u' '));
            if (w[j] == 0xEE)
                result.append(QChar(u'\u0627'));
        }
        i = k + 1;
    }
    return platform::Trim(result);
}
