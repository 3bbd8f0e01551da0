/*
 * Tests the display's price report end to end. The fixture exposes an in-memory price table as
 * dataset "K" to a TfrxReport that holds the built-in template and a preview in a host widget, and
 * it records messages through the platform handler. Each test fills one row with Fill, then
 * ShowAndWait starts preparation and waits for it. Prepared items are found by object name and
 * checked for geometry, text, colours and barcode modules. The preview is checked for centring,
 * zoom limits, scrolling and tooltips, and other tests cover deferred preparation, expression
 * errors, and loading and saving with their error messages.
 */
#include "platform/report/render/PngOutput.h"

#include "display/template/BuiltInTemplate.h"
#include "platform/core/MessageSink.h"
#include "display/pricetable/PriceTable.h"
#include "platform/data/TABSTable.h"
#include "platform/data/TField.h"
#include "platform/data/TMemoryDatabase.h"
#include "platform/data/TfrxDBDataset.h"
#include "platform/report/render/Code128Encoder.h"
#include "platform/report/render/ReportFonts.h"
#include "platform/report/template/ReportUnits.h"
#include "platform/report/ui/TfrxPreview.h"
#include "platform/report/ui/TfrxReport.h"

#include "platform/report/template/MemoView.h"
#include "platform/report/template/View.h"

#include <QCoreApplication>
#include <QFile>
#include <QHelpEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using report::MmToUnits;
using report::render::BarsItem;
using report::render::BoxItem;
using report::render::Code128Encoder;
using report::render::GradientItem;
using report::render::PreparedPage;
using report::render::TextItem;

namespace {

// The display window's report set-up: the price table as dataset "K", the
// built-in template, the preview in a host widget; messages are recorded.
class PriceReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        report::render::InstallFontSubstitutions();
        // The previous handler is kept so that TearDown can restore it. The lambda captures this,
        // so it must not stay installed past the fixture.
        previousHandler = platform::SetMessageHandler([this](const QString &text) { messages.append(text); });
        // The memory database is one shared instance, so it is reset here and in TearDown to keep
        // one test's tables out of the next.
        TMemoryDatabase::Instance().ResetForTests();
        table.setObjectName(QStringLiteral("ABSTable1"));
        SetUpPriceTable(table);
        table.CreateTable();
        table.SetActive(true);
        dataset.SetUserName(QStringLiteral("K"));
        dataset.SetDataSet(&table);
        host.resize(900, 600);
        host.show();
        // The preview and dataset are attached before the template loads. A later test checks that
        // reloading keeps both.
        frxReport1.SetPreview(preview);
        frxReport1.AddDataSet(&dataset);
        frxReport1.LoadFromTemplateBytes(display::BuiltInPriceTemplate());
    }

    void TearDown() override
    {
        table.SetActive(false);
        TMemoryDatabase::Instance().ResetForTests();
        platform::SetMessageHandler(previousHandler);
    }

    void Fill(const QString &name, double price, const QString &barcode)
    {
        // The table is closed, emptied and reopened, then exactly one row is appended and posted,
        // so each report prints a single record.
        table.SetActive(false);
        table.EmptyTable();
        table.SetActive(true);
        table.Append();
        table.FieldByName(QStringLiteral("nam_k"))->SetAsVariant(name);
        table.FieldByName(QStringLiteral("f_f1"))->SetAsVariant(price);
        table.FieldByName(QStringLiteral("Serial_Cod_b"))->SetAsVariant(barcode);
        table.Post();
    }

    const PreparedPage &ShowAndWait()
    {
        // true replaces the prepared pages, and false adds to them. Preparation is not done when
        // ShowReport returns, hence the wait with a five-second limit.
        frxReport1.ShowReport(true);
        EXPECT_TRUE(frxReport1.WaitForPreparation(5000));
        EXPECT_EQ(frxReport1.PreparedPages().size(), 1u);
        // The returned reference points into the report's page list, so it is only good until the
        // next preparation replaces that list.
        return frxReport1.PreparedPages().front();
    }

    // The modules of a Code 128 set A symbol of digits, from the table: start
    // A, one value per digit, the check value, stop.
    static std::vector<bool> ExpectedSetADigits(const QString &digits)
    {
        // Trace for "1": the start value 103 opens the sum, and digit 1 becomes 1 + 16 = 17 with
        // weight 1, so the sum is 120. The check value is 120 % 103 = 17, and the stop is 106.
        std::vector<int> values{103};
        int sum = 103;
        for (int i = 0; i < digits.size(); ++i) {
            values.push_back(digits[i].digitValue() + 16);
            sum += (i + 1) * values.back();
        }
        values.push_back(sum % 103);
        values.push_back(106);
        std::vector<bool> modules;
        for (int value : values) {
            bool bar = true;
            // Widths gives digit characters for alternating bar and space widths, starting with a
            // bar, and each width adds that many modules of one colour.
            for (QChar w : Code128Encoder::Widths(value)) {
                modules.insert(modules.end(), static_cast<size_t>(w.digitValue()), bar);
                bar = !bar;
            }
        }
        return modules;
    }

    platform::MessageHandler previousHandler;
    QStringList messages;
    TABSTable table;
    TfrxDBDataset dataset;
    QWidget host;
    TfrxPreview *preview = new TfrxPreview(&host);
    TfrxReport frxReport1;

    // The data band lies 1 mm (the title band) below the 10 mm top margin.
    const QRectF band{MmToUnits(10), MmToUnits(10) + 3.77953, 718.1107, 317.48052};
};

} // namespace

TEST_F(PriceReportTest, NotFoundPage)
{
    Fill(QStringLiteral("Not Found"), 0, QStringLiteral("12345678"));
    const PreparedPage &page = ShowAndWait();
    // The page is 210 by 138 mm, as the template sets it.
    EXPECT_NEAR(page.Size().width(), MmToUnits(210), 0.01);
    EXPECT_NEAR(page.Size().height(), MmToUnits(138), 0.01);

    const GradientItem *gradient = page.Find<GradientItem>("Gradient1");
    ASSERT_NE(gradient, nullptr);
    // The gradient fills the whole data band.
    EXPECT_EQ(gradient->style, GradientItem::Style::Rectangle);
    EXPECT_NEAR(gradient->rect.left(), band.left(), 0.01);
    EXPECT_NEAR(gradient->rect.top(), band.top(), 0.01);
    EXPECT_NEAR(gradient->rect.width(), band.width(), 0.01);
    EXPECT_NEAR(gradient->rect.height(), band.height(), 0.01);
    EXPECT_EQ(gradient->begin, QColor(255, 255, 255));
    EXPECT_EQ(gradient->end, QColor(0xC0, 0xDC, 0xC0));

    const TextItem *name = page.Find<TextItem>("Memo3");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "Not Found");
    EXPECT_EQ(name->font.pixelSize(), 35);
    EXPECT_TRUE(name->alignment & Qt::AlignHCenter);
    EXPECT_TRUE(name->alignment & Qt::AlignVCenter);
    EXPECT_TRUE(name->wordWrap);
    EXPECT_TRUE(name->clip);
    // The name's 186 x 32 mm box is centred across the band, 17 mm down;
    // the text keeps the memo's gaps of 2 and 1 units inside it.
    EXPECT_NEAR(name->rect.center().x(), band.center().x(), 0.01);
    // So the text top is the band top plus 17 mm plus 1, the width is 186 mm less 4, and the
    // height is 32 mm less 2.
    EXPECT_NEAR(name->rect.top(), band.top() + MmToUnits(17) + 1, 0.1);
    EXPECT_NEAR(name->rect.width(), MmToUnits(186) - 4, 0.1);
    EXPECT_NEAR(name->rect.height(), MmToUnits(32) - 2, 0.1);

    const TextItem *price = page.Find<TextItem>("Memo1");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text, " 0");
    EXPECT_EQ(price->color, QColor(0, 255, 0));
    EXPECT_EQ(price->font.pixelSize(), 48);
    // The same name "Memo1" gives both a TextItem and a BoxItem, and Find picks by item type as
    // well as by name.
    const BoxItem *priceBox = page.Find<BoxItem>("Memo1");
    ASSERT_NE(priceBox, nullptr);
    EXPECT_EQ(priceBox->fill, QColor(Qt::black));
    EXPECT_NEAR(priceBox->rect.left(), band.left() + MmToUnits(31), 0.1);
    EXPECT_NEAR(priceBox->rect.top(), band.top() + MmToUnits(52), 0.1);

    const TextItem *rial = page.Find<TextItem>("Memo5");
    ASSERT_NE(rial, nullptr);
    EXPECT_EQ(rial->text, QStringLiteral("ریال"));
    EXPECT_NEAR(rial->rect.left(), band.left() + MmToUnits(5) + 2, 0.1);
    EXPECT_NEAR(rial->rect.top(), band.top() + MmToUnits(53) + 1, 0.1);
    // The rial text ends 1 mm, plus its 2-unit gap, left of the price box.
    EXPECT_NEAR(rial->rect.right(), priceBox->rect.left() - MmToUnits(1) - 2, 0.1);

    const BarsItem *bars = page.Find<BarsItem>("BarCode1");
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->modules, ExpectedSetADigits("12345678"));
    // Ten symbols (start, eight digits, check) take 11 modules each, plus 13 for the stop: 110 +
    // 13 = 123 units at one unit per module.
    EXPECT_DOUBLE_EQ(bars->rect.width(), 123.0);
    EXPECT_NEAR(bars->rect.center().x(), band.center().x(), 0.01);
    EXPECT_NEAR(bars->rect.top(), band.top() + 3.77953, 0.01);
    const BoxItem *barBack = page.Find<BoxItem>("BarCode1");
    ASSERT_NE(barBack, nullptr);
    EXPECT_EQ(barBack->fill, QColor(0xF0, 0xF0, 0xF0));
    EXPECT_NEAR(barBack->rect.height(), 56.69295, 0.01);
    const TextItem *barText = page.Find<TextItem>("BarCode1");
    ASSERT_NE(barText, nullptr);
    EXPECT_EQ(barText->text, "12345678");
    // The barcode's text sits at the bottom of its background box.
    EXPECT_NEAR(barText->rect.bottom(), barBack->rect.bottom(), 0.01);
    // No messages means no expression failed while preparing.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    SavePng(frxReport1.PageImage(0), "builtin-not-found");
}

TEST_F(PriceReportTest, PersianGoodsWithPriceAndThirteenDigitBarcode)
{
    const QString name = QStringLiteral("شیر پاستوریزه کم چرب یک لیتری پگاه");
    Fill(name, 1234567, QStringLiteral("6260100401234"));
    const PreparedPage &page = ShowAndWait();
    EXPECT_EQ(page.Find<TextItem>("Memo3")->text, name);
    // The group separator comes from the current locale, so the expected price text follows the
    // machine running the test.
    const QString separator = QLocale().groupSeparator();
    EXPECT_EQ(page.Find<TextItem>("Memo1")->text, "1" + separator + "234" + separator + "567");
    const BarsItem *bars = page.Find<BarsItem>("BarCode1");
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->modules, ExpectedSetADigits("6260100401234"));
    // Thirteen digits plus start and check make 15 symbols of 11 modules, plus 13 for the stop:
    // 165 + 13 = 178.
    EXPECT_DOUBLE_EQ(bars->rect.width(), 11.0 * 15 + 13);
    EXPECT_NEAR(bars->rect.center().x(), band.center().x(), 0.01);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    SavePng(frxReport1.PageImage(0), "builtin-persian");
}

TEST_F(PriceReportTest, EmptyTableGivesAWhitePage)
{
    const PreparedPage &page = ShowAndWait();
    // With no rows the data band prints nothing, leaving a white page with no items.
    EXPECT_TRUE(page.Items().empty());
    EXPECT_EQ(page.Color(), QColor(Qt::white));
    SavePng(frxReport1.PageImage(0), "builtin-empty");
}

TEST_F(PriceReportTest, PreparesAfterTheHandlerHasReturned)
{
    Fill(QStringLiteral("Not Found"), 0, QStringLiteral("1"));
    frxReport1.ShowReport(true);
    // Straight after ShowReport, preparation is still pending and no page exists yet.
    EXPECT_TRUE(frxReport1.IsPreparationPending());
    EXPECT_TRUE(frxReport1.PreparedPages().empty());
    EXPECT_TRUE(frxReport1.WaitForPreparation(5000));
    EXPECT_FALSE(frxReport1.IsPreparationPending());
    ASSERT_EQ(frxReport1.PreparedPages().size(), 1u);
    // Once prepared, the same pages are handed to the preview.
    ASSERT_NE(preview->ShownPages(), nullptr);
    EXPECT_EQ(preview->ShownPages()->size(), 1u);

    // Each ShowReport(true) replaces the page; false adds the new one after it.
    Fill(QStringLiteral("Other"), 5, QStringLiteral("2"));
    frxReport1.ShowReport(true);
    ASSERT_TRUE(frxReport1.WaitForPreparation(5000));
    ASSERT_EQ(frxReport1.PreparedPages().size(), 1u);
    EXPECT_EQ(frxReport1.PreparedPages()[0].Find<TextItem>("Memo3")->text, "Other");
    // false keeps the earlier page and appends the new one.
    frxReport1.ShowReport(false);
    ASSERT_TRUE(frxReport1.WaitForPreparation(5000));
    EXPECT_EQ(frxReport1.PreparedPages().size(), 2u);
}

TEST_F(PriceReportTest, PreviewShowsThePageCentredOnGrey)
{
    Fill(QStringLiteral("Not Found"), 0, QStringLiteral("12345678"));
    ShowAndWait();
    host.resize(1000, 700);
    // The preview follows the host's size.
    EXPECT_EQ(preview->geometry(), host.rect());
    EXPECT_EQ(preview->Zoom(), 1.0);
    const QImage shot = preview->grab().toImage();
    SavePng(shot, "preview-not-found");
    const QSize page = frxReport1.PreparedPages()[0].Size().toSize();
    // The page is centred with integer division of the free space, as the preview does it.
    const QPoint pageTopLeft((shot.width() - page.width()) / 2, (shot.height() - page.height()) / 2);
    // Grey surrounds the page. The pixels 5 units inside and 5 outside its left edge bound that
    // edge at pageTopLeft.
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(128, 128, 128));
    EXPECT_EQ(shot.pixelColor(pageTopLeft + QPoint(5, 5)), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(pageTopLeft + QPoint(-5, 5)), QColor(128, 128, 128));
    // The centre of the data band, between the name and the price, has the
    // gradient's inner colour.
    const QColor centre = shot.pixelColor(pageTopLeft + QPoint(397, 200));
    // A tolerance of 2 allows for rounding in the drawn gradient.
    EXPECT_NEAR(centre.red(), 0xC0, 2);
    EXPECT_NEAR(centre.green(), 0xDC, 2);
    EXPECT_NEAR(centre.blue(), 0xC0, 2);

    // Smaller than the page: scroll bars appear.
    host.resize(400, 300);
    EXPECT_GT(preview->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(preview->horizontalScrollBar()->maximum(), 0);

    // A damaged template's zoom is held to 1000 %, and a vanishing one to 10 %.
    frxReport1.Template().PreviewZoom = 1e9;
    ShowAndWait();
    EXPECT_EQ(preview->Zoom(), 10.0);
    frxReport1.Template().PreviewZoom = 1e-308;
    ShowAndWait();
    EXPECT_EQ(preview->Zoom(), 0.1);
}

// The wheel moves a page only where it does not fit, and the next report
// shows its page in its place again.
TEST_F(PriceReportTest, WheelMovesOnlyAPageThatDoesNotFitAndTheNextReportPutsItBack)
{
    Fill(QStringLiteral("Not Found"), 0, QStringLiteral("12345678"));
    ShowAndWait();
    // An angle delta of -120 is one wheel notch down, sent straight to the viewport.
    const auto wheelDown = [this] {
        const QPointF at(preview->viewport()->rect().center());
        QWheelEvent wheel(at, preview->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(preview->viewport(), &wheel);
    };
    host.resize(1000, 700);
    const QImage fitting = preview->grab().toImage();
    wheelDown();
    // At 1000 by 700 the page fits, so the wheel leaves the image unchanged.
    EXPECT_EQ(preview->grab().toImage(), fitting);

    host.resize(900, 490);
    // Pending events are processed so that the resize takes effect before the grab.
    QCoreApplication::processEvents();
    const QImage top = preview->grab().toImage();
    wheelDown();
    EXPECT_GT(preview->verticalScrollBar()->value(), 0);
    ShowAndWait();
    // The next report puts the scroll position back at the top.
    EXPECT_EQ(preview->verticalScrollBar()->value(), 0);
    EXPECT_EQ(preview->grab().toImage(), top);
}

// Resting the mouse on an object with a hint shows it while report hints are
// on; on the ground, or with them off, nothing shows.
TEST_F(PriceReportTest, ObjectHintsShowAsTooltipsOverTheirObjects)
{
    // The hint is set on the template before preparation, so the prepared page carries one hint
    // with its rectangle.
    auto *name = dynamic_cast<report::View *>(frxReport1.Template().FindComponent(QStringLiteral("Memo3")));
    ASSERT_NE(name, nullptr);
    name->Hint = QStringLiteral("نام کالا");
    Fill(QStringLiteral("Not Found"), 0, QStringLiteral("12345678"));
    host.resize(1000, 700);
    const PreparedPage &page = ShowAndWait();
    ASSERT_EQ(page.Hints().size(), 1u);
    const QSize view = preview->viewport()->size();
    // The preview's centring is repeated in floating point to find the name memo's centre in
    // viewport coordinates.
    const QPointF pageTopLeft((view.width() - page.Size().width()) / 2, (view.height() - page.Size().height()) / 2);
    const QPoint onName = (pageTopLeft + page.Hints()[0].rect.center()).toPoint();
    const auto restOn = [this](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, preview->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(preview->viewport(), &help);
        // The tooltip is read right after the event is sent, and an empty string means none is
        // showing.
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };

    EXPECT_TRUE(preview->UseReportHints());
    EXPECT_EQ(restOn(QPoint(2, 2)), QString());
    preview->SetUseReportHints(false);
    EXPECT_EQ(restOn(onName), QString());
    preview->SetUseReportHints(true);
    EXPECT_EQ(restOn(onName), QStringLiteral("نام کالا"));
    // Hiding the tooltip keeps it from carrying into the next test.
    QToolTip::hideText();
}

TEST_F(PriceReportTest, UnevaluableExpressionIsShownAsWrittenAndReportedOncePerLoad)
{
    auto *memo = dynamic_cast<report::MemoView *>(frxReport1.Template().FindComponent("Memo5"));
    ASSERT_NE(memo, nullptr);
    // A division by zero inside brackets cannot be evaluated.
    memo->Text = QStringLiteral("[<K.\"f_f1\"> div 0]");
    Fill(QStringLiteral("x"), 1, QStringLiteral("1"));
    // A scan during the message box finds the preparation still running.
    platform::SetMessageHandler([this](const QString &text) {
        messages.append(text);
        frxReport1.ShowReport(true);
    });
    ShowAndWait();
    EXPECT_FALSE(frxReport1.IsPreparationPending());
    ASSERT_EQ(messages.size(), 1);
    // The message quotes the expression and the error, and the memo shows the expression's text
    // unevaluated.
    EXPECT_TRUE(messages[0].contains("[<K.\"f_f1\"> div 0]: Division by zero."));
    EXPECT_EQ(frxReport1.PreparedPages()[0].Find<TextItem>("Memo5")->text, "[<K.\"f_f1\"> div 0]");
    ShowAndWait();
    // A second showing with the same loaded template adds no message, because the error is
    // reported once per load.
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(PriceReportTest, LoadKeepsPreviewIniFileAndDatasetsAndReportsErrorsOnce)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("cu_price_show.dat");
    // The file name set here is where Save writes, and the extension need not be .fr3.
    frxReport1.SetFileName(path);
    auto *memo = dynamic_cast<report::MemoView *>(frxReport1.Template().FindComponent("Memo5"));
    ASSERT_NE(memo, nullptr);
    memo->Text = QStringLiteral("تومان");
    ASSERT_TRUE(frxReport1.Save());

    // IniFile is set on the current template. The loads that follow replace the template, yet
    // IniFile must survive them.
    frxReport1.Template().IniFile = QStringLiteral("\\Software\\Shop");
    frxReport1.LoadFromTemplateBytes(display::BuiltInPriceTemplate());
    // The saved file brings back the changed memo text, with no messages.
    EXPECT_TRUE(frxReport1.LoadFromFile(path, false));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(frxReport1.Template().IniFile, "\\Software\\Shop");
    EXPECT_EQ(frxReport1.Preview(), preview);
    EXPECT_EQ(frxReport1.DataSets(), std::vector<TfrxDataSet *>{&dataset});
    Fill(QStringLiteral("x"), 1, QStringLiteral("1"));
    EXPECT_EQ(ShowAndWait().Find<TextItem>("Memo5")->text, QStringLiteral("تومان"));

    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A truncated file still loads and prepares, and it gives exactly one message.
    damaged.write("<?xml version=\"1.0\"?><TfrxReport><TfrxReportPage Name=\"Page1\"><TfrxMasterData");
    damaged.close();
    EXPECT_TRUE(frxReport1.LoadFromFile(path, false));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(frxReport1.Template().IniFile, "\\Software\\Shop");
    ShowAndWait();

    messages.clear();
    // A missing file returns false either way. The second argument decides whether a message is
    // given: none for false, one for true.
    EXPECT_FALSE(frxReport1.LoadFromFile(folder.filePath("missing.dat"), false));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(frxReport1.LoadFromFile(folder.filePath("missing.dat"), true));
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(PriceReportTest, SaveFailureIsReported)
{
    QTemporaryDir folder;
    // A path through folders that do not exist makes the save fail, and that failure is reported
    // once through the handler.
    EXPECT_FALSE(frxReport1.SaveToFile(folder.filePath("no/such/folder/t.fr3")));
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(PriceReportTest, DesignReportReturnsAtOnce)
{
    // DesignReport returns without blocking and reports nothing.
    frxReport1.DesignReport(true, false);
    EXPECT_TRUE(messages.isEmpty());
}
