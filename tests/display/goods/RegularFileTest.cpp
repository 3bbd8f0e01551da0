#include "display/goods/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

namespace {

class RegularFileTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString Path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    void Write(const QString &name, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(mode));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
};

// Records of `size` bytes, record r filled with the letter r.
QByteArray Records(int count, int size)
{
    QByteArray data;
    for (int r = 0; r < count; ++r)
        data += QByteArray(size, char('a' + r % 26));
    return data;
}

// Reads up to `count` records of `size` bytes spaced `stride` apart and
// checks every record read whole against Records().
qint64 ReadSpaced(RegularFile &file, int size, int stride, qint64 count, qint64 firstRecord = 0)
{
    std::vector<char> memory(size_t(count * stride + size), '#');
    const qint64 read = file.ReadRecords(memory.data(), stride, size, count);
    for (qint64 r = 0; r < read; ++r) {
        EXPECT_EQ(QByteArray(memory.data() + r * stride, size), QByteArray(size, char('a' + (firstRecord + r) % 26)))
            << "record " << r;
        if (stride > size) {
            EXPECT_EQ(memory[size_t(r * stride + size)], '#') << "record " << r;
        }
    }
    return read;
}

// Anything but a regular file counts as a file that cannot be opened, and
// trying never waits: a FIFO without a writer would block a plain open.
TEST_F(RegularFileTest, OpensOnlyRegularFiles)
{
    Write("records", Records(3, 10));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", Path("zero")));
    ASSERT_TRUE(QFile::link(Path("records"), Path("link to records")));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    const struct {
        const char *name;
        bool opens;
    } cases[] = {
        {"records", true}, {"link to records", true}, {"fifo", false},
        {"zero", false},   {"folder", false},         {"missing", false},
    };
    for (const auto &c : cases) {
        RegularFile file(Path(c.name));
        EXPECT_EQ(file.IsOpen(), c.opens) << c.name;
        EXPECT_EQ(file.Size(), c.opens ? 30 : 0) << c.name;
        char byte;
        EXPECT_EQ(file.ReadRecords(&byte, 1, 1, 1), c.opens ? 1 : 0) << c.name;
    }
    RegularFile device("/dev/null");
    EXPECT_FALSE(device.IsOpen());
}

TEST_F(RegularFileTest, ReadsRecordsToTheirPlacesUpToTheCount)
{
    Write("records", Records(5, 10) + "tail");
    RegularFile file(Path("records"));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(ReadSpaced(file, 10, 16, 2), 2);
    EXPECT_EQ(ReadSpaced(file, 10, 16, 100, 2), 3);
    EXPECT_EQ(ReadSpaced(file, 10, 10, 100, 5), 0);
}

// More records than one system call takes, spaced and back to back.
TEST_F(RegularFileTest, ReadsRecordsAcrossManyCalls)
{
    Write("records", Records(4000, 7));
    for (const int stride : {7, 11}) {
        RegularFile file(Path("records"));
        EXPECT_EQ(ReadSpaced(file, 7, stride, 5000), 4000) << stride;
    }
}

// A file that grows after the open is read only to its size at the open; one
// that shrinks ends where its data ends.
TEST_F(RegularFileTest, StopsAtTheSizeAtTheOpenOrAtTheEndOfTheData)
{
    Write("growing", Records(3, 10));
    RegularFile growing(Path("growing"));
    Write("growing", Records(6, 10).mid(30), QIODevice::Append);
    EXPECT_EQ(growing.Size(), 30);
    EXPECT_EQ(ReadSpaced(growing, 10, 10, 100), 3);

    Write("shrinking", Records(6, 10));
    RegularFile shrinking(Path("shrinking"));
    ASSERT_TRUE(QFile::resize(Path("shrinking"), 25));
    EXPECT_EQ(shrinking.Size(), 60);
    EXPECT_EQ(ReadSpaced(shrinking, 10, 12, 100), 2);
}

} // namespace
