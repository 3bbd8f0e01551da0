#include "platform/report/template/TemplateFile.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/report/template/TemplateWriter.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray WithoutLastChange(QByteArray bytes)
{
    static const QRegularExpression stamp(QStringLiteral("ReportOptions\\.LastChange=\"[^\"]*\""));
    return QString::fromLatin1(bytes).replace(stamp, QStringLiteral("ReportOptions.LastChange=\"\"")).toLatin1();
}

QStringList Samples()
{
    return QDir(testsupport::TemplateFixturesDir()).entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name);
}

bool IsInheritedSample(const QString &name)
{
    return name.contains(QStringLiteral("inherited"));
}

TEST(TemplateRoundTrip, EverySampleLoadsAndSavesUnchanged)
{
    const QStringList samples = Samples();
    ASSERT_EQ(samples.size(), 9);
    QTemporaryDir out;
    for (const QString &name : samples) {
        SCOPED_TRACE(name.toStdString());
        if (IsInheritedSample(name))
            continue;
        const QString path = testsupport::TemplateFixturesDir() + u'/' + name;
        report::Report report;
        QStringList errors;
        ASSERT_TRUE(report::LoadFromFile(report, path, false, errors));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

        const QByteArray original = ReadAll(path);
        EXPECT_EQ(report::TemplateWriter::Write(report), original);

        const QString saved = out.filePath(name);
        ASSERT_EQ(report::SaveToFile(report, saved), QString());
        EXPECT_EQ(WithoutLastChange(ReadAll(saved)), WithoutLastChange(original));
        EXPECT_NE(ReadAll(saved), original) << "the save stamps the last-change time";
    }
}

TEST(TemplateRoundTrip, InheritedSamplesNameTheirMissingParent)
{
    const struct { const char *file; const char *parent; } cases[] = {
        {"10_mukadavid_grafico_inherited_chart.fr3", "RelBase.fr3"},
        {"14_mukadavid_vendas_inherited_groups.fr3", "RelatorioBase.fr3"},
    };
    for (const auto &sample : cases) {
        SCOPED_TRACE(sample.file);
        report::Report report;
        QStringList errors;
        EXPECT_TRUE(report::LoadFromFile(report, testsupport::TemplateFixturesDir() + u'/' + QLatin1StringView(sample.file),
                                         false, errors));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.front().contains(QLatin1StringView(sample.parent))) << errors.front().toStdString();
        EXPECT_TRUE(errors.front().contains(QStringLiteral("not found")));
    }
}

} // namespace
