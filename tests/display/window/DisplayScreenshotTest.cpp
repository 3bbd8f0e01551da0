#include "DisplayWindowFixture.h"

#include "platform/vcl/TLabel.h"
#include "platform/vcl/TListBox.h"
#include "platform/vcl/TRzPanel.h"
#include "platform/vcl/TTimer.h"
#include "platform/vcl/TcxClock.h"
#include "platform/vcl/TcxTextEdit.h"
#include "support/Ink.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>

// Pictures of the display as the customer and the operator see it, at a
// usual counter screen size, for a person to look at.
namespace {

const QSize ScreenSize(1280, 800);

class DisplayScreenshotTest : public DisplayWindowFixture
{
protected:
    std::unique_ptr<Tdisplay_cuPFrm> OpenOnScreen(int mode)
    {
        std::unique_ptr<Tdisplay_cuPFrm> window = Open(mode);
        window->setGeometry(QRect(QPoint(0, 0), ScreenSize));
        return window;
    }

    static QImage Save(Tdisplay_cuPFrm &window, const char *name)
    {
        const QString folder = testsupport::PictureFolder();
        EXPECT_TRUE(QDir().mkpath(folder));
        const QImage picture = window.grab().toImage();
        EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + QLatin1String(name)));
        return picture;
    }

    // The price box: black with lime digits.
    static void ExpectPriceBox(const QImage &picture)
    {
        int black = 0;
        int lime = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                black += pixel == qRgb(0, 0, 0);
                lime += pixel == qRgb(0, 255, 0);
            }
        }
        EXPECT_GT(black, 30000);
        EXPECT_GT(lime, 100);
    }
};

TEST_F(DisplayScreenshotTest, CustomerDisplayAfterAFoundScan)
{
    const auto window = OpenOnScreen(2);
    Scan(*window, QStringLiteral("6260100300014"));
    const QImage picture = Save(*window, "customer-found.png");
    EXPECT_EQ(picture.size(), ScreenSize);
    ExpectPriceBox(picture);
}

TEST_F(DisplayScreenshotTest, CustomerDisplayAfterAMiss)
{
    const auto window = OpenOnScreen(2);
    Scan(*window, QStringLiteral("404"));
    ExpectPriceBox(Save(*window, "customer-not-found.png"));
}

// The settings display's top panel as drawn: the caption's text inside its
// label from the label's left edge (its trailing blank reads at the left),
// the frame, the scanned code, a clock face and the list.
TEST_F(DisplayScreenshotTest, SettingsDisplayWithListAndClock)
{
    const auto window = OpenOnScreen(1);
    window->Timer1->OnTimer(window->Timer1);
    Scan(*window, QStringLiteral("6261107000017"));
    const QImage picture = Save(*window, "settings.png");
    const auto place = [&window](const QWidget *part) { return QRect(part->mapTo(window.get(), QPoint()), part->size()); };
    const int panelTop = window->RzPanel1->y();

    const QRect caption = place(window->RzLabel1);
    EXPECT_EQ(caption.topLeft(), QPoint(56, panelTop + 24));
    const QRect captionInk = testsupport::InkIn(picture, caption.adjusted(-20, 0, 20, 0));
    EXPECT_TRUE(caption.contains(captionInk));
    const int blank = QFontMetrics(window->RzLabel1->font()).horizontalAdvance(u' ');
    EXPECT_LE(captionInk.left() - caption.left(), blank + 2);
    EXPECT_GE(captionInk.right(), caption.right() - 2);

    // The frame's left line at 16, from 6 below the panel's top.
    EXPECT_EQ(picture.pixel(15, panelTop + 56), qRgb(240, 240, 240));
    EXPECT_NE(picture.pixel(16, panelTop + 56), qRgb(240, 240, 240));
    const QRect box = place(window->cxTextEdit1);
    EXPECT_GT(testsupport::InkIn(picture, box.adjusted(4, 4, -4, -4), qRgb(255, 255, 255)).width(), 50);
    EXPECT_GT(testsupport::InkIn(picture, place(window->cxClock1)).width(), 100);
    EXPECT_GT(testsupport::InkIn(picture, place(window->ListBox1), qRgb(255, 255, 255)).height(), 30);
}

} // namespace
