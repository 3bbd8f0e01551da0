#include "DisplayWindowFixture.h"

#include "platform/vcl/TTimer.h"

#include <QDir>
#include <QImage>

// Pictures of the display as the customer and the operator see it, at a
// usual counter screen size, for a person to look at.
namespace {

const QString PictureFolder = QStringLiteral("/tmp/pricechecker-png");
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
        EXPECT_TRUE(QDir().mkpath(PictureFolder));
        const QImage picture = window.grab().toImage();
        EXPECT_TRUE(picture.save(PictureFolder + QLatin1Char('/') + QLatin1String(name)));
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

TEST_F(DisplayScreenshotTest, SettingsDisplayWithListAndClock)
{
    const auto window = OpenOnScreen(1);
    window->Timer1->OnTimer(window->Timer1);
    Scan(*window, QStringLiteral("6261107000017"));
    Save(*window, "settings.png");
}

} // namespace
