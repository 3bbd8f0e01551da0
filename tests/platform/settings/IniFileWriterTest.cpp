/*
 * Checks the settings writer. Format lays out an IniDocument as UTF-8 bytes with a signature and
 * CR LF line ends, and Write puts those bytes at a path by replacing the file whole. The file
 * tests run in a fresh SettingsFolder and check the new content, its owner-only mode and that no
 * other entry is left beside it. The failure tests cut a write short with a file size limit, a
 * full small disk or a killed process, and expect the previous content to survive untouched.
 */
#include "platform/settings/IniFileWriter.h"

#include "platform/settings/FileStreamError.h"
#include "platform/settings/IniFileReader.h"
#include "SettingsFolder.h"
#include "support/FileSizeLimit.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using platform::FileStreamError;
using platform::IniDocument;
using platform::IniFileReader;
using platform::IniFileWriter;

// Holds an empty key with an empty value and a quoted non-Latin value, so the tests cover the bare
// '=' line and show that the writer leaves quotes as they are.
IniDocument Sample()
{
    IniDocument document;
    document.AddSection(QStringLiteral("Main")).Add(QStringLiteral("Version"), QStringLiteral("2"));
    platform::IniSection &box = document.AddSection(QStringLiteral("Box"));
    box.Add(QString(), QString());
    box.Add(QStringLiteral("Text"), QStringLiteral("\"مسیر\""));
    return document;
}

TEST(IniFileWriterFormat, WritesSignatureSectionsAndCrLf)
{
    // Expected bytes: the UTF-8 signature, then each section with its lines and one blank line,
    // the last section included, and an empty key written as a bare '='.
    EXPECT_EQ(IniFileWriter::Format(Sample()),
              QByteArray("\xEF\xBB\xBF[Main]\r\nVersion=2\r\n\r\n[Box]\r\n=\r\nText=\"") +
                  QStringLiteral("مسیر").toUtf8() + "\"\r\n\r\n");
}

TEST(IniFileWriterFormat, ReaderReadsWhatTheWriterWrites)
{
    // Decode picks up the UTF-8 signature that Format writes, so the round trip keeps both the
    // quoted value and the empty key.
    const IniDocument read = IniFileReader::Parse(IniFileReader::Decode(IniFileWriter::Format(Sample())));
    ASSERT_EQ(read.Sections().size(), 2);
    EXPECT_EQ(read.Value(QStringLiteral("Box"), QStringLiteral("Text")), QStringLiteral("\"مسیر\""));
    EXPECT_EQ(read.Value(QStringLiteral("Box"), QString()), QString());
}

using IniFileWriterTest = SettingsFolder;

// Writes the sample under a file size limit that the system enforces by
// killing the process, without a core file.
void WriteUntilKilled(const QString &path, rlim_t bytes)
{
    const struct rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    struct rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    // SIGXFSZ goes back to its default action, so passing the limit kills the process instead of
    // only making the write fail.
    std::signal(SIGXFSZ, SIG_DFL);
    IniFileWriter::Write(path, Sample());
    // If the write finishes, the process exits with status 0 and runs no cleanup, which the death
    // test counts as a failure because it expects death by SIGXFSZ.
    std::_Exit(0);
}

TEST_F(IniFileWriterTest, ReplacesTheFileReadableByItsOwnerOnly)
{
    Put(QStringLiteral("set"), QByteArray("[Old]\r\nKey=1\r\n"));
    // The old file can be read by others; the writer must not carry that mode over to the new
    // file.
    QFile::setPermissions(PathOf(QStringLiteral("set")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                             QFileDevice::ReadOther);
    IniFileWriter::Write(PathOf(QStringLiteral("set")), Sample());
    EXPECT_EQ(Content(QStringLiteral("set")), IniFileWriter::Format(Sample()));
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(PathOf(QStringLiteral("set"))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Only the one file remains, so nothing created beside it during the write is left behind.
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("set")});
}

TEST_F(IniFileWriterTest, WritesThroughALinkAndKeepsTheLink)
{
    Put(QStringLiteral("real"), QByteArray("old"));
    ASSERT_TRUE(QFile::link(PathOf(QStringLiteral("real")), PathOf(QStringLiteral("link"))));
    // Writing through the link must replace the file it points at, not the link itself.
    IniFileWriter::Write(PathOf(QStringLiteral("link")), Sample());
    EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("link"))).isSymLink());
    EXPECT_EQ(Content(QStringLiteral("real")), IniFileWriter::Format(Sample()));
}

TEST_F(IniFileWriterTest, CreateFailureNamesTheFileAndTheSystemError)
{
    const QString path = PathOf(QStringLiteral("missing folder/set"));
    try {
        IniFileWriter::Write(path, Sample());
        FAIL() << "no error";
    } catch (const FileStreamError &error) {
        // The system's reason follows the quoted path, here for a folder that does not exist.
        EXPECT_EQ(error.Message,
                  QStringLiteral("Cannot create file \"%1\". No such file or directory").arg(path));
    }
}

TEST_F(IniFileWriterTest, AFolderOfThatNameIsNotReplaced)
{
    ASSERT_TRUE(QDir(PathOf(QString())).mkdir(QStringLiteral("set")));
    // A folder at the path makes the write fail, and the folder stays as it was.
    EXPECT_THROW(IniFileWriter::Write(PathOf(QStringLiteral("set")), Sample()), FileStreamError);
    EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("set"))).isDir());
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("set")});
}

// A disk that fills up while the new content is written: the write fails and
// the previous file stays whole, with nothing left beside it.
TEST_F(IniFileWriterTest, AFailedWriteLeavesThePreviousFileWhole)
{
    const QByteArray previous("[Main]\r\nVersion=2\r\n; the previous settings\r\n");
    Put(QStringLiteral("set"), previous);

    QString message;
    {
        // A limit of 8 bytes is far below what the sample needs, so the write fails partway.
        const testsupport::FileSizeLimit limit(8);
        ASSERT_TRUE(limit.IsSet());
        try {
            IniFileWriter::Write(PathOf(QStringLiteral("set")), Sample());
        } catch (const FileStreamError &error) {
            message = error.Message;
        }
    }

    // A failure in the middle of writing is still reported with the 'Cannot create file' wording,
    // followed by the system's reason.
    EXPECT_EQ(message, QStringLiteral("Cannot create file \"%1\". File too large").arg(PathOf(QStringLiteral("set"))));
    EXPECT_EQ(Content(QStringLiteral("set")), previous);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("set")});
}

// A disk that is really full: the message gives the system's reason.
TEST_F(IniFileWriterTest, AWriteOnAFullDiskLeavesThePreviousFileWhole)
{
    const QByteArray previous("[Main]\r\nVersion=2\r\n; the previous settings\r\n");
    const QString path = PathOf(QStringLiteral("set"));
    // OnSmallDisk gives no value when no small file system can be mounted. The lambda packs the
    // message, whether the old content survived and the folder listing into one string, so they
    // can be checked after it returns.
    const std::optional<QByteArray> outcome = testsupport::OnSmallDisk(PathOf(QString()), [&] {
        Put(QStringLiteral("set"), previous);
        testsupport::FillUp(PathOf(QString()));
        QString message;
        try {
            IniFileWriter::Write(path, Sample());
        } catch (const FileStreamError &error) {
            message = error.Message;
        }
        return (message + u'|' + (Content(QStringLiteral("set")) == previous ? QStringLiteral("whole") : QString())
                + u'|' + Entries().join(u','))
            .toUtf8();
    });
    if (!outcome)
        GTEST_SKIP() << "this system lets no process mount a small file system";
    // The listing holds the filler file that fills the disk, beside set and nothing else.
    EXPECT_EQ(QString::fromUtf8(*outcome),
              QStringLiteral("Cannot create file \"%1\". No space left on device|whole|filler,set").arg(path));
}

// The process dies in the middle of writing the new content (the system
// kills it for passing the file size limit): the previous file stays whole
// and no half-written file is left beside it.
TEST_F(IniFileWriterTest, AWriteKilledHalfwayLeavesOnlyThePreviousFile)
{
    const QByteArray previous("[Main]\r\nVersion=2\r\n; the previous settings\r\n");
    Put(QStringLiteral("set"), previous);

    // A child process runs the write under the limit and must die by SIGXFSZ; the parent then
    // checks the folder it left.
    EXPECT_EXIT(WriteUntilKilled(PathOf(QStringLiteral("set")), 8), ::testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(Content(QStringLiteral("set")), previous);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("set")});
}

} // namespace
