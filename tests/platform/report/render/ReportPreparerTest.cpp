/*
 * Builds small report templates as XML text, reads them with TemplateReader, prepares them with
 * ReportPreparer over FakeDataSet records and checks the pages that come out. Template wraps band
 * markup in a one-page report. Band and MemoBand make bands that each hold one memo, so a band can
 * be found again by its memo's text. Layout and ExpectLayout reduce a prepared report to (text,
 * page, top) rows, and Texts reduces it to the texts alone, page by page. Some tests also draw
 * pages with PagePainter and save pictures through SavePng for a person to look at.
 */
#include "FakeDataSet.h"
#include "PngOutput.h"

#include "platform/report/render/PagePainter.h"
#include "platform/report/render/ReportPreparer.h"
#include "platform/report/template/ReportUnits.h"
#include "platform/report/template/TemplateReader.h"

#include <QBuffer>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <memory>

using report::MmToUnits;
using namespace report::render;

namespace {

// A report of one page, 100 x 100 mm with 10 mm margins, holding body.
std::unique_ptr<report::Report> Template(const QString &body, const QString &pageAttributes = {})
{
    // The page attributes replace %1 and the body replaces %2 unescaped, so callers pass ready
    // markup. 100 mm less two 10 mm margins leaves 80 mm, which the tests take as about 302 units
    // down the page.
    const QString xml = QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.4.17">
  <TfrxReportPage Name="Page1" PaperWidth="100" PaperHeight="100" LeftMargin="10" RightMargin="10" TopMargin="10" BottomMargin="10" %1>
%2
  </TfrxReportPage>
</TfrxReport>)").arg(pageAttributes, body);
    // A reader error fails the test, but the model is still returned, so the test runs on and may
    // report more.
    auto model = std::make_unique<report::Report>();
    const QStringList errors = report::TemplateReader::Read(xml.toUtf8(), *model);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    return model;
}

// Each band holds one 100 x 10 memo named after the band plus Text, whose text is the band's name,
// so Layout can tell the bands apart. The extra argument adds attributes such as DataSetName or
// RowCount to the band.
QString Band(const QString &kind, const QString &name, double top, double height, const QString &extra = {})
{
    return QStringLiteral(R"(<Tfrx%1 Name="%2" Top="%3" Height="%4" Width="302.36" %5><TfrxMemoView Name="%2Text" Width="100" Height="10" Text="%2"/></Tfrx%1>)")
        .arg(kind, name)
        .arg(top)
        .arg(height)
        .arg(extra);
}

// Where each band's text landed: page number and top.
std::vector<std::tuple<QString, int, double>> Layout(const PreparedReport &result)
{
    // A text box sits 1 unit below its object's top, because text is inset 2 across and 1 down, as
    // the Centred memo shows later. Subtracting 1 therefore gives the top of a memo at Top 0,
    // which is its band's top.
    std::vector<std::tuple<QString, int, double>> layout;
    for (size_t p = 0; p < result.pages.size(); ++p) {
        for (const TextItem *text : result.pages[p].All<TextItem>())
            layout.emplace_back(text->text, static_cast<int>(p) + 1, text->rect.top() - 1);
    }
    return layout;
}

void ExpectLayout(const PreparedReport &result, const std::vector<std::tuple<QString, int, double>> &expected)
{
    const auto layout = Layout(result);
    // The sizes are asserted first so the loop below never indexes past either list.
    ASSERT_EQ(layout.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(std::get<0>(layout[i]), std::get<0>(expected[i])) << i;
        EXPECT_EQ(std::get<1>(layout[i]), std::get<1>(expected[i])) << i;
        // Tops come from millimetre conversions, so they are compared within 0.01 rather than
        // exactly.
        EXPECT_NEAR(std::get<2>(layout[i]), std::get<2>(expected[i]), 0.01) << i;
    }
}

// Every record is the same; only the count matters to the bands that take them.
std::vector<QVariantMap> Records(int count)
{
    return std::vector<QVariantMap>(static_cast<size_t>(count), QVariantMap{{"n", 1}});
}

} // namespace

// On page 1, the title (20), page header (25) and header (15) bring the data to top + 60. Rows
// land at top + 60 and top + 140. A third row would end at top + 300, past the page footer's top
// of top + 302.36 - 20, so it moves to page 2 below that page's header. The footer and summary
// print only after the last row, and each page's footer text comes after that page's data in the
// list.
TEST(ReportPreparer, BandsInPrintOrderWithPageBreaks)
{
    // Stored out of print order; four records of 40 units overflow the first
    // page's printable height of about 302 units.
    const auto model = Template(Band("PageFooter", "PF", 400, 20) + Band("ReportSummary", "RS", 300, 30)
                                + Band("MasterData", "MD", 100, 80, R"(DataSetName="D")")
                                + Band("Footer", "FT", 200, 10) + Band("Header", "HD", 60, 15)
                                + Band("PageHeader", "PH", 30, 25) + Band("ReportTitle", "RT", 0, 20));
    FakeDataSet data("D", Records(4));
    const PreparedReport result = ReportPreparer(*model, {&data}).Prepare();
    ASSERT_EQ(result.pages.size(), 2u);
    const double top = MmToUnits(10);
    // The page footer's bottom meets the bottom margin at 90 mm, whatever the band's stored Top of
    // 400.
    const double footerTop = MmToUnits(90) - 20;
    using Row = std::tuple<QString, int, double>;
    const std::vector<Row> expected = {
        {"RT", 1, top},
        {"PH", 1, top + 20},
        {"HD", 1, top + 45},
        {"MD", 1, top + 60},
        {"MD", 1, top + 140},
        {"PF", 1, footerTop},
        {"PH", 2, top},
        {"MD", 2, top + 25},
        {"MD", 2, top + 105},
        {"FT", 2, top + 185},
        {"RS", 2, top + 195},
        {"PF", 2, footerTop},
    };
    ExpectLayout(result, expected);
}

// With no records, the header, data and footer bands are all left out, while the title still
// prints on one page.
TEST(ReportPreparer, EmptyDatasetPrintsNoDataBandsButThePage)
{
    const QString bands = Band("ReportTitle", "RT", 0, 20) + Band("Header", "HD", 30, 10)
                          + Band("MasterData", "MD", 50, 20, R"(DataSetName="D")") + Band("Footer", "FT", 80, 10);
    FakeDataSet empty("D", {});
    const PreparedReport printed = ReportPreparer(*Template(bands), {&empty}).Prepare();
    ASSERT_EQ(printed.pages.size(), 1u);
    ASSERT_EQ(Layout(printed).size(), 1u);
    EXPECT_EQ(std::get<0>(Layout(printed)[0]), "RT");

    // A page that asks not to print without data gives no page at all.
    EXPECT_TRUE(ReportPreparer(*Template(bands, R"(PrintIfEmpty="False")"), {&empty}).Prepare().pages.empty());
}

// Page1's first 200-unit row follows the title at top + 20. The second would end at top + 420, so
// it begins page 2. Page2 then starts a fresh page 3 with its own title. Neither page gives
// margins, yet rows still start 10 mm down.
TEST(ReportPreparer, EachReportPageBeginsWithItsTitle)
{
    const QString xml = QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.4.17">
  <TfrxReportPage Name="Page1" PaperWidth="100" PaperHeight="100">%1</TfrxReportPage>
  <TfrxReportPage Name="Page2" PaperWidth="100" PaperHeight="100">%2</TfrxReportPage>
</TfrxReport>)")
                            .arg(Band("ReportTitle", "T1", 0, 20) + Band("MasterData", "MD", 30, 200, R"(RowCount="2")"),
                                 Band("ReportTitle", "T2", 0, 20));
    report::Report model;
    ASSERT_TRUE(report::TemplateReader::Read(xml.toUtf8(), model).isEmpty());
    const double top = MmToUnits(10);
    ExpectLayout(ReportPreparer(model, {}).Prepare(),
                 {{"T1", 1, top}, {"MD", 1, top + 20}, {"MD", 2, top}, {"T2", 3, top}});
}

// A data band naming a dataset that was not passed to the preparer prints no rows, so only MD's
// three RowCount rows are counted.
TEST(ReportPreparer, DataBandWithoutDatasetPrintsRowCountTimes)
{
    const auto model = Template(Band("MasterData", "MD", 0, 20, R"(RowCount="3")")
                                + Band("MasterData", "Unknown", 50, 20, R"(DataSetName="Nowhere")"));
    EXPECT_EQ(Layout(ReportPreparer(*model, {}).Prepare()).size(), 3u);

    // Two thousand million rows of 100 units, three to a page, stop at 1000 pages instead of
    // running on.
    const auto endless = Template(Band("MasterData", "MD", 0, 100, R"(RowCount="2000000000")"));
    EXPECT_EQ(ReportPreparer(*endless, {}).Prepare().pages.size(), 1000u);
    // A band without height never fills a page; its rows stop all the same.
    const auto flat = Template(Band("MasterData", "MD", 0, 0, R"(RowCount="2000000000")"));
    EXPECT_EQ(ReportPreparer(*flat, {}).Prepare().pages.size(), 1u);
}

// One master row holds a memo for each look the preparer carries over (alignment, colours, frame,
// text handling, font and expressions), then a shape, a line, a gradient, a chart and barcodes.
// Colours are stored with red in the low byte: 255 comes out red, 65280 green and 16711680 blue.
TEST(ReportPreparer, ObjectsTakeTheirPlaceAndLook)
{
    const auto model = Template(QStringLiteral(R"(
    <TfrxMasterData Name="MD" Height="100" Width="302.36" RowCount="1">
      <TfrxMemoView Name="Centred" Align="baCenter" Left="5" Top="2" Width="100" Height="20" Fill.BackColor="255" Frame.Typ="15" Frame.Color="16711680" Frame.Width="2" HAlign="haRight" VAlign="vaBottom" RTLReading="True" WordWrap="False" Rotation="90" Font.Name="Tahoma" Font.Height="-20" Font.Style="3" Font.Color="65280" ParentFont="False" Text="a&#13;&#10;b [Line#]"/>
      <TfrxMemoView Name="Right" Align="baRight" Top="30" Width="50" Height="10" Text="[K.&#34;x&#34;] [1+1]" AllowExpressions="True"/>
      <TfrxMemoView Name="Plain" Top="30" Width="50" Height="10" AllowExpressions="False" Text="[K.&#34;x&#34;]"/>
      <TfrxMemoView Name="Html" Top="30" Width="50" Height="10" AllowHTMLTags="True" Text="&#60;b&#62;bold&#60;/b&#62;"/>
      <TfrxMemoView Name="Auto" Top="30" Width="0" Height="10" AutoWidth="True" Text="wide&#13;&#10;wider text"/>
      <TfrxShapeView Name="Oval" Left="10" Top="40" Width="30" Height="20" Shape="skEllipse" Fill.BackColor="16777215"/>
      <TfrxLineView Name="Rule" Left="0" Top="70" Width="200" Height="0" Frame.Width="3"/>
      <TfrxGradientView Name="Fade" Align="baClient" Style="gsVertical" BeginColor="0" EndColor="16777215"/>
      <TfrxChartView Name="Chart" Left="200" Top="40" Width="50" Height="50" PropData="0102"/>
      <TfrxBarCodeView Name="Ean" Left="10" Top="75" Width="10" Height="20" BarType="bcCodeEAN13" Text="4006381333931" ShowText="False"/>
      <TfrxBarCodeView Name="Empty" Left="150" Top="75" Width="40" Height="20" BarType="bcCode128A" Expression="&#60;K.&#34;empty&#34;&#62;"/>
      <TfrxBarCodeView Name="Lost" Left="150" Top="75" Width="40" Height="20" BarType="bcCode128A" Expression="&#60;Q.&#34;y&#34;&#62;"/>
    </TfrxMasterData>)"));
    // Dataset K has one record. Its empty field holds an empty string, so the Empty barcode's
    // expression yields no text.
    FakeDataSet k("K", {{{"x", "X"}, {"empty", ""}}});
    const PreparedReport result = ReportPreparer(*model, {&k}).Prepare();
    ASSERT_EQ(result.pages.size(), 1u);
    const PreparedPage &page = result.pages[0];
    const QPointF band(MmToUnits(10), MmToUnits(10));

    const BoxItem *box = page.Find<BoxItem>("Centred");
    ASSERT_NE(box, nullptr);
    // baCenter centres the 100-wide memo in the 302.36-wide band: left = band x + 101.18.
    EXPECT_NEAR(box->rect.left(), band.x() + (302.36 - 100) / 2, 0.01);
    EXPECT_EQ(box->fill, QColor(255, 0, 0));
    EXPECT_EQ(box->frame.sides, 15);
    EXPECT_EQ(box->frame.color, QColor(0, 0, 255));
    EXPECT_EQ(box->frame.width, 2.0);
    const TextItem *centred = page.Find<TextItem>("Centred");
    ASSERT_NE(centred, nullptr);
    // The CR LF pair becomes a single line feed, and [Line#] gives 1 for the first row.
    EXPECT_EQ(centred->text, "a\nb 1");
    // The text sits inside the box, inset 2 units at each side and 1 at the top and bottom.
    EXPECT_EQ(centred->rect, box->rect.adjusted(2, 1, -2, -1));
    EXPECT_EQ(centred->alignment, Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignBottom);
    EXPECT_TRUE(centred->rightToLeft);
    EXPECT_FALSE(centred->wordWrap);
    EXPECT_EQ(centred->rotation, 90);
    // Font.Height -20 becomes a pixel size of 20; Font.Style 3 sets both bold and italic.
    EXPECT_EQ(centred->font.pixelSize(), 20);
    EXPECT_TRUE(centred->font.bold());
    EXPECT_TRUE(centred->font.italic());
    EXPECT_EQ(centred->color, QColor(0, 255, 0));

    // Both the field and the sum are worked out, while Plain, with AllowExpressions off, keeps its
    // brackets as typed.
    EXPECT_EQ(page.Find<TextItem>("Right")->text, "X 2");
    // baRight puts the box's right edge on the band's right edge; the text's right edge lies 2
    // units inside it.
    EXPECT_NEAR(page.Find<TextItem>("Right")->rect.right(), band.x() + 302.36 - 2, 0.01);
    EXPECT_EQ(page.Find<TextItem>("Plain")->text, "[K.\"x\"]");
    // With AllowHTMLTags on, the tags are taken out of the text.
    EXPECT_EQ(page.Find<TextItem>("Html")->text, "bold");
    const TextItem *automatic = page.Find<TextItem>("Auto");
    // AutoWidth widens the zero-width memo past its longest line.
    EXPECT_GT(automatic->rect.width(), QFontMetricsF(automatic->font).horizontalAdvance("wider text"));

    const ShapeItem *oval = page.Find<ShapeItem>("Oval");
    ASSERT_NE(oval, nullptr);
    EXPECT_EQ(oval->kind, ShapeItem::Kind::Ellipse);
    EXPECT_EQ(oval->fill, QColor(Qt::white));
    const LineItem *rule = page.Find<LineItem>("Rule");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->to - rule->from, QPointF(200, 0));
    EXPECT_EQ(rule->width, 3.0);
    const GradientItem *fade = page.Find<GradientItem>("Fade");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->style, GradientItem::Style::Vertical);
    EXPECT_EQ(fade->rect, QRectF(band, QSizeF(302.36, 100)));
    // The chart is found as a BoxItem with all four frame sides (15), though the template gives it
    // no Frame.Typ.
    const BoxItem *chart = page.Find<BoxItem>("Chart");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->frame.sides, 15);

    const BarsItem *ean = page.Find<BarsItem>("Ean");
    ASSERT_NE(ean, nullptr);
    // EAN-13 has 95 modules and the bars take one unit each, so the box grows from the stored
    // width of 10 to 95. With ShowText off, no text item is made.
    EXPECT_EQ(ean->modules.size(), 95u);
    EXPECT_EQ(ean->rect.width(), 95.0);
    EXPECT_EQ(ean->rect.height(), 20.0);
    EXPECT_EQ(page.Find<TextItem>("Ean"), nullptr);
    // An empty barcode text draws neither bars nor text.
    EXPECT_EQ(page.Find<BarsItem>("Empty"), nullptr);
    EXPECT_EQ(page.Find<TextItem>("Empty"), nullptr);
    // Lost's expression names dataset Q, which was not passed in. It draws nothing and lands in
    // unresolved with the message checked below.
    EXPECT_EQ(page.Find<BarsItem>("Lost"), nullptr);

    // unresolved holds exactly this one entry, so Empty's empty field is not counted as
    // unresolved.
    EXPECT_EQ(result.unresolved, QStringList{R"(<Q."y">: There is no dataset "Q".)"});
}

// Each drawn object with a hint leaves it over its box on the page; objects
// without one, and hidden ones, leave none.
TEST(ReportPreparer, HintsLieOverTheirObjects)
{
    const auto model = Template(QStringLiteral(R"(
    <TfrxMasterData Name="MD" Height="100" Width="302.36" RowCount="1">
      <TfrxGradientView Name="Fade" Align="baClient" Hint="ground"/>
      <TfrxMemoView Name="Price" Left="5" Top="2" Width="100" Height="20" Hint="The price" Text="1"/>
      <TfrxBarCodeView Name="Code" Left="10" Top="40" Width="10" Height="20" BarType="bcCode128A" Hint="The code" Text="12"/>
      <TfrxMemoView Name="Plain" Left="5" Top="70" Width="100" Height="20" Text="2"/>
      <TfrxMemoView Name="Hidden" Visible="False" Left="5" Top="70" Width="100" Height="20" Hint="unseen" Text="3"/>
    </TfrxMasterData>)"));
    const PreparedReport result = ReportPreparer(*model, {}).Prepare();
    ASSERT_EQ(result.pages.size(), 1u);
    const PreparedPage &page = result.pages[0];
    const QPointF band(MmToUnits(10), MmToUnits(10));
    std::vector<std::pair<QString, QString>> hints;
    for (const HintArea &hint : page.Hints())
        hints.emplace_back(hint.name, hint.text);
    // Hints come out in the order their objects are drawn: Fade, then Price, then Code.
    EXPECT_EQ(hints, (std::vector<std::pair<QString, QString>>{
                         {"Fade", "ground"}, {"Price", "The price"}, {"Code", "The code"}}));
    EXPECT_EQ(page.Hints()[0].rect, QRectF(band, QSizeF(302.36, 100)));
    EXPECT_EQ(page.Hints()[1].rect, QRectF(band + QPointF(5, 2), QSizeF(100, 20)));
    // The barcode's box holds its bars and the text below them.
    EXPECT_EQ(page.Hints()[2].rect.topLeft(), band + QPointF(10, 40));
    EXPECT_EQ(page.Hints()[2].rect.height(), 20.0);
    // The barcode's hint spans its bars' width, not the stored Width of 10.
    EXPECT_EQ(page.Hints()[2].rect.width(), page.Find<BarsItem>("Code")->rect.width());
}

TEST(ReportPreparer, PageNumbersAndTotal)
{
    // Each 200-unit row leaves no room for another above the 20-unit footer, so three rows make
    // three pages. [TotalPages#] already shows 3 on page 1.
    const auto model = Template(QStringLiteral(R"(
    <TfrxPageFooter Name="PF" Height="20" Width="302.36"><TfrxMemoView Name="No" Width="100" Height="20" Text="[Page#] / [TotalPages#]"/></TfrxPageFooter>
    <TfrxMasterData Name="MD" Height="200" Width="302.36" RowCount="3"/>)"));
    const PreparedReport result = ReportPreparer(*model, {}).Prepare();
    ASSERT_EQ(result.pages.size(), 3u);
    EXPECT_EQ(result.pages[0].Find<TextItem>("No")->text, "1 / 3");
    EXPECT_EQ(result.pages[2].Find<TextItem>("No")->text, "3 / 3");
}

TEST(ReportPreparer, VariablesGiveTheirValues)
{
    // Owner's value is a quoted string, Alias names Owner, and Loop names itself. [alias] in lower
    // case still finds Alias.
    const QString xml = QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.4.17">
  <Variables>
    <item Name=" Shop"/>
    <item Name="Owner" Value="'Nancy'"/>
    <item Name="Alias" Value="Owner"/>
    <item Name="Loop" Value="Loop"/>
  </Variables>
  <TfrxReportPage Name="Page1" PaperWidth="100" PaperHeight="100">
    <TfrxMemoView Name="M" Width="200" Height="20" Text="[Owner]/[alias]/[Loop]"/>
  </TfrxReportPage>
</TfrxReport>)");
    report::Report model;
    ASSERT_TRUE(report::TemplateReader::Read(xml.toUtf8(), model).isEmpty());
    const PreparedReport result = ReportPreparer(model, {}).Prepare();
    // Alias goes through Owner to Nancy; the self-referring Loop is left as written and reported
    // once.
    EXPECT_EQ(result.pages.at(0).Find<TextItem>("M")->text, "Nancy/Nancy/[Loop]");
    EXPECT_EQ(result.unresolved, QStringList{"[Loop]: The variable Loop refers to itself."});
}

// Pictures are stored as a stream of the designer's own (a property name,
// a class name, then the image file), in hex.
TEST(ReportPreparer, PicturesInThePngAndJpegFormsTheTemplatesHold)
{
    // Builds the stored picture form: a length-prefixed property name, one further byte, a
    // four-byte length, then the length-prefixed class name and the image file, all as upper-case
    // hex.
    const auto blob = [](const char *className, const QColor &color, const char *format) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(color);
        QByteArray file;
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        const QByteArray name(className);
        QByteArray stream = QByteArray("\x04" "Data" "\x0a", 6);
        // Counts the class name's length byte, the name and the file: for TPNGObject, 1 + 10 + the
        // PNG file's size. The name's length must fit in one byte.
        const qint32 length = static_cast<qint32>(name.size() + 1 + file.size());
        // The length is copied straight from memory, so it is in the host's byte order.
        stream += QByteArray(reinterpret_cast<const char *>(&length), 4);
        stream += static_cast<char>(name.size()) + name + file;
        return QString::fromLatin1(stream.toHex().toUpper());
    };
    const auto model = Template(QStringLiteral(R"(
    <TfrxPictureView Name="Png" Left="0" Top="0" Width="40" Height="20" Picture.PropData="%1"/>
    <TfrxPictureView Name="Jpeg" Left="0" Top="30" Width="20" Height="20" Picture.PropData="%2"/>
    <TfrxPictureView Name="Nothing" Left="0" Top="60" Width="20" Height="20" Frame.Typ="15"/>)")
                                    .arg(blob("TPNGObject", Qt::red, "PNG"), blob("TdxSmartImage", Qt::blue, "JPEG")));
    const PreparedReport result = ReportPreparer(*model, {}).Prepare();
    const PreparedPage &page = result.pages.at(0);
    const PictureItem *png = page.Find<PictureItem>("Png");
    const PictureItem *jpeg = page.Find<PictureItem>("Jpeg");
    ASSERT_NE(png, nullptr);
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(png->image.size(), QSize(8, 8));
    EXPECT_EQ(jpeg->image.size(), QSize(8, 8));
    // A picture view with no data still yields a PictureItem, with a null image, and its frame as
    // a box.
    EXPECT_TRUE(page.Find<PictureItem>("Nothing")->image.isNull());
    EXPECT_NE(page.Find<BoxItem>("Nothing"), nullptr);

    const QImage drawn = PagePainter::ToImage(page);
    // The checks below treat one page unit as one pixel, counted from the margin corner.
    const QPoint origin = QPointF(MmToUnits(10), MmToUnits(10)).toPoint();
    // Kept in proportion: 20 x 20 of the 40 x 20 box.
    EXPECT_EQ(drawn.pixelColor(origin + QPoint(10, 10)), QColor(Qt::red));
    // x = 30 is past the 20-wide picture but inside the box, so the white page shows through.
    EXPECT_EQ(drawn.pixelColor(origin + QPoint(30, 10)), QColor(Qt::white));
    // JPEG is lossy, so the blue is checked within bounds instead of exactly.
    const QColor blue = drawn.pixelColor(origin + QPoint(10, 40));
    EXPECT_LT(blue.red(), 20);
    EXPECT_GT(blue.blue(), 230);
}

namespace {

// The texts of a prepared report in drawing order, page by page.
QStringList Texts(const PreparedReport &result)
{
    QStringList texts;
    for (const PreparedPage &page : result.pages) {
        for (const TextItem *text : page.All<TextItem>())
            texts << text->text;
    }
    return texts;
}

// Like Band, but the memo is 20 high, like its band, and its text is given. The text is
// HTML-escaped so quotes and angle brackets survive inside the attribute.
QString MemoBand(const QString &kind, const QString &name, double top, const QString &text, const QString &extra = {})
{
    return QStringLiteral(R"(<Tfrx%1 Name="%2" Top="%3" Height="20" Width="302.36" %5><TfrxMemoView Name="%2Text" Width="100" Height="20" Text="%4"/></Tfrx%1>)")
        .arg(kind, name)
        .arg(top)
        .arg(text.toHtmlEscaped(), extra);
}

} // namespace

// The page-count pass starts every dataset from its first record again, so
// a title shows the first record on both passes; below the data, a band
// shows the last record, as the pack's datasets stay on it.
TEST(ReportPreparer, PageCountPassStartsDatasetsAtTheirFirstRecord)
{
    // [TotalPages#] in the footer makes the preparer count pages first. The dataset is moved to
    // its last record before Prepare to show that each run starts over.
    const auto model = Template(MemoBand("ReportTitle", "RT", 0, R"([K."nam_k"])")
                                + MemoBand("MasterData", "MD", 50, R"([K."nam_k"])", R"(DataSetName="K")")
                                + MemoBand("ReportSummary", "RS", 100, R"(last [K."nam_k"])")
                                + MemoBand("PageFooter", "PF", 200, "page [Page#] of [TotalPages#]"));
    FakeDataSet k("K", {{{"nam_k", "milk"}}, {{"nam_k", "tea"}}});
    // The dataset is advanced past both records before preparing, so a run that left it where it
    // was would show no first record.
    k.Next();
    k.Next();
    ReportPreparer preparer(*model, {&k});
    // Preparing twice with the same preparer gives the same texts, so one run leaves nothing
    // behind that changes the next.
    for (int scan = 0; scan < 2; ++scan) {
        const PreparedReport result = preparer.Prepare();
        EXPECT_EQ(Texts(result), (QStringList{"milk", "milk", "tea", "last tea", "page 1 of 1"}));
        EXPECT_TRUE(result.unresolved.isEmpty());
    }
}

// Groups follow their condition over the records; group footers and the
// summary total what they close. A price page's one record prints each
// group band once; no record prints none.
TEST(ReportPreparer, GroupsChildrenAndTotals)
{
    // The group header follows K.grp. Each data row has child CH, whose child CH2 points back to
    // CH; that loop still prints each child once per row. SUM and COUNT over MD total the rows
    // their band closes: group x sums 1 + 2 = 3, group y sums 4, and the summary gives a total of
    // 7, a max of 4 and an average of 7 / 3.
    const auto model = Template(
        MemoBand("Header", "HD", 10, "head") + MemoBand("GroupHeader", "GH", 20, R"(group [K."grp"])", R"(Condition="K.&quot;grp&quot;")")
        + MemoBand("MasterData", "MD", 30, R"([K."n"])", R"(DataSetName="K" Child="CH")")
        + MemoBand("Child", "CH", 35, "child", R"(Child="CH2")") + MemoBand("Child", "CH2", 36, "child 2", R"(Child="CH")")
        + MemoBand("GroupFooter", "GF", 40, R"(sum [SUM(<K."n">,MD)])")
        + MemoBand("Footer", "FT", 50, R"(count [COUNT(MD)])")
        + MemoBand("ReportSummary", "RS", 60, R"(total [SUM(<K."n">,MD)], max [MAX(<K."n">,MD)], avg [AVG(<K."n">,MD)])"));
    FakeDataSet three("K", {{{"grp", "x"}, {"n", 1}}, {{"grp", "x"}, {"n", 2}}, {{"grp", "y"}, {"n", 4}}});
    const PreparedReport grouped = ReportPreparer(*model, {&three}).Prepare();
    SavePng(PagePainter::ToImage(grouped.pages.at(0)), "report-groups");
    EXPECT_EQ(Texts(grouped),
              (QStringList{"head", "group x", "1", "child", "child 2", "2", "child", "child 2", "sum 3", "group y", "4",
                           "child", "child 2", "sum 4", "count 3", "total 7, max 4, avg 2.33333333333333"}));

    FakeDataSet one("K", {{{"grp", "x"}, {"n", 5}}});
    EXPECT_EQ(Texts(ReportPreparer(*model, {&one}).Prepare()),
              (QStringList{"head", "group x", "5", "child", "child 2", "sum 5", "count 1", "total 5, max 5, avg 5"}));

    // With no records but every field answered, only the summary prints. SUM gives 0, while MAX
    // and AVG give empty text.
    FakeDataSet none("K", {});
    none.AnswerEveryField();
    EXPECT_EQ(Texts(ReportPreparer(*model, {&none}).Prepare()), QStringList{"total 0, max , avg "});
}

// Page columns take bands down the first column, then the next, each with
// its column header at the top and its column footer at the bottom.
TEST(ReportPreparer, PageColumnsWithTheirHeadersAndFooters)
{
    // Two 40 mm columns. Rows of 100 land at top + 10 and top + 110. A third would end at top +
    // 310, past the column footer's top of top + 302.36 - 10, so it opens column 2 at left +
    // MmToUnits(40). Each column repeats its header at the top and its footer at the bottom.
    const auto model = Template(Band("ColumnFooter", "CF", 300, 10) + Band("ColumnHeader", "CH", 0, 10)
                                    + Band("MasterData", "MD", 100, 100, R"(RowCount="3" Width="0")"),
                                R"(Columns="2" ColumnWidth="40")");
    const PreparedReport result = ReportPreparer(*model, {}).Prepare();
    ASSERT_EQ(result.pages.size(), 1u);
    SavePng(PagePainter::ToImage(result.pages[0]), "report-page-columns");
    const double top = MmToUnits(10);
    const double left = MmToUnits(10);
    const double second = left + MmToUnits(40);
    const double footer = MmToUnits(90) - 10;
    std::vector<std::tuple<QString, double, double, double>> expected = {
        {"CH", left, top, 302.36},         {"MD", left, top + 10, MmToUnits(40)},
        {"MD", left, top + 110, MmToUnits(40)}, {"CF", left, footer, 302.36},
        {"CH", second, top, 302.36},       {"MD", second, top + 10, MmToUnits(40)},
        {"CF", second, footer, 302.36},
    };
    const auto texts = result.pages[0].All<TextItem>();
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        const auto &[text, x, y, width] = expected[i];
        EXPECT_EQ(texts[i]->text, text);
        // Subtracting 2 and 1 undoes the text's inset to give the object's corner.
        EXPECT_NEAR(texts[i]->rect.left() - 2, x, 0.01);
        EXPECT_NEAR(texts[i]->rect.top() - 1, y, 0.01);
    }
}

// A data band with columns puts records side by side, each in a column of
// its own width; objects that fill the band fill the column.
TEST(ReportPreparer, DataBandColumnsTakeRecordsSideBySide)
{
    // Three 80-unit columns with a 10-unit gap put records 1 to 3 at x = left, left + 90 and left
    // + 180. Record 4 starts a new row 20 down. baWidth stretches the 30-wide cell to the full 80
    // of its column.
    const auto model = Template(QStringLiteral(R"(
    <TfrxMasterData Name="MD" Height="20" Width="302.36" DataSetName="K" Columns="3" ColumnWidth="80" ColumnGap="10">
      <TfrxMemoView Name="Cell" Align="baWidth" Width="30" Height="20" Text="[K.&#34;n&#34;]"/>
    </TfrxMasterData>)"));
    FakeDataSet four("K", {{{"n", 1}}, {{"n", 2}}, {{"n", 3}}, {{"n", 4}}});
    const PreparedReport result = ReportPreparer(*model, {&four}).Prepare();
    SavePng(PagePainter::ToImage(result.pages.at(0)), "report-band-columns");
    const double left = MmToUnits(10);
    const double top = MmToUnits(10);
    const QRectF expected[] = {QRectF(left, top, 80, 20), QRectF(left + 90, top, 80, 20),
                               QRectF(left + 180, top, 80, 20), QRectF(left, top + 20, 80, 20)};
    const auto cells = result.pages.at(0).All<TextItem>();
    ASSERT_EQ(cells.size(), 4u);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->text, QString::number(i + 1));
        // Each text rect is its 80 x 20 cell inset by the usual 2 and 1 units.
        EXPECT_EQ(cells[i]->rect, expected[i].adjusted(2, 1, -2, -1)) << i;
    }
}
