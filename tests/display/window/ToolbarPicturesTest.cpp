#include "display/window/ToolbarPictures.h"

#include "support/PictureChecks.h"

#include <gtest/gtest.h>

namespace {

// Exit, Edit and Refresh, each followed by its greyed form, as the toolbar's
// image indices expect them.
TEST(ToolbarPictures, SixPicturesEachFollowedByItsDisabledForm)
{
    const std::vector<QPixmap> pictures = DisplayToolbarPictures();
    ASSERT_EQ(pictures.size(), 6u);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QImage image = pictures[i].toImage();
        EXPECT_EQ(pictures[i].deviceIndependentSize().toSize(), QSize(16, 16)) << i;
        EXPECT_TRUE(testsupport::HasVisiblePixels(image)) << i;
        EXPECT_EQ(testsupport::IsGrey(image), i % 2 == 1) << i;
    }
    for (size_t i = 0; i < pictures.size(); i += 2) {
        for (size_t j = i + 2; j < pictures.size(); j += 2)
            EXPECT_NE(pictures[i].toImage(), pictures[j].toImage()) << i << " and " << j;
    }

    // Eight times their size, normal above disabled, for a look.
    std::vector<std::vector<QPixmap>> rows(2);
    for (size_t i = 0; i < pictures.size(); ++i)
        rows[i % 2].push_back(pictures[i]);
    EXPECT_TRUE(testsupport::SaveForALook(testsupport::PictureSheet(rows, 8), QStringLiteral("display-toolbar-pictures.png")));
}

} // namespace
