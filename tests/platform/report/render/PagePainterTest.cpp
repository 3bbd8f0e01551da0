#include "platform/report/render/PagePainter.h"
#include "platform/report/render/ReportFonts.h"

#include <gtest/gtest.h>

using namespace report::render;

namespace {

bool AnyInk(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return true;
        }
    }
    return false;
}

} // namespace

// With half the size 255 pixels, each of the 256 steps is one pixel inset
// and one colour step darker, from white outside to black in the centre.
TEST(PagePainter, RectangleGradientSteps)
{
    PreparedPage page(QSizeF(530, 530), Qt::white);
    page.Add(GradientItem{"g", QRectF(10, 10, 510, 510), GradientItem::Style::Rectangle, Qt::white, Qt::black});
    const QImage image = PagePainter::ToImage(page);
    for (int step : {0, 1, 100, 200, 254}) {
        const int expected = 255 - step;
        EXPECT_EQ(image.pixelColor(10 + step, 265), QColor(expected, expected, expected)) << step;
        EXPECT_EQ(image.pixelColor(265, 519 - step), QColor(expected, expected, expected)) << step;
    }
    EXPECT_EQ(image.pixelColor(9, 9), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));

    // Far larger than the page, the gradient shows its outer steps there.
    PreparedPage huge(QSizeF(100, 100), Qt::white);
    huge.Add(GradientItem{"g", QRectF(0, 0, 1e12, 1e12), GradientItem::Style::Rectangle, Qt::white, Qt::black});
    EXPECT_EQ(PagePainter::ToImage(huge).pixelColor(99, 99), QColor(Qt::white));
}

TEST(PagePainter, BarsAreModulesWide)
{
    PreparedPage page(QSizeF(20, 10), Qt::white);
    page.Add(BarsItem{"b", QRectF(2, 0, 8, 10), {true, true, false, true, false, false, true, false}, 1.0, Qt::black});
    const QImage image = PagePainter::ToImage(page);
    const std::vector<bool> expected{false, false, true, true, false, true, false, false, true, false, false};
    for (int x = 0; x < static_cast<int>(expected.size()); ++x)
        EXPECT_EQ(image.pixelColor(x, 5) == QColor(Qt::black), expected[static_cast<size_t>(x)]) << x;
}

TEST(PagePainter, TextIsClippedToItsBoxUnlessAskedNotTo)
{
    InstallFontSubstitutions();
    PreparedPage page(QSizeF(300, 200), Qt::white);
    TextItem text;
    text.rect = QRectF(100, 50, 60, 20);
    text.text = QStringLiteral("A text far too long for its box, in several words");
    text.font = FontFromTemplate("Tahoma", -16, 0);
    page.Add(text);
    const QImage clipped = PagePainter::ToImage(page);
    EXPECT_TRUE(AnyInk(clipped, QRect(100, 50, 60, 20)));
    EXPECT_FALSE(AnyInk(clipped, QRect(0, 71, 300, 129)));
    EXPECT_FALSE(AnyInk(clipped, QRect(161, 0, 139, 200)));

    PreparedPage free(QSizeF(300, 200), Qt::white);
    text.clip = false;
    text.wordWrap = false;
    free.Add(text);
    EXPECT_TRUE(AnyInk(PagePainter::ToImage(free), QRect(161, 50, 139, 20)));
}

// Persian runs read right to left inside the line; the line itself reads
// left to right unless the memo asks for right-to-left reading, which moves
// a Latin word after the Persian one from the right end to the left.
TEST(PagePainter, PersianRunsAndReadingOrder)
{
    InstallFontSubstitutions();
    struct Case
    {
        QString text;
        bool rightToLeft;
        bool narrowAtRight; // a lone alef or "l" is the rightmost piece of ink
    };
    const Case cases[] = {
        {QStringLiteral("ا ببببببب"), false, true},
        {QStringLiteral("ببببببب l"), false, true},
        {QStringLiteral("ببببببب l"), true, false},
    };
    for (const Case &c : cases) {
        PreparedPage page(QSizeF(400, 80), Qt::white);
        TextItem item;
        item.rect = QRectF(0, 0, 400, 80);
        item.text = c.text;
        item.font = FontFromTemplate("Tahoma", -40, 0);
        item.alignment = Qt::AlignAbsolute | Qt::AlignHCenter | Qt::AlignVCenter;
        item.rightToLeft = c.rightToLeft;
        page.Add(item);
        const QImage image = PagePainter::ToImage(page);
        int x = image.width() - 1;
        while (x > 0 && !AnyInk(image, QRect(x, 0, 1, 80)))
            --x;
        const int pieceRight = x;
        while (x > 0 && AnyInk(image, QRect(x, 0, 1, 80)))
            --x;
        const int pieceWidth = pieceRight - x;
        EXPECT_EQ(pieceWidth > 0 && pieceWidth < 10, c.narrowAtRight) << c.text.toStdString() << " " << pieceWidth;
        EXPECT_TRUE(AnyInk(image, QRect(0, 0, x - 8, 80))) << c.text.toStdString();
    }
}
