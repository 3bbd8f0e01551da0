/*
 * Checks that ReadRecordBlocks hands each whole record of a fixed size to a callback, with indices
 * from 0 in order. It also checks that the function returns how many records it handed over,
 * stopping at a limit, at the end of the data or at a read error.
 */
#include "display/goods/ReadRecordBlocks.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

// Serves its data a few bytes per read, then fails instead of ending.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(QByteArray data)
        : m_data(std::move(data))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    // Claims 1000 bytes while serving far fewer, so the reader cannot rely on the size.
    qint64 size() const override { return 1000; }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        // Once the data is used up it reports an error, -1, rather than an end of 0 bytes.
        if (m_served == m_data.size())
            return -1;
        // At most 7 bytes per read, so every 10-byte record needs several reads.
        const qint64 n = std::min<qint64>({max, 7, m_data.size() - m_served});
        std::memcpy(out, m_data.constData() + m_served, n);
        m_served += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_served = 0;
};

QByteArray Records(int count, int size)
{
    QByteArray data;
    for (int i = 0; i < count; ++i)
        data += QByteArray(size, char('a' + i % 26));
    return data;
}

// Collects what the reader hands over, checking indices and contents.
qint64 Read(QIODevice &device, int size, qint64 limit)
{
    qint64 next = 0;
    const qint64 read = ReadRecordBlocks(device, size, limit, [&](qint64 i, const char *bytes) {
        EXPECT_EQ(i, next++);
        EXPECT_EQ(QByteArray(bytes, size), QByteArray(size, char('a' + i % 26))) << i;
    });
    EXPECT_EQ(read, next);
    return read;
}

TEST(ReadRecordBlocks, StopsAtTheLimitAtTheEndAndAtAnError)
{
    QByteArray data = Records(5, 10) + "tail";
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(Read(buffer, 10, 2), 2);

    // Data that ends before the size promised (a file that shrank).
    ASSERT_TRUE(buffer.seek(0));
    // Only 5 whole records remain although the limit allows 8; the 4-byte tail is dropped.
    EXPECT_EQ(Read(buffer, 10, 8), 5);

    FailingDevice failing(Records(3, 10) + "12345");
    // Three records, then 5 bytes and an error: the partial record is not handed over.
    EXPECT_EQ(Read(failing, 10, 100), 3);
}

TEST(ReadRecordBlocks, RecordsSpanManyBlocks)
{
    QByteArray data = Records(4000, 1193);
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(Read(buffer, 1193, std::numeric_limits<qint64>::max()), 4000);
}

} // namespace
