/*
 * Checks how DesignPage lays a template page out for design view. The fixture reads the price-like
 * template with TemplateReader into a Report, builds a DesignPage from the first page, and finds
 * objects by name among design.Objects(). The tests then compare several things: paper, margins
 * and band places in millimetres through MmToUnits; the prepared items that stand for memos, a
 * barcode, a hidden memo and a chart; and the hit tests ObjectAt and BandAt, including the slack
 * that lets a zero-height line be picked.
 */
#include "platform/report/render/DesignPage.h"
#include "platform/report/render/PagePainter.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/template/ReportUnits.h"
#include "platform/report/template/TemplateReader.h"

#include <gtest/gtest.h>

using report::MmToUnits;
using report::render::BarsItem;
using report::render::DesignPage;
using report::render::TextItem;

namespace {

// The shape of the price page: a 210 x 138 mm landscape page with 10 mm
// margins, the title band 5 mm and the data band 22 mm below the printable
// area's top, a bound memo, a barcode with its sample text, a hidden memo,
// a chart and a memo placed on the page itself.
const char *const kPriceLike = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.4.17">
  <TfrxReportPage Name="Page1" Orientation="poLandscape" PaperWidth="210" PaperHeight="138" PaperSize="256" LeftMargin="10" RightMargin="10" TopMargin="10" BottomMargin="10">
    <TfrxMemoView Name="Loose" Left="0" Top="400" Width="50" Height="20" Text="[Page#]"/>
    <TfrxMasterData Name="MasterData1" Height="317.48052" Left="0" Top="83.14966" Width="718.1107" DataSetName="K">
      <TfrxMemoView Name="Memo3" Align="baCenter" Left="7.55906" Top="64.25201" Width="702.99258" Height="120.94496" Text="[K.&#34;nam_k&#34;]"/>
      <TfrxBarCodeView Name="BarCode1" Align="baCenter" Left="297.55535" Top="3.77953" Width="123" Height="56.69295" BarType="bcCode128A" Expression="&#60;K.&#34;Serial_Cod_b&#34;&#62;" Text="12345678" Zoom="1"/>
      <TfrxMemoView Name="Hidden" Left="20" Top="100" Width="40" Height="20" Visible="False" Text="x"/>
      <TfrxChartView Name="Chart1" Left="400" Top="200" Width="100" Height="80"/>
    </TfrxMasterData>
    <TfrxReportTitle Name="ReportTitle1" Height="3.77953" Left="0" Top="18.89765" Width="718.1107"/>
  </TfrxReportPage>
</TfrxReport>)";

// Each test gets a fresh model and design page, built in the constructor from kPriceLike.
struct PriceLikePage : ::testing::Test
{
    PriceLikePage()
    {
        // Read returns one message per problem, and an empty list means the template was read. A
        // failure is printed one message per line, and the page is still built afterwards.
        const QStringList errors = report::TemplateReader::Read(QByteArray(kPriceLike), model);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        // DesignPage is built from the first page of the model and assigned over the
        // default-constructed member.
        design = DesignPage(*model.Pages().at(0));
    }

    // Searches the objects linearly by view name and returns a reference into design's own list. A
    // name that is not found throws with that name, so the test fails by name instead of returning
    // nothing.
    const DesignPage::ObjectPlace &Object(const char *name) const
    {
        for (const auto &place : design.Objects()) {
            if (place.view->Name == QLatin1String(name))
                return place;
        }
        throw std::runtime_error(name);
    }

    // Declared before design, so it is constructed before design and destroyed after it.
    report::Report model;
    DesignPage design;
};

} // namespace

TEST_F(PriceLikePage, PaperMarginsAndBandsAtTheirDesignPlaces)
{
    // Tolerance is 0.01 units. The page keeps the template's 210 x 138 mm whatever its Orientation
    // says.
    EXPECT_NEAR(design.Page().Size().width(), MmToUnits(210), 0.01);
    EXPECT_NEAR(design.Page().Size().height(), MmToUnits(138), 0.01);
    // The printable area is the paper less the 10 mm margins, so its bottom is 138 - 10 = 128 mm.
    EXPECT_NEAR(design.Printable().left(), MmToUnits(10), 0.01);
    EXPECT_NEAR(design.Printable().bottom(), MmToUnits(128), 0.01);

    // Stacked by their place, not by file order.
    ASSERT_EQ(design.Bands().size(), 2u);
    // The title is written after the data band in the template but comes first here.
    const auto &title = design.Bands()[0];
    const auto &data = design.Bands()[1];
    EXPECT_EQ(title.band->Name, "ReportTitle1");
    // The margin of 10 mm plus the title's Top of 5 mm gives 15 mm, and the data band's 22 mm
    // gives 32 mm.
    EXPECT_NEAR(title.rect.top(), MmToUnits(15), 0.01);
    EXPECT_NEAR(data.rect.top(), MmToUnits(32), 0.01);
    EXPECT_NEAR(data.rect.height(), MmToUnits(84), 0.01);
    // The caption strip stands directly above its band.
    EXPECT_DOUBLE_EQ(data.caption.bottom(), data.rect.top());
    // The strip spans the band's full width.
    EXPECT_DOUBLE_EQ(data.caption.width(), data.rect.width());
}

TEST_F(PriceLikePage, ContentShowsAsWritten)
{
    const TextItem *memo = design.Page().Find<TextItem>("Memo3");
    ASSERT_NE(memo, nullptr);
    // The memo shows its expression unevaluated, with the XML entities turned back into quotes.
    EXPECT_EQ(memo->text, R"([K."nam_k"])");
    // A memo placed on the page, outside any band, also becomes a TextItem.
    EXPECT_EQ(design.Page().Find<TextItem>("Loose")->text, "[Page#]");

    // The sample text, encoded: start, 8 characters, check, each 11 modules,
    // and the 13-module stop, one unit per module, centred across the band.
    const BarsItem *bars = design.Page().Find<BarsItem>("BarCode1");
    ASSERT_NE(bars, nullptr);
    // The barcode also yields a TextItem under its own name carrying the Text attribute, not the
    // Expression.
    EXPECT_EQ(design.Page().Find<TextItem>("BarCode1")->text, "12345678");
    // 11 for start + 8 x 11 + 11 for check + 13 for stop = 123 modules.
    EXPECT_EQ(bars->modules.size(), 123u);
    const QRectF box = Object("BarCode1").rect;
    EXPECT_NEAR(box.width(), 123, 0.01);
    // The band is 718.1107 wide, so its centre is at about 359.06, and a 123-wide box centred
    // there starts at about 297.56.
    EXPECT_NEAR(box.center().x(), design.Bands()[1].rect.center().x(), 0.01);
}

TEST_F(PriceLikePage, HiddenObjectsAndChartsCanBeSeenAndPicked)
{
    const auto &hidden = Object("Hidden");
    // Visible="False" does not remove the object; it still gets a place inside the data band.
    EXPECT_FALSE(hidden.rect.isEmpty());
    EXPECT_EQ(hidden.band, design.Bands()[1].band);
    // A non-empty item range means something is still drawn for the hidden memo.
    EXPECT_LT(hidden.firstItem, hidden.endItem);

    const auto &chart = Object("Chart1");
    const TextItem *label = nullptr;
    // Keeps the last TextItem among the chart's items, which is the label naming the chart.
    for (std::size_t i = chart.firstItem; i < chart.endItem; ++i) {
        if (const auto *text = std::get_if<TextItem>(&design.Page().Items()[i]))
            label = text;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text.contains("Chart1"));
    EXPECT_TRUE(label->text.contains("TfrxChartView"));
}

TEST_F(PriceLikePage, PointsFindTheTopmostObjectAndTheirBand)
{
    const QRectF data = design.Bands()[1].rect;
    struct Case
    {
        QPointF point;
        const char *object; // null: no object there
        const char *band;   // null: no band there
    };
    // The cases cover these points: a corner 2 units inside the data band that hits no object;
    // each band's caption centre, which counts for its band although it lies above the band's
    // rect; (2, 2) in the top margin, where there is neither object nor band; and the page-level
    // memo, which is hit with no band.
    const Case cases[] = {
        {Object("BarCode1").rect.center(), "BarCode1", "MasterData1"},
        {Object("Memo3").rect.center(), "Memo3", "MasterData1"},
        {data.bottomRight() - QPointF(2, 2), nullptr, "MasterData1"},
        {design.Bands()[1].caption.center(), nullptr, "MasterData1"},
        {design.Bands()[0].caption.center(), nullptr, "ReportTitle1"},
        {QPointF(2, 2), nullptr, nullptr},
        {Object("Loose").rect.center(), "Loose", nullptr},
    };
    for (const Case &c : cases) {
        const auto *object = design.ObjectAt(c.point);
        const auto *band = design.BandAt(c.point);
        // A null result becomes an empty QString, matching fromLatin1 of a null name. The point is
        // printed when the test fails.
        EXPECT_EQ(object ? object->view->Name : QString(), QString::fromLatin1(c.object)) << c.point.x() << ',' << c.point.y();
        EXPECT_EQ(band ? band->band->Name : QString(), QString::fromLatin1(c.band)) << c.point.x() << ',' << c.point.y();
    }
    // Where objects overlap, the later one drawn is the one hit.
    const QPointF overlap = Object("Hidden").rect.center();
    ASSERT_TRUE(Object("Memo3").rect.contains(overlap));
    // Hidden comes after Memo3 in the band, and its Visible="False" does not stop it being picked.
    EXPECT_EQ(design.ObjectAt(overlap)->view->Name, "Hidden");
}

TEST(DesignPage, AThinLineIsHitWithinTheSlack)
{
    report::Report model;
    report::TemplateReader::Read(QByteArray(R"(<TfrxReport><TfrxReportPage Name="P">
      <TfrxPageHeader Name="H" Top="20" Height="50" Width="200"><TfrxLineView Name="L" Left="10" Top="20" Width="100" Height="0"/></TfrxPageHeader>
    </TfrxReportPage></TfrxReport>)"),
                                 model);
    const DesignPage page(*model.Pages().at(0));
    // The line is the page's only object; its rect has zero height, so its centre lies on the
    // line.
    const QPointF onLine = page.Objects().at(0).rect.center();
    EXPECT_EQ(page.ObjectAt(onLine + QPointF(0, 2)), nullptr);
    // With a slack of 3, the point 2 units below the line is near enough to hit it.
    ASSERT_NE(page.ObjectAt(onLine + QPointF(0, 2), 3), nullptr);
    EXPECT_EQ(page.ObjectAt(onLine + QPointF(0, 2), 3)->view->Name, "L");
}
