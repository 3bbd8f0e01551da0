/*
 * Feeds TemplateReader damaged, oversized and hostile input and checks that each read names what
 * went wrong while keeping whatever was parsed before the damage. Inputs are fixtures read by
 * Sample and then cut, or generated pieces wrapped by PageOf. Each read fills a fresh Report, and
 * the tests search the returned messages by substring. TemplateWriter is used to show that a
 * partly read report still writes out as a complete template that reads back without errors. The
 * parser's element, attribute and nesting limits and the ReadFile path for files that cannot be
 * opened are driven with generated input.
 */
#include "platform/report/template/MemoView.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/TemplateParser.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/report/template/TemplateWriter.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace report;

// Returns the fixture's bytes, or an empty array when it cannot be opened; the first test asserts
// against that empty result.
QByteArray Sample(const char *name)
{
    QFile file(testsupport::TemplateFixturesDir() + u'/' + QLatin1StringView(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A page around repeats of one piece, as an over-long file of that piece.
QByteArray PageOf(const QByteArray &piece, qsizetype count)
{
    // For example, PageOf("<a/>", 3) gives one report page holding three <a/> elements.
    return "<TfrxReport><TfrxReportPage Name=\"Page1\">" + piece.repeated(count) + "</TfrxReportPage></TfrxReport>";
}

TEST(TemplateDamagedInput, ClearErrorsAndWhatCouldBeRead)
{
    const QByteArray sample = Sample("04_oksmp_report.fr3");
    ASSERT_FALSE(sample.isEmpty());
    // Each case pairs a damaged input with a substring of the expected error and the number of
    // pages the reader must still have built: cuts after the page start keep that one page, while
    // input rejected before any page keeps none.
    const struct {
        const char *what;
        QByteArray bytes;
        const char *error;
        std::size_t pages;
    } cases[] = {
        {"truncated", sample.left(sample.indexOf("<TfrxPageFooter")), "ends before the report is complete", 1},
        {"cut inside an attribute", sample.left(sample.indexOf("Фамилия")), "ends before the report is complete", 1},
        {"wrong root", "<?xml version=\"1.0\"?>\n<html><body/></html>", "not a report template", 0},
        {"not XML at all", QByteArray("PK\x03\x04\x00\x01garbage", 14), "not a report template", 0},
        {"empty", "", "holds no report", 0},
        {"only a declaration", "<?xml version=\"1.0\"?>\n", "holds no report", 0},
        {"mismatched end tag", "<TfrxReport><TfrxReportPage Name=\"Page1\"></TfrxReport>", "closes no open element", 1},
        {"attribute without quotes", "<TfrxReport Version=6.4><TfrxReportPage/></TfrxReport>", "no quoted value", 0},
        {"element without name", "<TfrxReport>< /></TfrxReport>", "has no name", 0},
    };
    for (const auto &input : cases) {
        SCOPED_TRACE(input.what);
        Report report;
        const QStringList errors = TemplateReader::Read(input.bytes, report);
        ASSERT_FALSE(errors.isEmpty());
        // The messages are joined with spaces so the substring may appear in any of them; on
        // failure they are printed one per line.
        EXPECT_TRUE(errors.join(u' ').contains(QLatin1StringView(input.error))) << errors.join(u'\n').toStdString();
        EXPECT_EQ(report.Pages().size(), input.pages);
    }
}

TEST(TemplateDamagedInput, WhatWasReadIsWrittenAsAWholeTemplate)
{
    const QByteArray sample = Sample("08_acbr_danfe_etiqueta_code128c.fr3");
    // For the cut sample, the written file must start with the sample's own text up to its root
    // element and end with the closing tag and CRLF line end; for input with no report, the writer
    // emits a default declaration and an empty self-closed root.
    const struct { const char *what; QByteArray bytes; QByteArray start; QByteArray end; } cases[] = {
        {"truncated", sample.left(sample.indexOf("<TfrxBarCodeView")), sample.left(sample.indexOf("<TfrxReport")),
         "</TfrxReport>\r\n"},
        {"no report", "<html/>", "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<TfrxReport",
         "/>\n"},
    };
    for (const auto &input : cases) {
        SCOPED_TRACE(input.what);
        Report report;
        // Reading must report errors, yet it still leaves a report that the writer can turn into a
        // template.
        EXPECT_FALSE(TemplateReader::Read(input.bytes, report).isEmpty());
        const QByteArray written = TemplateWriter::Write(report);
        EXPECT_TRUE(written.startsWith(input.start)) << written.left(200).toStdString();
        EXPECT_TRUE(written.endsWith(input.end)) << written.right(200).toStdString();
        Report again;
        // A clean second read shows that the writer closed every element the damaged input left
        // open.
        EXPECT_TRUE(TemplateReader::Read(written, again).isEmpty());
    }
}

TEST(TemplateDamagedInput, ExternalEntitiesAreNeverResolved)
{
    // The DOCTYPE declares a SYSTEM entity, and the attribute refers to it.
    const QByteArray file = "<?xml version=\"1.0\"?>\n"
                            "<!DOCTYPE TfrxReport [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>\n"
                            "<TfrxReport ScriptText.Text=\"&xxe;\"/>\n";
    Report report;
    const QStringList errors = TemplateReader::Read(file, report);
    EXPECT_TRUE(errors.join(u' ').contains(QStringLiteral("declares entities")));
    EXPECT_TRUE(errors.join(u' ').contains(QStringLiteral("\"xxe\" is not defined")));
    // The reference stays as literal text rather than being replaced by any content.
    EXPECT_EQ(report.ScriptText, u"&xxe;");
    // Byte equality shows that the declaration, the DOCTYPE and the unresolved reference are all
    // written back unchanged.
    EXPECT_EQ(TemplateWriter::Write(report), file);
}

TEST(TemplateDamagedInput, EveryUndefinedEntityIsNamedOnceAndOnlyAFewAreNamed)
{
    // 100000 copies of one undefined name followed by 100 distinct names gives 101 different
    // undefined entities.
    QByteArray text = QByteArray("&same;").repeated(100000);
    for (int i = 0; i < 100; ++i)
        text += "&other" + QByteArray::number(i) + ';';
    Report report;
    const QStringList errors = TemplateReader::Read(PageOf("<TfrxMemoView Name=\"M\" Text=\"" + text + "\"/>", 1), report);
    // Reporting stops at 10 messages in total, and a repeated name gets only one of them.
    EXPECT_EQ(errors.size(), 10);
    EXPECT_EQ(errors.filter(QStringLiteral("\"same\"")).size(), 1);
    const auto *memo = dynamic_cast<MemoView *>(report.FindComponent(QStringLiteral("M")));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Text, QString::fromLatin1(text)) << "every entity is kept as written";
}

TEST(TemplateDamagedInput, HugeAttributeValue)
{
    // An 8 MiB value must be read without error and without being shortened.
    const QByteArray text(8 * 1024 * 1024, 'x');
    const QByteArray file = "<TfrxReport><TfrxReportPage Name=\"Page1\"><TfrxMemoView Name=\"Memo1\" Text=\"" + text
        + "\"/></TfrxReportPage></TfrxReport>";
    Report report;
    EXPECT_TRUE(TemplateReader::Read(file, report).isEmpty());
    const auto *memo = dynamic_cast<MemoView *>(report.FindComponent(QStringLiteral("Memo1")));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Text.size(), text.size());
}

TEST(TemplateDamagedInput, DeepNesting)
{
    // 100000 nested elements inside the page; the reader must stop with a nesting error as its
    // first message and keep the page opened before.
    const int depth = 100000;
    QByteArray file = "<TfrxReport><TfrxReportPage Name=\"Page1\">";
    for (int i = 0; i < depth; ++i)
        file += "<a>";
    for (int i = 0; i < depth; ++i)
        file += "</a>";
    file += "</TfrxReportPage></TfrxReport>";
    Report report;
    const QStringList errors = TemplateReader::Read(file, report);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.front().contains(QStringLiteral("nested too deeply")));
    EXPECT_EQ(report.Pages().size(), 1u);
}

TEST(TemplateDamagedInput, MoreElementsOrAttributesThanATemplateHas)
{
    QByteArray attributes;
    // The loop runs kMaxAttributesPerElement + 1 times, giving one attribute over the per-element
    // limit.
    for (int i = 0; i <= TemplateParser::kMaxAttributesPerElement; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    // One below the per-element cap, so the third case trips only the total limit: kMaxAttributes
    // / perElement + 1 such elements hold more than kMaxAttributes attributes.
    const qsizetype perElement = TemplateParser::kMaxAttributesPerElement - 1;
    const struct { const char *what; QByteArray bytes; const char *error; } cases[] = {
        {"elements", PageOf("<a/>", TemplateParser::kMaxElements), "more elements"},
        {"attributes of one element", PageOf("<a" + attributes + "/>", 1), "more attributes"},
        {"attributes in all", PageOf("<a" + QByteArray(" b=\"\"").repeated(perElement) + "/>",
                                     TemplateParser::kMaxAttributes / perElement + 1), "more attributes"},
    };
    for (const auto &input : cases) {
        SCOPED_TRACE(input.what);
        Report report;
        const QStringList errors = TemplateReader::Read(input.bytes, report);
        // Exactly one message: reading stops at the first limit instead of reporting each excess
        // item.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.front().contains(QLatin1StringView(input.error))) << errors.front().toStdString();
        EXPECT_EQ(report.Pages().size(), 1u) << "what came before is kept";
    }
}

TEST(TemplateDamagedInput, FilesThatCannotBeRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder bearing a template name, an empty plain file used below as if it were a folder, and
    // a file one byte over 64 MiB.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.fr3")));
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QFile huge(dir.filePath(QStringLiteral("huge.fr3")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // resize sets the length without writing the content.
    ASSERT_TRUE(huge.resize(64 * 1024 * 1024 + 1));
    huge.close();
    const struct { QString path; const char *error; } cases[] = {
        {huge.fileName(), "too large"},
        {dir.filePath(QStringLiteral("folder.fr3")), "is a folder"},
        {dir.filePath(QStringLiteral("missing.fr3")), "cannot be read"},
        {dir.filePath(QStringLiteral("plain/below.fr3")), "cannot be read"},
    };
    for (const auto &input : cases) {
        SCOPED_TRACE(input.path.toStdString());
        Report report;
        // Preset so that the cleared Version shows ReadFile empties the report even when it reads
        // nothing.
        report.Version = QStringLiteral("held before");
        const QStringList errors = TemplateReader::ReadFile(input.path, report);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.front().contains(QLatin1StringView(input.error))) << errors.front().toStdString();
        // Every message also names the path it concerns.
        EXPECT_TRUE(errors.front().contains(input.path));
        EXPECT_TRUE(report.Version.isEmpty()) << "the report is emptied";
    }
}

} // namespace
