#include "platform/report/template/TemplateFile.h"
#include "platform/report/template/TemplateReader.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace report;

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
    EXPECT_FALSE(TemplateFileExists(path));
    Report report;
    QStringList errors;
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

    EXPECT_FALSE(LoadFromFile(report, Sample("missing.fr3"), false, errors));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(report.Pages().empty());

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
    damaged.write(source.read(source.size() / 2));
    damaged.close();

    Report report;
    QStringList errors;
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

    const double before = CurrentDelphiDateTime();
    ASSERT_EQ(SaveToFile(report, path), QString());
    EXPECT_GE(report.LastChange, before);
    EXPECT_LE(report.LastChange, CurrentDelphiDateTime());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("cu_price_show.dat")});

    Report again;
    ASSERT_TRUE(LoadFromFile(again, path, false, errors));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_NEAR(again.LastChange, report.LastChange, 1e-9);
    EXPECT_EQ(again.FindComponent(QStringLiteral("TableObject1")), nullptr);
    EXPECT_NE(again.FindComponent(QStringLiteral("QRLabel4")), nullptr);
}

TEST(TemplateFile, AFailedSaveSaysSoAndChangesNothing)
{
    QTemporaryDir dir;
    Report report;
    report.LastChange = 44000.5;
    const QString path = dir.filePath(QStringLiteral("no such folder/cu_price_show.dat"));
    const QString error = SaveToFile(report, path);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(report.LastChange, 44000.5);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(TemplateFile, DelphiDateTimeCountsDaysFrom1899)
{
    const double now = CurrentDelphiDateTime();
    const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
    EXPECT_GE(now, days - 1);
    EXPECT_LT(now, days + 1);
}

} // namespace
