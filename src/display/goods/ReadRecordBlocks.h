#pragma once

#include <QIODevice>

#include <algorithm>
#include <vector>

// Reads whole records of recordSize bytes from the current position of
// device, at most limit of them, in large blocks, and hands each to
// take(index, bytes). A tail shorter than a record, the end of the data (also
// before the size that the device reported) and a read error end the reading.
// Returns the number of records handed over.
template <typename Take>
qint64 ReadRecordBlocks(QIODevice &device, qint64 recordSize, qint64 limit, Take take)
{
    constexpr qint64 kBlockBytes = 4 << 20;
    const qint64 inFile = device.size() / recordSize + 1;
    const qint64 perBlock = std::max<qint64>(1, std::min({inFile, kBlockBytes / recordSize, limit}));
    std::vector<char> block(perBlock * recordSize);
    qint64 records = 0;
    while (records < limit) {
        const qint64 wanted = std::min(perBlock, limit - records) * recordSize;
        qint64 got = 0;
        while (got < wanted) {
            const qint64 n = device.read(block.data() + got, wanted - got);
            if (n <= 0)
                break;
            got += n;
        }
        const qint64 whole = got / recordSize;
        for (qint64 r = 0; r < whole; ++r)
            take(records + r, block.data() + r * recordSize);
        records += whole;
        if (got < wanted)
            break;
    }
    return records;
}
