/*
 * Tests how TemplateReader copes with the many ways real template files store values, and how
 * TemplateWriter keeps what it read. This covers numbers in several decimal notations and digit
 * sets, values held into a property's range, entities, single quotes, bytes that are not UTF-8,
 * text after the root, and objects outside bands. Most tests build a file with ReportAround, read
 * it, check the typed model values, then write and compare bytes. An unchanged value goes back
 * with its original text, while a changed one is written in the writer's own form.
 */
#include "platform/report/template/Band.h"
#include "platform/report/template/ForeignView.h"
#include "platform/report/template/GradientView.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/template/ModelEditing.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/report/template/TemplateText.h"
#include "platform/report/template/TemplateWriter.h"

#include <gtest/gtest.h>

namespace {

using namespace report;

// A report with one page and one band around the given objects.
QByteArray ReportAround(const QByteArray &objects, const QByteArray &rootAttributes = {})
{
    // With no objects the band is a self-closing element, which is the form the writer must
    // reproduce for the byte comparisons to hold.
    const QByteArray band = objects.isEmpty()
        ? QByteArray("    <TfrxMasterData Name=\"MasterData1\"/>\n")
        : "    <TfrxMasterData Name=\"MasterData1\">\n      " + objects + "\n    </TfrxMasterData>\n";
    // When rootAttributes are given they must begin with a space, since they are joined straight
    // after "<TfrxReport".
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TfrxReport" + rootAttributes
        + ">\n  <TfrxReportPage Name=\"Page1\">\n" + band + "  </TfrxReportPage>\n</TfrxReport>\n";
}

MemoView *ReadMemo(const QByteArray &memoAttributes, Report &report)
{
    // Errors are checked with EXPECT so that each caller sees them reported. The returned pointer
    // is null when no MemoView named M exists, so callers ASSERT on it.
    const QStringList errors = TemplateReader::Read(ReportAround("<TfrxMemoView Name=\"M\" " + memoAttributes + "/>"), report);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    return dynamic_cast<MemoView *>(report.FindComponent(QStringLiteral("M")));
}

TEST(TemplateLenientRead, NumbersInEveryDecimalNotation)
{
    // Each case pairs the text stored in Left with the double it must read as. A comma, a slash
    // and the Arabic separator all act as the decimal point, and surrounding spaces are ignored.
    const struct { const char *stored; double expected; } cases[] = {
        {"642.5201", 642.5201},
        {"718,1107", 718.1107},
        {"12/5", 12.5},
        {"12\xD9\xAB" "5", 12.5}, // the Arabic decimal separator
        {"-2,685E-5", -2.685e-5},
        {"1,24396999999999", 1.24396999999999},
        {"  7 ", 7},
        {"\xDB\xB1\xDB\xB2/\xDB\xB5", 12.5}, // Persian digits
        {"\xD9\xA1\xD9\xA2\xD9\xAB\xD9\xA5", 12.5}, // Arabic digits
        {"x", 0}, // unreadable: the default
    };
    for (const auto &number : cases) {
        SCOPED_TRACE(number.stored);
        Report report;
        MemoView *memo = ReadMemo(QByteArray("Left=\"") + number.stored + "\"", report);
        ASSERT_NE(memo, nullptr);
        EXPECT_DOUBLE_EQ(memo->Left, number.expected);
        // Even "x", which reads as 0, is written back as "x", because the value was not changed
        // after reading.
        EXPECT_EQ(TemplateWriter::Write(report), ReportAround(QByteArray("<TfrxMemoView Name=\"M\" Left=\"") + number.stored + "\"/>"))
            << "an unchanged number keeps its text";
    }
}

// A number beyond what any template needs is held at the end of its
// property's range, and written back as the file had it while unchanged.
TEST(TemplateLenientRead, NumbersBeyondAnyTemplateAreHeldInRange)
{
    using Held = double (*)(const MemoView &);
    // Each case holds the attribute as stored, a getter for the property it sets, and the value
    // the property holds after reading. Examples: Left 1e308 is held at 1e5, and Width -1.7e308 at
    // -1e5. Height 99999.5 stays, since it is in range. GapX 1e-308 is not flushed to zero, and a
    // negative frame width becomes 0. Font.Height -2147483648 becomes -1000, and Rotation 450
    // becomes 90.
    const struct {
        const char *stored;
        Held held;
        double expected;
    } cases[] = {
        {"Left=\"1e308\"", [](const MemoView &m) { return m.Left; }, 1e5},
        {"Width=\"-1,7E308\"", [](const MemoView &m) { return m.Width; }, -1e5},
        {"Height=\"99999.5\"", [](const MemoView &m) { return m.Height; }, 99999.5},
        {"GapX=\"1e-308\"", [](const MemoView &m) { return m.GapX; }, 1e-308},
        {"Frame.Width=\"-3\"", [](const MemoView &m) { return m.Frame.Width; }, 0},
        {"Font.Height=\"-2147483648\"", [](const MemoView &m) { return double(m.Font.Height); }, -1000},
        {"Font.Height=\"-48\"", [](const MemoView &m) { return double(m.Font.Height); }, -48},
        {"Rotation=\"-2147483648\"", [](const MemoView &m) { return double(m.Rotation); }, -128},
        {"Rotation=\"450\"", [](const MemoView &m) { return double(m.Rotation); }, 90},
        {"Rotation=\"-90\"", [](const MemoView &m) { return double(m.Rotation); }, -90},
    };
    for (const auto &number : cases) {
        SCOPED_TRACE(number.stored);
        Report report;
        const MemoView *memo = ReadMemo(number.stored, report);
        ASSERT_NE(memo, nullptr);
        // The comparison is exact, so a held value must be exactly the end of its range.
        EXPECT_EQ(number.held(*memo), number.expected);
        // Whatever value was held, writing back reproduces the stored text, because the model was
        // not changed after reading.
        EXPECT_EQ(TemplateWriter::Write(report), ReportAround(QByteArray("<TfrxMemoView Name=\"M\" ") + number.stored + "/>"));
    }

    // Report-level numbers are held too: a zoom of 1e6 becomes 10, and LastChange -1e308 becomes
    // -693593. The file still writes back unchanged.
    const QByteArray file = ReportAround("", " PreviewOptions.Zoom=\"1e6\" ReportOptions.LastChange=\"-1e308\"");
    Report report;
    ASSERT_TRUE(TemplateReader::Read(file, report).isEmpty());
    EXPECT_EQ(report.PreviewZoom, 10);
    EXPECT_EQ(report.LastChange, -693593) << "1 January of the year 1";
    EXPECT_EQ(TemplateWriter::Write(report), file);
}

TEST(TemplateLenientRead, PropertyValuesAsFilesStoreThem)
{
    Report report;
    // Attribute text uses numeric entities. Font.Height is negative, and Font.Style 3 sets the
    // bold and italic bits but not underline. Frame.Typ 15 includes the left and bottom lines, and
    // the fill is given under the name Color.
    MemoView *memo = ReadMemo("Memo.Text=\"[ds.&#34;NOME&#34;]&#13;&#10;&#60;b&#62; &amp; it's\" Font.Height=\"-37\" "
                              "Font.Style=\"3\" Font.Color=\"-16777208\" Frame.Typ=\"15\" Color=\"255\" "
                              "HAlign=\"haBlock\" VAlign=\"vaSomewhere\" WordWrap=\"False\"",
                              report);
    ASSERT_NE(memo, nullptr);
    // &#13;&#10; become CR LF, &#34; becomes a quote and &amp; an ampersand, while the apostrophe
    // passes through as written.
    EXPECT_EQ(memo->Text, u"[ds.\"NOME\"]\r\n<b> & it's");
    // PixelHeight is the size of the negative Font.Height, so -37 gives 37.
    EXPECT_EQ(memo->Font.PixelHeight(), 37);
    EXPECT_TRUE(memo->Font.Has(ReportFont::Bold));
    EXPECT_TRUE(memo->Font.Has(ReportFont::Italic));
    EXPECT_FALSE(memo->Font.Has(ReportFont::Underline));
    EXPECT_EQ(ToQColor(memo->Font.Color), QColor(Qt::black)) << "clWindowText";
    EXPECT_TRUE(memo->Frame.Has(ReportFrame::Left) && memo->Frame.Has(ReportFrame::Bottom));
    EXPECT_EQ(ToQColor(memo->FillColor), QColor(Qt::red)) << "TColor is BGR; older files name the fill Color";
    EXPECT_EQ(memo->HAlign, HorzAlign::Block);
    EXPECT_EQ(memo->VAlign, VertAlign::Top) << "an unknown identifier gives the default";
    EXPECT_FALSE(memo->WordWrap);
}

TEST(TemplateLenientRead, DefaultsLeftOut)
{
    Report report;
    // With no attributes, each property takes its default. Most flags default to true, and the
    // fill defaults to clNone rather than a colour.
    MemoView *memo = ReadMemo("", report);
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->WordWrap);
    EXPECT_TRUE(memo->Clipped);
    EXPECT_TRUE(memo->AllowExpressions);
    EXPECT_TRUE(memo->ParentFont);
    EXPECT_EQ(memo->FillColor, clNone);
    EXPECT_EQ(memo->Font, ReportFont());
    EXPECT_EQ(memo->HAlign, HorzAlign::Left);
    EXPECT_EQ(memo->DisplayKind, FormatKind::Text);
    // Report-level defaults are set even though the root element has no attributes.
    EXPECT_EQ(report.ScriptLanguage, u"PascalScript");
    EXPECT_TRUE(report.PrintIfEmpty);
}

TEST(TemplateLenientRead, SystemAndPlainColours)
{
    // TColor keeps red in its low byte, so 255 is pure red and 128 is dark red. Values with the
    // high byte set are system colours that map to fixed RGB. clNone gives a fully transparent
    // colour.
    const struct { TColor stored; QColor expected; } cases[] = {
        {255, QColor(255, 0, 0)},
        {128, QColor(128, 0, 0)},
        {16777215, QColor(255, 255, 255)},
        {static_cast<TColor>(0xFF000008), QColor(0, 0, 0)},       // clWindowText
        {static_cast<TColor>(0x80000008), QColor(0, 0, 0)},       // the same, as older files store it
        {static_cast<TColor>(0xFF00000F), QColor(0xF0, 0xF0, 0xF0)}, // clBtnFace
        {clNone, QColor(0, 0, 0, 0)},
    };
    for (const auto &colour : cases)
        EXPECT_EQ(ToQColor(colour.stored), colour.expected) << colour.stored;
}

TEST(TemplateLenientRead, AttributeBytesThatAreNotUtf8)
{
    // A printer name saved in the machine's ANSI code page (Windows-1256).
    const QByteArray ansi("\x81\xED\xD4 \xDD\xD1\xD6");
    // The attribute bytes are not valid UTF-8, yet the read reports no errors and still gives the
    // expected text.
    const QByteArray file = ReportAround("", " PrintOptions.Printer=\"" + ansi + "\"");
    Report report;
    EXPECT_TRUE(TemplateReader::Read(file, report).isEmpty());
    EXPECT_EQ(report.PrintPrinter, QStringLiteral("پيش فرض"));
    EXPECT_EQ(TemplateWriter::Write(report), file) << "the bytes go back as they were";
}

// An entity ends at a semicolon at most ten characters after its "&"; an
// "&" without one is a character of the text.
TEST(TemplateLenientRead, EntitiesAndAmpersandsThatStartNone)
{
    // Each case holds the raw attribute bytes, the decoded text, and the entity names
    // DecodeAttribute could not resolve. "&#01114111;" has its semicolon ten characters after the
    // "&" and is decoded, while "&#001114111;" has it at eleven and stays text. Likewise
    // "abcdefghi" is reported as unresolved, but "abcdefghij" is plain text and is not reported.
    const struct {
        QByteArray raw;
        QString value;
        QStringList unresolved;
    } cases[] = {
        {"&#1114111; &#x10FFFF;", QString::fromUcs4(U"\U0010FFFF \U0010FFFF"), {}},
        {"&#01114111; &#001114111;", QString::fromUcs4(U"\U0010FFFF &#001114111;"), {}},
        {"&&amp;;&lt", QStringLiteral("&&;&lt"), {QStringLiteral("&amp")}},
        {"&; & x", QStringLiteral("&; & x"), {}},
        {"&abcdefghi;", QStringLiteral("&abcdefghi;"), {QStringLiteral("abcdefghi")}},
        {"&abcdefghij; &a b;", QStringLiteral("&abcdefghij; &a b;"), {QStringLiteral("a b")}},
        {"AT&T; " + QByteArray(100, 'x') + ";", "AT&T; " + QString(100, u'x') + ";", {QStringLiteral("T")}},
    };
    for (const auto &input : cases) {
        SCOPED_TRACE(input.raw.toStdString());
        QStringList unresolved;
        // Passing a list collects each unresolved name. An unresolved entity stays in the text as
        // written.
        EXPECT_EQ(templatetext::DecodeAttribute(input.raw, &unresolved), input.value);
        EXPECT_EQ(unresolved, input.unresolved);
    }
}

TEST(TemplateLenientRead, SingleQuotedValuesAreWrittenInDoubleQuotes)
{
    Report report;
    // A single-quoted value may hold double quotes, and '1,5' uses a comma as its decimal point.
    const MemoView *memo = ReadMemo("Text='say \"hi\" &#38; go' Left='1,5'", report);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Text, u"say \"hi\" & go");
    EXPECT_EQ(memo->Left, 1.5);
    const QByteArray written = TemplateWriter::Write(report);
    // Output always uses double quotes, so the inner quotes become &#34; and the ampersand &#38;.
    // The unchanged Left keeps its "1,5". Reading the output again gives the same text.
    EXPECT_EQ(written, ReportAround("<TfrxMemoView Name=\"M\" Text=\"say &#34;hi&#34; &#38; go\" Left=\"1,5\"/>"));
    Report again;
    EXPECT_TRUE(TemplateReader::Read(written, again).isEmpty());
    const auto *memoAgain = dynamic_cast<MemoView *>(again.FindComponent(QStringLiteral("M")));
    ASSERT_NE(memoAgain, nullptr);
    EXPECT_EQ(memoAgain->Text, memo->Text);
}

TEST(TemplateLenientRead, TextAfterTheRootElement)
{
    // Text after the closing root tag is not an error for the reader, and the writer puts it back
    // after the root.
    const QByteArray file = ReportAround("") + "[Form4.TfrxObjectInspector]\r\nDock4=1\r\n";
    Report report;
    EXPECT_TRUE(TemplateReader::Read(file, report).isEmpty());
    EXPECT_EQ(report.Pages().size(), 1u);
    EXPECT_EQ(TemplateWriter::Write(report), file);
}

TEST(TemplateLenientRead, ObjectsOnThePageAndBandsOutOfPrintOrder)
{
    // Bands and plain objects sit side by side on the page, with the bands out of print order. The
    // table object holds a column element as a child.
    const QByteArray file = "<TfrxReport>\n"
                            "  <TfrxReportPage Name=\"Page1\">\n"
                            "    <TfrxMasterData Name=\"MasterData1\" Top=\"147,4\"/>\n"
                            "    <TfrxShapeView Name=\"Shape1\"/>\n"
                            "    <TfrxPageFooter Name=\"PageFooter1\" Top=\"226,7\"/>\n"
                            "    <TfrxHeader Name=\"Header1\" Top=\"102\"/>\n"
                            "    <TfrxMemoView Name=\"Memo1\" Text=\"x\"/>\n"
                            "    <TfrxTableObject Name=\"Table1\">\n"
                            "      <TfrxTableColumn Name=\"C1\" Width=\"75\"/>\n"
                            "    </TfrxTableObject>\n"
                            "  </TfrxReportPage>\n"
                            "</TfrxReport>";
    Report report;
    EXPECT_TRUE(TemplateReader::Read(file, report).isEmpty());
    const ReportPage &page = *report.Pages().front();
    std::vector<BandKind> kinds;
    for (const Band *band : page.Bands())
        kinds.push_back(band->Kind);
    // Bands keep their file order, not an order by kind or by Top.
    EXPECT_EQ(kinds, (std::vector<BandKind>{BandKind::MasterData, BandKind::PageFooter, BandKind::Header}));
    QStringList views;
    for (const View *view : page.Views())
        views << view->Name;
    // A kind the engine does not draw is an object that can be moved; what
    // it holds is kept as read.
    EXPECT_EQ(views, (QStringList{"Shape1", "Memo1", "Table1"}));
    const auto *table = dynamic_cast<const ForeignView *>(report.FindComponent(QStringLiteral("Table1")));
    ASSERT_NE(table, nullptr);
    // The table, a ForeignView, shows no children in the model, yet its column comes back in the
    // written bytes.
    EXPECT_EQ(table->ChildCount(), 0u);
    // This file has no XML declaration and no final newline, and both are reproduced.
    EXPECT_EQ(TemplateWriter::Write(report), file);
}

TEST(TemplateLenientRead, ChangedValuesAreWrittenWithADotAndTheRestAsRead)
{
    const QByteArray file = ReportAround("<TfrxMemoView Name=\"M\" Left=\"1,5\" Top=\"2,25\" Text=\"a\"/>");
    Report report;
    ASSERT_TRUE(TemplateReader::Read(file, report).isEmpty());
    auto *memo = dynamic_cast<MemoView *>(report.FindComponent(QStringLiteral("M")));
    ASSERT_NE(memo, nullptr);
    memo->Top = 3.125;
    memo->Text = QStringLiteral("\"<&>\"\r\n");
    memo->HAlign = HorzAlign::Center;
    // Left is unchanged and keeps "1,5", while the changed Top is written as "3.125" with a dot.
    // Quotes, <, &, >, CR and LF in Text all become numeric entities. HAlign, absent from the
    // file, is added after the attributes that were read, as an identifier.
    EXPECT_EQ(TemplateWriter::Write(report),
              ReportAround("<TfrxMemoView Name=\"M\" Left=\"1,5\" Top=\"3.125\" Text=\"&#34;&#60;&#38;&#62;&#34;&#13;&#10;\" "
                           "HAlign=\"haCenter\"/>"));
}

TEST(TemplateLenientRead, AReportBuiltInCodeReadsBackTheSame)
{
    Report report;
    // The model is built in code with no text read from a file, so every value goes out in the
    // writer's own form.
    auto page = std::make_unique<ReportPage>();
    page->Name = QStringLiteral("Page1");
    page->Orientation = PageOrientation::Landscape;
    page->PaperHeight = 138.5;
    auto band = std::make_unique<Band>(QStringLiteral("TfrxMasterData"), BandKind::MasterData);
    band->Name = QStringLiteral("MasterData1");
    band->DataSetName = QStringLiteral("K");
    auto gradient = std::make_unique<GradientView>(QStringLiteral("TfrxGradientView"));
    gradient->Name = QStringLiteral("Gradient1");
    gradient->EndColor = clMoneyGreen;
    // 0.1 + 0.2 is not exactly 0.3 as a double, so the reread width is compared within 1e-12
    // rather than exactly.
    gradient->Width = 0.1 + 0.2;
    // InsertChild takes ownership through the unique_ptr, and the objects are nested from the
    // inside out: gradient into band, band into page, page into report.
    InsertChild(*band, 0, std::move(gradient));
    InsertChild(*page, 0, std::move(band));
    InsertChild(report, 0, std::move(page));
    report.Datasets.push_back({QStringLiteral("frxDBDataset1"), QStringLiteral("K")});

    const QByteArray written = TemplateWriter::Write(report);
    Report again;
    ASSERT_TRUE(TemplateReader::Read(written, again).isEmpty()) << written.toStdString();
    EXPECT_EQ(again.Datasets, report.Datasets);
    const ReportPage &page2 = *again.Pages().front();
    EXPECT_EQ(page2.Orientation, PageOrientation::Landscape);
    EXPECT_EQ(page2.PaperHeight, 138.5);
    const auto *gradient2 = dynamic_cast<GradientView *>(again.FindComponent(QStringLiteral("Gradient1")));
    ASSERT_NE(gradient2, nullptr);
    EXPECT_EQ(gradient2->EndColor, clMoneyGreen);
    EXPECT_NEAR(gradient2->Width, 0.3, 1e-12);
    EXPECT_EQ(page2.Bands().front()->DataSetName, u"K");
    // Writing the reread model gives the same bytes, so the writer's own form is stable across a
    // read.
    EXPECT_EQ(TemplateWriter::Write(again), written);
}

} // namespace
