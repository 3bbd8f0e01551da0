/*
 * Runs the template fixtures through file-level loading and saving. It checks that each one writes
 * back byte for byte, that chosen samples give their typed values, that hints survive, and that
 * inherited samples report their missing parent. TemplateWriter output must equal the file
 * exactly. SaveToFile output may differ only in the ReportOptions.LastChange stamp, which
 * WithoutLastChange blanks on both sides before comparing.
 */
#include "platform/report/template/BarCodeView.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/template/ShapeView.h"
#include "platform/report/template/TemplateFile.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/report/template/TemplateWriter.h"
#include "platform/report/template/View.h"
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
    // A file that cannot be opened gives empty bytes, so a missing fixture fails the comparisons
    // rather than the helper.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray WithoutLastChange(QByteArray bytes)
{
    // The pattern is static so it is compiled once, and it matches the attribute up to the next
    // double quote.
    static const QRegularExpression stamp(QStringLiteral("ReportOptions\\.LastChange=\"[^\"]*\""));
    // The Latin-1 round trip maps each byte to one character and back, so non-ASCII bytes survive
    // the replacement unchanged.
    return QString::fromLatin1(bytes).replace(stamp, QStringLiteral("ReportOptions.LastChange=\"\"")).toLatin1();
}

QStringList Samples()
{
    // Only files matching *.fr3 are listed, sorted by name, so the samples come in a fixed order.
    return QDir(testsupport::TemplateFixturesDir()).entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name);
}

TEST(TemplateRoundTrip, EverySampleLoadsAndSavesUnchanged)
{
    const QStringList samples = Samples();
    // The sample count is fixed, so adding or removing a fixture fails here first.
    ASSERT_EQ(samples.size(), 9);
    QTemporaryDir out;
    for (const QString &name : samples) {
        SCOPED_TRACE(name.toStdString());
        const QString path = testsupport::TemplateFixturesDir() + u'/' + name;
        report::Report report;
        QStringList errors;
        // LoadFromFile returns true even when it reports errors, as it does for the inherited
        // samples.
        ASSERT_TRUE(report::LoadFromFile(report, path, false, errors));
        // The inherited samples come without their parents (see below), and
        // still go back as they were.
        EXPECT_EQ(errors.isEmpty(), !name.contains(QStringLiteral("inherited"))) << errors.join(u'\n').toStdString();

        const QByteArray original = ReadAll(path);
        // The in-memory write, before any save, must already equal the original bytes.
        EXPECT_EQ(report::TemplateWriter::Write(report), original);

        const QString saved = out.filePath(name);
        // SaveToFile returns an empty string on success and an error text otherwise.
        ASSERT_EQ(report::SaveToFile(report, saved), QString());
        EXPECT_EQ(WithoutLastChange(ReadAll(saved)), WithoutLastChange(original));
        EXPECT_NE(ReadAll(saved), original) << "the save stamps the last-change time";
    }
}

TEST(TemplateRoundTrip, SamplesGiveTheirTypedValues)
{
    using namespace report;
    // The lambda ignores LoadFromFile's result and returns the errors, so each block checks only
    // that none were reported.
    const auto load = [](const char *name, Report &report) {
        QStringList errors;
        report::LoadFromFile(report, testsupport::TemplateFixturesDir() + u'/' + QLatin1StringView(name), false, errors);
        return errors;
    };
    {
        Report report;
        EXPECT_TRUE(load("01_agenda1_report.fr3", report).isEmpty());
        const auto *memo = dynamic_cast<MemoView *>(report.FindComponent(QStringLiteral("Memo2")));
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->Text, u"[frxDBDataset1.\"ENDERECO\"]");
        EXPECT_DOUBLE_EQ(memo->Left, 79.37013);
        EXPECT_DOUBLE_EQ(report.Pages().front()->PaperWidth, 209.973333333333);
    }
    {
        Report report;
        EXPECT_TRUE(load("06_bogdanpolak_payment_slip.fr3", report).isEmpty());
        // Views() lists the page's objects in file order. This sample has no bands, so its objects
        // sit directly on the page, and indexes 1 and 2 are a shape and a memo.
        const auto views = report.Pages().front()->Views();
        ASSERT_GE(views.size(), 3u);
        EXPECT_TRUE(report.Pages().front()->Bands().empty());
        const auto *shape = dynamic_cast<ShapeView *>(views[1]);
        ASSERT_NE(shape, nullptr);
        EXPECT_DOUBLE_EQ(shape->Top, -2.685e-5);
        const auto *memo = dynamic_cast<MemoView *>(views[2]);
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->Text, u"POLECENIE ZAPŁATY");
        // FillColor is compared as the raw TColor number from the file.
        EXPECT_EQ(memo->FillColor, 15000804);
        EXPECT_EQ(memo->Font.PixelHeight(), 27);
    }
    {
        Report report;
        EXPECT_TRUE(load("08_acbr_danfe_etiqueta_code128c.fr3", report).isEmpty());
        const auto *barcode = dynamic_cast<BarCodeView *>(report.FindComponent(QStringLiteral("BarCodeChave")));
        ASSERT_NE(barcode, nullptr);
        EXPECT_EQ(barcode->BarType, u"bcCode128C");
        EXPECT_FALSE(barcode->ShowText);
        EXPECT_EQ(barcode->DataField, u"Id");
        EXPECT_EQ(barcode->DataSetName, u"Identificacao");
        EXPECT_DOUBLE_EQ(barcode->Height, 26.45668559);
        // Every dataset entry in the sample's list is kept.
        EXPECT_EQ(report.Datasets.size(), 35u);
        EXPECT_DOUBLE_EQ(report.Pages().front()->TopMargin, 0.5);
        EXPECT_FALSE(report.Pages().front()->PrintIfEmpty);
    }
    {
        Report report;
        EXPECT_TRUE(load("11_hammou_arabic_table.fr3", report).isEmpty());
        const auto *memo = dynamic_cast<MemoView *>(report.FindComponent(QStringLiteral("QRLabel8")));
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->Text, QStringLiteral("     تـاشيــــرة      \r\nالمـراقب الـمـــالي"));
        // Frame.Typ is kept as its raw bit set.
        EXPECT_EQ(memo->Frame.Typ, 7);
        EXPECT_DOUBLE_EQ(report.LastChange, 44322.5024381829);
        EXPECT_EQ(report.PrintPrinter, u"Par défaut");
    }
}

// An object's hint is read for every kind of object, goes back unchanged,
// and a changed or new one is written.
TEST(TemplateRoundTrip, HintsAreReadAndWrittenBack)
{
    // The memo's hint holds entities for quotes, an ampersand and CR LF, the gradient's hint is
    // plain, and the barcode has none. The declaration with standalone="no" and the final newline
    // must also come back byte for byte.
    const QByteArray xml = R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>
<TfrxReport Version="6.4.17">
  <TfrxReportPage Name="Page1">
    <TfrxMemoView Name="Price" Left="1" Top="2" Width="30" Height="10" Hint="&#34;Price&#34; &#38; tax&#13;&#10;قیمت" Text="1"/>
    <TfrxGradientView Name="Fade" Width="30" Height="10" Hint="ground"/>
    <TfrxBarCodeView Name="Code" Width="30" Height="10" Text="12"/>
  </TfrxReportPage>
</TfrxReport>
)";
    report::Report report;
    const QStringList errors = report::TemplateReader::Read(xml, report);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const auto hint = [&report](const char *name) {
        // The cast result is used without a check, so every name passed in must exist as a View.
        return dynamic_cast<report::View *>(report.FindComponent(QLatin1String(name)))->Hint;
    };
    EXPECT_EQ(hint("Price"), QStringLiteral("\"Price\" & tax\r\nقیمت"));
    EXPECT_EQ(hint("Fade"), QStringLiteral("ground"));
    // An object without a Hint attribute gives an empty string.
    EXPECT_EQ(hint("Code"), QString());
    EXPECT_EQ(report::TemplateWriter::Write(report), xml);

    // A hint given to an object that had none is added on write and reads back. The untouched memo
    // keeps its hint.
    dynamic_cast<report::View *>(report.FindComponent(QStringLiteral("Code")))->Hint = QStringLiteral("scan me");
    report::Report again;
    ASSERT_TRUE(report::TemplateReader::Read(report::TemplateWriter::Write(report), again).isEmpty());
    EXPECT_EQ(dynamic_cast<report::View *>(again.FindComponent(QStringLiteral("Code")))->Hint, QStringLiteral("scan me"));
    EXPECT_EQ(dynamic_cast<report::View *>(again.FindComponent(QStringLiteral("Price")))->Hint, hint("Price"));
}

TEST(TemplateRoundTrip, InheritedSamplesNameTheirMissingParent)
{
    // Each case pairs an inherited sample with the parent file name it refers to, which is not in
    // the fixtures folder.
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
        // Exactly one error names the parent and says it was not found, while the load itself
        // still returns true.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.front().contains(QLatin1StringView(sample.parent))) << errors.front().toStdString();
        EXPECT_TRUE(errors.front().contains(QStringLiteral("not found")));
    }
}

} // namespace
