/*
 * Checks the PictureDrawing helpers. Render draws a callback's picture on a 16-unit grid scaled to
 * the size asked, DisabledForm makes a picture grey and fainter, and GlyphIcon gives a QIcon whose
 * normal mode keeps colour and whose disabled mode is grey. The opacity of chosen pixels shows
 * where a fill landed and how much of it is left.
 */
#include "platform/vcl/PictureDrawing.h"

#include "support/PictureChecks.h"

#include <gtest/gtest.h>

namespace {

void FillGrid(QPainter &painter)
{
    painter.fillRect(QRectF(0, 0, 16, 16), QColor(200, 30, 40));
}

void FillLeftHalf(QPainter &painter)
{
    painter.fillRect(QRectF(0, 0, 8, 16), QColor(200, 30, 40));
}

TEST(PictureDrawing, TheSixteenGridIsScaledToTheSizeAsked)
{
    // Half the image width marks the right edge of the 8-unit fill at every size. For example, in
    // a 32-pixel-wide image column 15 is the last opaque one and column 16 is clear.
    for (int size : {16, 32, 48}) {
        const QPixmap whole = PictureDrawing::Render(size, FillGrid);
        EXPECT_EQ(whole.deviceIndependentSize().toSize(), QSize(size, size));
        const QImage image = whole.toImage();
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255) << size;
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 255) << size;

        const QImage half = PictureDrawing::Render(size, FillLeftHalf).toImage();
        EXPECT_EQ(qAlpha(half.pixel(half.width() / 2 - 1, 0)), 255) << size;
        EXPECT_EQ(qAlpha(half.pixel(half.width() / 2, 0)), 0) << size;
    }
}

TEST(PictureDrawing, TheDisabledFormIsGreyAndFainter)
{
    const QPixmap picture = PictureDrawing::Render(16, FillGrid);
    const QImage disabled = PictureDrawing::DisabledForm(picture).toImage();
    EXPECT_EQ(disabled.size(), picture.toImage().size());
    EXPECT_TRUE(testsupport::IsGrey(disabled));
    // In integer arithmetic 255 * 3 / 5 is 153, so an opaque pixel of the fill keeps three fifths
    // of its alpha once disabled.
    EXPECT_EQ(qAlpha(disabled.pixel(3, 3)), 255 * 3 / 5);

    const QIcon glyph = PictureDrawing::GlyphIcon(FillGrid);
    EXPECT_FALSE(testsupport::IsGrey(glyph.pixmap(16).toImage()));
    EXPECT_TRUE(testsupport::IsGrey(glyph.pixmap(16, QIcon::Disabled).toImage()));
}

} // namespace
