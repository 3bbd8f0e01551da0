/*
 * Reads the built-in price template through TemplateReader into a Report, once for each test, then
 * checks the report settings, the single page, its two bands and the objects on the data band. The
 * last test writes the report back with TemplateWriter and expects the same text it started from.
 * Object<T> finds a component by name and casts it. ExpectBox and ExpectFont hold the checks
 * shared by every box and font. Lengths are compared in millimetres through UnitsToMm, with a
 * tolerance of half a hundredth.
 */
#include "display/template/BuiltInTemplate.h"
#include "platform/report/template/BarCodeView.h"
#include "platform/report/template/GradientView.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/ReportUnits.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/report/template/TemplateWriter.h"

#include <gtest/gtest.h>

namespace {

using namespace report;

// The template stores lengths with 3.77953 units per millimetre, so compare
// in millimetres to a hundredth.
constexpr double kMmTolerance = 0.005;

// Each test gets a fresh m_report. A fatal failure in SetUp skips the test body, so m_page is set
// whenever a body runs.
class BuiltInTemplateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reader errors are joined into the failure message, one per line.
        const QStringList errors = TemplateReader::Read(display::BuiltInPriceTemplate(), m_report);
        ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        const auto pages = m_report.Pages();
        ASSERT_EQ(pages.size(), 1u);
        m_page = pages.front();
    }

    // Returns null, with a failure naming the object, when the name is missing or has another
    // class; callers then ASSERT_NE to stop.
    template <typename T>
    const T *Object(const QString &name) const
    {
        const auto *object = dynamic_cast<const T *>(m_report.FindComponent(name));
        EXPECT_NE(object, nullptr) << name.toStdString();
        return object;
    }

    // The trace names the view, so a failing coordinate says which object it belongs to. Every box
    // checked here also expects frame type 0.
    static void ExpectBox(const View &view, double left, double top, double width, double height)
    {
        SCOPED_TRACE(view.Name.toStdString());
        EXPECT_NEAR(UnitsToMm(view.Left), left, kMmTolerance);
        EXPECT_NEAR(UnitsToMm(view.Top), top, kMmTolerance);
        EXPECT_NEAR(UnitsToMm(view.Width), width, kMmTolerance);
        EXPECT_NEAR(UnitsToMm(view.Height), height, kMmTolerance);
        EXPECT_EQ(view.Frame.Typ, 0);
    }

    // Besides name, pixel height and colour, every font checked expects style 0 and character set
    // 1.
    static void ExpectFont(const ReportFont &font, const char *name, int pixels, TColor color)
    {
        EXPECT_EQ(font.Name, QLatin1StringView(name));
        EXPECT_EQ(font.PixelHeight(), pixels);
        EXPECT_EQ(font.Color, color);
        EXPECT_EQ(font.Style, 0);
        EXPECT_EQ(font.Charset, 1) << "the default character set";
    }

    Report m_report;
    ReportPage *m_page = nullptr;
};

TEST_F(BuiltInTemplateTest, ReportSettings)
{
    EXPECT_EQ(m_report.Version, u"6.4.17");
    EXPECT_EQ(m_report.IniFile, u"\\Software\\Fast Reports");
    EXPECT_EQ(m_report.ScriptLanguage, u"PascalScript");
    EXPECT_EQ(m_report.ScriptText, u"begin\r\n\r\nend.");
    EXPECT_EQ(m_report.PreviewZoom, 1.0);
    EXPECT_EQ(m_report.PreviewButtons, ReportSettings::kAllPreviewButtons);
    EXPECT_EQ(m_report.PrintPrinter, QStringLiteral("پيش فرض"));
    EXPECT_EQ(m_report.PrintOnSheet, 0);
    EXPECT_FALSE(m_report.DotMatrixReport);
    ASSERT_EQ(m_report.Datasets.size(), 1u);
    // The one dataset pairs frxDBDataset1 with the name K, the same pair the data band and the
    // bound memos refer to.
    EXPECT_EQ(m_report.Datasets.front(), (DatasetEntry{QStringLiteral("frxDBDataset1"), QStringLiteral("K")}));
    ASSERT_NE(m_report.Data(), nullptr);
    EXPECT_EQ(m_report.Data()->Name, u"Data");
    EXPECT_EQ(m_report.Data()->Width, 1000.0);
    EXPECT_EQ(m_report.Data()->Height, 1000.0);
    EXPECT_EQ(m_report.Data()->ChildCount(), 0u);
}

// The paper is 210 by 138 mm in landscape, with 10 mm margins on every side.
TEST_F(BuiltInTemplateTest, Page)
{
    EXPECT_EQ(m_page->Name, u"Page1");
    EXPECT_EQ(m_page->PaperWidth, 210.0);
    EXPECT_EQ(m_page->PaperHeight, 138.0);
    EXPECT_EQ(m_page->Orientation, PageOrientation::Landscape);
    EXPECT_EQ(m_page->PaperSize, 256);
    for (const double margin : {m_page->LeftMargin, m_page->RightMargin, m_page->TopMargin, m_page->BottomMargin})
        EXPECT_EQ(margin, 10.0);
    EXPECT_EQ(m_page->Frame.Typ, 0);
    EXPECT_EQ(m_page->Color, clNone);
    EXPECT_EQ(m_page->MirrorMode, 0);
    EXPECT_TRUE(m_page->PrintIfEmpty);
    // The page holds bands only; no view sits directly on it.
    EXPECT_TRUE(m_page->Views().empty());
}

TEST_F(BuiltInTemplateTest, Bands)
{
    const auto bands = m_page->Bands();
    // Exactly two bands, in file order: the title first, then the data band.
    ASSERT_EQ(bands.size(), 2u);
    const Band &title = *bands[0];
    const Band &data = *bands[1];
    EXPECT_EQ(title.Name, u"ReportTitle1");
    EXPECT_EQ(title.Kind, BandKind::ReportTitle);
    EXPECT_NEAR(UnitsToMm(title.Height), 1, kMmTolerance);
    EXPECT_NEAR(UnitsToMm(title.Top), 5, kMmTolerance);
    EXPECT_EQ(title.ChildCount(), 0u);
    EXPECT_EQ(data.Name, u"MasterData1");
    EXPECT_EQ(data.Kind, BandKind::MasterData);
    EXPECT_NEAR(UnitsToMm(data.Height), 84, kMmTolerance);
    EXPECT_NEAR(UnitsToMm(data.Top), 22, kMmTolerance);
    // The stored height is exactly 84 × 3.77953 = 317.48052 units, so this also pins the raw value
    // that the millimetre check above allows some slack on.
    EXPECT_EQ(data.Height, 317.48052);
    EXPECT_EQ(data.DataSet, u"frxDBDataset1");
    EXPECT_EQ(data.DataSetName, u"K");
    EXPECT_EQ(data.RowCount, 0);
    // Both bands are 190 mm wide, which is the 210 mm paper less the 10 mm left and right margins.
    for (const Band *band : bands) {
        EXPECT_NEAR(UnitsToMm(band->Width), 190, kMmTolerance);
        EXPECT_EQ(band->FillColor, clNone);
        // FillType is read by name from the band's stored source properties.
        EXPECT_EQ(band->Source.Value(QStringLiteral("FillType")), u"ftBrush");
        EXPECT_EQ(band->Frame.Typ, 0);
    }
}

// The data band's view children in their stored order. Gradient1 comes first, so it is drawn
// before the memos and the barcode.
TEST_F(BuiltInTemplateTest, ObjectsInDrawingOrder)
{
    const Band &data = *m_page->Bands()[1];
    QStringList names;
    for (const View *object : data.ChildrenOf<View>()) {
        names << object->Name;
        EXPECT_EQ(object->Source.Value(QStringLiteral("AllowVectorExport")), u"True") << object->Name.toStdString();
    }
    EXPECT_EQ(names, (QStringList{"Gradient1", "Memo3", "Memo1", "Memo5", "BarCode1"}));
}

TEST_F(BuiltInTemplateTest, Gradient)
{
    const auto *gradient = Object<GradientView>(QStringLiteral("Gradient1"));
    ASSERT_NE(gradient, nullptr);
    // The gradient fills the whole data band: 190 by 84 mm at its origin, with Client alignment.
    ExpectBox(*gradient, 0, 0, 190, 84);
    EXPECT_EQ(gradient->Align, ObjectAlign::Client);
    EXPECT_EQ(gradient->Style, GradientStyle::Rectangle);
    EXPECT_EQ(gradient->BeginColor, clWhite);
    EXPECT_EQ(gradient->EndColor, clMoneyGreen);
    // Converting clMoneyGreen gives the RGB value C0 DC C0.
    EXPECT_EQ(ToQColor(gradient->EndColor), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(gradient->Color, 14741216);
}

TEST_F(BuiltInTemplateTest, Memos)
{
    // One row for each memo. Memo3 and Memo1 are bound to fields of K, and Memo5 is fixed text
    // with an empty field.
    const struct {
        const char *name;
        double left, top, width, height;
        const char *text;
        const char *field;
        int fontPixels;
        TColor fontColor;
        TColor fill;
        ObjectAlign align;
    } cases[] = {
        {"Memo3", 2, 17, 186, 32, "[K.\"nam_k\"]", "nam_k", 35, clBlack, clNone, ObjectAlign::Center},
        {"Memo1", 31, 52, 134, 23, "[K.\"f_f1\"]", "f_f1", 48, clLime, clBlack, ObjectAlign::None},
        {"Memo5", 5, 53, 25, 22, "ریال", "", 37, clBlack, clNone, ObjectAlign::None},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.name);
        const auto *memo = Object<MemoView>(QString::fromLatin1(expected.name));
        ASSERT_NE(memo, nullptr);
        ExpectBox(*memo, expected.left, expected.top, expected.width, expected.height);
        EXPECT_EQ(memo->Text, QString::fromUtf8(expected.text));
        EXPECT_EQ(memo->DataField, QLatin1StringView(expected.field));
        // Testing the first character of field tells bound memos from unbound ones: only bound
        // memos name the dataset, and Memo5 expects empty names.
        EXPECT_EQ(memo->DataSetName, QLatin1StringView(*expected.field ? "K" : ""));
        EXPECT_EQ(memo->DataSet, QLatin1StringView(*expected.field ? "frxDBDataset1" : ""));
        ExpectFont(memo->Font, "Tahoma", expected.fontPixels, expected.fontColor);
        EXPECT_FALSE(memo->ParentFont);
        EXPECT_EQ(memo->FillColor, expected.fill);
        EXPECT_EQ(memo->Align, expected.align);
        EXPECT_EQ(memo->HAlign, HorzAlign::Center);
        EXPECT_EQ(memo->VAlign, VertAlign::Center);
        EXPECT_TRUE(memo->WordWrap);
        EXPECT_TRUE(memo->Clipped);
        EXPECT_FALSE(memo->RTLReading);
        EXPECT_TRUE(memo->AllowExpressions);
        EXPECT_FALSE(memo->HideZeros);
    }
    // Of the three memos, only the price memo Memo1 is checked for a numeric display with the
    // format "%2.0n".
    const auto *price = Object<MemoView>(QStringLiteral("Memo1"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->DisplayKind, FormatKind::Numeric);
    EXPECT_EQ(price->FormatStr, u"%2.0n");
}

TEST_F(BuiltInTemplateTest, Barcode)
{
    const auto *barcode = Object<BarCodeView>(QStringLiteral("BarCode1"));
    ASSERT_NE(barcode, nullptr);
    // The width of 32.54 mm matches the stored 123 units: 123 / 3.77953 ≈ 32.544, inside the
    // tolerance.
    ExpectBox(*barcode, 78.73, 1, 32.54, 15);
    EXPECT_EQ(barcode->Width, 123.0);
    EXPECT_EQ(barcode->Align, ObjectAlign::Center);
    EXPECT_EQ(barcode->BarType, u"bcCode128A");
    // The barcode is bound by expression to the Serial_Cod_b field of K, while Text holds its own
    // stored digits.
    EXPECT_EQ(barcode->Expression, u"<K.\"Serial_Cod_b\">");
    EXPECT_EQ(barcode->Text, u"12345678");
    EXPECT_EQ(barcode->FillColor, 15790320);
    EXPECT_TRUE(barcode->ShowText);
    EXPECT_FALSE(barcode->CalcCheckSum);
    EXPECT_TRUE(barcode->AutoSize);
    EXPECT_EQ(barcode->Rotation, 0);
    EXPECT_EQ(barcode->Zoom, 1.0);
    EXPECT_EQ(barcode->WideBarRatio, 2.0);
    EXPECT_FALSE(barcode->TestLine);
    EXPECT_EQ(barcode->HAlign, HorzAlign::Left);
    ExpectFont(barcode->Font, "Arial", 12, clBlack);
}

// A byte-for-byte round trip, so any property that the reader drops, alters or reorders fails
// here.
TEST_F(BuiltInTemplateTest, WritesBackUnchanged)
{
    EXPECT_EQ(TemplateWriter::Write(m_report), display::BuiltInPriceTemplate());
}

} // namespace
