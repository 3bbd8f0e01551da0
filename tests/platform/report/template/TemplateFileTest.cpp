/*
 * Tests TemplateFile's load and save functions against fixtures and temporary folders.
 * LoadFromFile empties the report first, returns whether anything was read and appends messages to
 * the caller's list; a missing file is reported only when its flag is true, and TemplateFileExists
 * does not count a folder. SaveToFile returns an empty string on success or a message naming the
 * path, and stamps LastChange only when the save succeeds. The save tests check that a failed save
 * leaves the previous file whole with nothing beside it, and that permissions and symbolic links
 * are kept. Running out of room is simulated with a file size limit and, where the system allows,
 * a small mounted file system.
 */
#include "platform/report/template/TemplateFile.h"

#include "platform/report/template/ForeignView.h"
#include "platform/report/template/TemplateReader.h"
#include "support/FileSizeLimit.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using namespace report;

// Builds the path only; whether the file exists is left to each test.
QString Sample(const char *name)
{
    return testsupport::TemplateFixturesDir() + u'/' + QLatin1StringView(name);
}

TEST(TemplateFile, AFolderOfThatNameIsNoTemplateFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cu_price_show.dat"));
    EXPECT_FALSE(TemplateFileExists(path));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cu_price_show.dat")));
    // Even after a folder of that name is created, it does not count as a template file.
    EXPECT_FALSE(TemplateFileExists(path));
    Report report;
    QStringList errors;
    // With the flag false, neither a folder nor a missing file adds a message.
    EXPECT_FALSE(LoadFromFile(report, path, false, errors));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(TemplateFileExists(Sample("12_atvlibrary_minimal_2021.fr3")));
}

TEST(TemplateFile, LoadEmptiesTheReportFirst)
{
    Report report;
    QStringList errors;
    ASSERT_TRUE(LoadFromFile(report, Sample("04_oksmp_report.fr3"), false, errors));
    ASSERT_EQ(report.Pages().size(), 1u);

    // The failed load still empties the report filled by the previous one.
    EXPECT_FALSE(LoadFromFile(report, Sample("missing.fr3"), false, errors));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(report.Pages().empty());

    // With the flag true, the same missing file adds exactly one "was not found" message.
    EXPECT_FALSE(LoadFromFile(report, Sample("missing.fr3"), true, errors));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("was not found")));
}

TEST(TemplateFile, LoadOfADamagedFileKeepsWhatCouldBeRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cu_price_show.dat"));
    QFile source(Sample("04_oksmp_report.fr3"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Keeps only the first half of the fixture's bytes.
    damaged.write(source.read(source.size() / 2));
    damaged.close();

    Report report;
    QStringList errors;
    // A partial read counts as loaded: the messages describe the damage, while the version and the
    // page that come before the cut are kept.
    EXPECT_TRUE(LoadFromFile(report, path, false, errors));
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_EQ(report.Version, u"5.3.14");
    EXPECT_EQ(report.Pages().size(), 1u);
}

TEST(TemplateFile, SaveStampsTheLastChangeAndReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cu_price_show.dat"));
    Report report;
    QStringList errors;
    ASSERT_TRUE(LoadFromFile(report, Sample("11_hammou_arabic_table.fr3"), false, errors));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older template");
    old.close();

    // The two clock reads bracket the save, so the stamp must fall between them.
    const double before = CurrentDelphiDateTime();
    ASSERT_EQ(SaveToFile(report, path), QString());
    EXPECT_GE(report.LastChange, before);
    EXPECT_LE(report.LastChange, CurrentDelphiDateTime());
    // Only the target file remains visible, holding the new template in place of the old text.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("cu_price_show.dat")});

    Report again;
    ASSERT_TRUE(LoadFromFile(again, path, false, errors));
    EXPECT_TRUE(errors.isEmpty());
    // A tolerance of 1e-9 days is allowed between the saved and the reloaded stamp.
    EXPECT_NEAR(again.LastChange, report.LastChange, 1e-9);
    EXPECT_NE(dynamic_cast<const ForeignView *>(again.FindComponent(QStringLiteral("TableObject1"))), nullptr);
    EXPECT_NE(again.FindComponent(QStringLiteral("QRLabel4")), nullptr);
}

TEST(TemplateFile, AFailedSaveSaysSoAndChangesNothing)
{
    QTemporaryDir dir;
    Report report;
    // Preset so the test can show that a failed save leaves the stamp alone.
    report.LastChange = 44000.5;
    // The parent folder does not exist, so the save cannot create the file.
    const QString path = dir.filePath(QStringLiteral("no such folder/cu_price_show.dat"));
    const QString error = SaveToFile(report, path);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(report.LastChange, 44000.5);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A disk without room for the whole template, here a file size limit: the
// save says so, naming the file and the system's reason, and the previous
// template stays whole with nothing left beside it.
TEST(TemplateFile, ASaveThatRunsOutOfRoomKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cu_price_show.dat"));
    const QByteArray previous("<TfrxReport Name=\"previous\"/>");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(previous);
    old.close();
    Report report;
    QStringList errors;
    ASSERT_TRUE(LoadFromFile(report, Sample("11_hammou_arabic_table.fr3"), false, errors));
    report.LastChange = 44000.5;

    QString error;
    {
        // The limit equals the previous file's size, so writing the larger template fails with
        // "File too large"; the block lifts the limit before the file is read back.
        const testsupport::FileSizeLimit limit(static_cast<rlim_t>(previous.size()));
        ASSERT_TRUE(limit.IsSet());
        error = SaveToFile(report, path);
    }
    EXPECT_EQ(error, QStringLiteral("The report could not be saved to \"%1\": File too large.").arg(path));
    EXPECT_EQ(report.LastChange, 44000.5);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), previous);
    // Hidden entries are listed too, so no temporary file may be left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("cu_price_show.dat")});
}

// A disk that is really full: the message gives the system's reason.
TEST(TemplateFile, ASaveOnAFullDiskSaysSoAndKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cu_price_show.dat"));
    const QByteArray previous("<TfrxReport Name=\"previous\"/>");
    // The callback runs on a small file system and packs the error, whether the old file is whole,
    // and the folder listing into one string joined by '|'. outcome is empty when no such file
    // system can be mounted.
    const std::optional<QByteArray> outcome = testsupport::OnSmallDisk(dir.path(), [&] {
        QFile old(path);
        if (!old.open(QIODevice::WriteOnly) || old.write(previous) != previous.size())
            return QByteArray("the previous file could not be written");
        old.close();
        // Leaves a file named filler, which is why the expected listing includes it.
        testsupport::FillUp(dir.path());
        Report report;
        QStringList errors;
        LoadFromFile(report, Sample("11_hammou_arabic_table.fr3"), false, errors);
        const QString error = SaveToFile(report, path);
        if (!old.open(QIODevice::ReadOnly))
            return QByteArray("the previous file is gone");
        return (error + u'|' + (old.readAll() == previous ? QStringLiteral("whole") : QStringLiteral("changed")) + u'|'
                + QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u','))
            .toUtf8();
    });
    if (!outcome)
        GTEST_SKIP() << "this system lets no process mount a small file system";
    EXPECT_EQ(QString::fromUtf8(*outcome),
              QStringLiteral("The report could not be saved to \"%1\": No space left on device.|whole|"
                             "cu_price_show.dat,filler").arg(path));
}

// A saved template keeps the permissions of the file it replaces (a new one
// gets the ordinary ones), and a link to it stays a link.
TEST(TemplateFile, ASaveKeepsPermissionsAndLinks)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.dat"));
    const QString link = dir.filePath(QStringLiteral("cu_price_show.dat"));
    // With umask 022 a new file gets 0644; the previous umask is restored after the loop.
    const mode_t umaskBefore = ::umask(022);
    Report report;
    const struct {
        const char *what;
        int modeBefore; // 0: no file yet
        int modeAfter;
    } cases[] = {{"new file", 0, 0644}, {"group-readable file", 0640, 0640}, {"private file", 0600, 0600}};
    for (const auto &file : cases) {
        SCOPED_TRACE(file.what);
        QFile::remove(real);
        QFile::remove(link);
        // The link is made before its target exists, so the "new file" case saves through a
        // dangling link.
        ASSERT_TRUE(QFile::link(real, link));
        if (file.modeBefore != 0) {
            QFile old(real);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.close();
            ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), static_cast<mode_t>(file.modeBefore)), 0);
        }
        ASSERT_EQ(SaveToFile(report, link), QString());
        // The save writes through the link to its target instead of putting a plain file in the
        // link's place.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        struct stat info;
        ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &info), 0);
        EXPECT_EQ(static_cast<int>(info.st_mode & 0777), file.modeAfter);
        QStringList errors;
        Report again;
        ASSERT_TRUE(LoadFromFile(again, link, false, errors));
        EXPECT_TRUE(errors.isEmpty());
    }
    ::umask(umaskBefore);
    // Only the link and its target remain in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
}

TEST(TemplateFile, DelphiDateTimeCountsDaysFrom1899)
{
    const double now = CurrentDelphiDateTime();
    // Delphi date-times count days from 30 December 1899, so the current value must lie within one
    // day of the whole days elapsed since then, allowing for the fraction of the day.
    const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
    EXPECT_GE(now, days - 1);
    EXPECT_LT(now, days + 1);
}

} // namespace
