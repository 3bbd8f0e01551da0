/*
 * Checks the shell's glyphs and program icon as drawn: each glyph shows in colour at 16 pixels and
 * in grey when disabled, and the icon offers three sizes. All of them end up on one sheet saved
 * for a look.
 */
#include "shell/ShellPictures.h"

#include "support/PictureChecks.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellPictures, GlyphsHaveAGreyedFormAndTheIconItsThreeSizes)
{
    const QIcon glyphs[] = {ShellPictures::FolderGlyph(), ShellPictures::PencilGlyph(),
                            ShellPictures::ChequeredFlagGlyph()};
    // The sheet has three rows in this order: normal glyphs, their disabled forms, then the icon
    // at each size.
    std::vector<std::vector<QPixmap>> rows(3);
    for (const QIcon &glyph : glyphs) {
        const QPixmap normal = glyph.pixmap(16);
        const QPixmap disabled = glyph.pixmap(16, QIcon::Disabled);
        EXPECT_EQ(normal.deviceIndependentSize().toSize(), QSize(16, 16));
        EXPECT_TRUE(testsupport::HasVisiblePixels(normal.toImage()));
        EXPECT_FALSE(testsupport::IsGrey(normal.toImage()));
        EXPECT_TRUE(testsupport::HasVisiblePixels(disabled.toImage()));
        EXPECT_TRUE(testsupport::IsGrey(disabled.toImage()));
        rows[0].push_back(normal);
        rows[1].push_back(disabled);
    }
    // Neighbouring glyphs must differ, so one picture returned for two of them fails here; the
    // first and third are not compared.
    EXPECT_NE(rows[0][0].toImage(), rows[0][1].toImage());
    EXPECT_NE(rows[0][1].toImage(), rows[0][2].toImage());

    const QIcon icon = ShellPictures::ProgramIcon();
    // The list is compared in order, so the icon must report its sizes smallest first.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    for (int size : {16, 32, 48}) {
        const QPixmap picture = icon.pixmap(size);
        EXPECT_TRUE(testsupport::HasVisiblePixels(picture.toImage())) << size;
        rows[2].push_back(picture);
    }

    // Eight times their size for a look: glyphs, their greyed forms, the icon.
    EXPECT_TRUE(testsupport::SaveForALook(testsupport::PictureSheet(rows, 8), QStringLiteral("shell-pictures.png")));
}

} // namespace
