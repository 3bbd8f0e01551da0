#pragma once

#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace testsupport {

// Barcodes of 20 digits that pile up in a hash table keyed by an unseeded
// hash: FNV-1a over the 20 bytes, folded as h ^ (h >> 29), as the goods index
// once hashed its keys. All `count` of them agree in the low `bits` bits of
// that hash, so in any table of up to 2^bits buckets they share one home.
inline QStringList CollidingBarcodes(int count, int bits)
{
    constexpr int kWidth = 20;
    constexpr int kFreeDigits = 6;
    const quint64 mask = (quint64(1) << bits) - 1;
    const auto step = [](quint64 hash, char byte) {
        return (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    };
    QStringList found;
    char text[kWidth + 1] = {};
    // The first 14 digits count up; the last six run through every value,
    // each digit extending the hash of the digits before it.
    for (quint64 prefix = 0; found.size() < count; ++prefix) {
        const QByteArray head = QByteArray::number(prefix).rightJustified(kWidth - kFreeDigits, '0');
        quint64 hashes[kFreeDigits + 1];
        hashes[0] = 14695981039346656037ull;
        for (const char byte : head)
            hashes[0] = step(hashes[0], byte);
        std::copy(head.begin(), head.end(), text);
        int digits[kFreeDigits] = {};
        for (int at = 0; at >= 0 && found.size() < count;) {
            if (at == kFreeDigits) {
                const quint64 hash = hashes[kFreeDigits];
                if (((hash ^ (hash >> 29)) & mask) == 0)
                    found << QString::fromLatin1(text, kWidth);
                --at;
                continue;
            }
            if (digits[at] == 10) {
                digits[at] = 0;
                --at;
                continue;
            }
            text[kWidth - kFreeDigits + at] = char('0' + digits[at]++);
            hashes[at + 1] = step(hashes[at], text[kWidth - kFreeDigits + at]);
            ++at;
        }
    }
    return found;
}

} // namespace testsupport
