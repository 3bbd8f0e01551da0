/*
 * Parses a scanned text as a signed goods code by hand. It skips spaces, reads one sign, picks
 * base 16 on a hex prefix, then folds in each digit, giving 0 on any stray byte.
 */
#include "display/lookup/GoodsCodeText.h"

namespace {

int DigitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // A digit at or above the base counts as no digit, so "a" in base 10 (value 10) is rejected.
    return value < base ? value : -1;
}

} // namespace

qint32 GoodsCodeFromText(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    int base = 10;
    const QByteArrayView rest = text.sliced(i);
    if (rest.startsWith("0x") || rest.startsWith("0X")) {
        base = 16;
        i += 2;
    } else if (rest.startsWith("$") || rest.startsWith("x") || rest.startsWith("X")) {
        base = 16;
        ++i;
    }
    // An empty text, or one holding only spaces, a sign or a bare prefix, has no digits and gives
    // 0.
    if (i == text.size())
        return 0;
    quint32 value = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            return 0;
        value = value * quint32(base) + quint32(digit);
    }
    // The negation is done on the unsigned value and then reinterpreted: "-5" gives 0u - 5 =
    // 0xFFFFFFFB, which reads back as -5.
    return qint32(negative ? 0u - value : value);
}
