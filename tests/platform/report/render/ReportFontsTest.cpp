#include "platform/report/render/ReportFonts.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QTextLayout>

#include <utility>

#include <gtest/gtest.h>

using report::render::FontFromTemplate;
using report::render::InstallFontSubstitutions;

namespace {

struct Width
{
    const char *family;
    const char *text;
    // The sum of the original face's advance widths, in thousandths of an
    // em, from its published metrics.
    double thousandths;
};

// Published metrics of Arial (the same as Helvetica's: a 556, i 222,
// m 833, Q 778, T 611, P 667, r 333, digits 556, comma and space 278) and
// Tahoma (a 525, u 558, n 558, t 334, i 229, y 498, Q 708, P 551, r 360,
// c 461, e 526, o 543, l 229, T 584, digits 546, comma 303, space 313).
const Width kWidths[] = {
    {"Arial", "Quantity", 3724},
    {"Arial", "Price 1,234,567", 7004},
    {"Arial", "Total", 2223},
    {"Tahoma", "Quantity", 3744},
    {"Tahoma", "Price 1,234,567", 6868},
    {"Tahoma", "Total", 2215},
};

} // namespace

// Measured at 1000 pixels to the em, each string comes within 1 % of the
// original face's width, so text that fitted a box there fits it here.
TEST(ReportFonts, WindowsFacesMeasureLikeTheOriginals)
{
    InstallFontSubstitutions();
    for (const Width &w : kWidths) {
        SCOPED_TRACE(std::string(w.family) + " " + w.text);
        QFont font = FontFromTemplate(w.family, -1000, 0);
        font.setHintingPreference(QFont::PreferNoHinting);
        EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(w.text), w.thousandths, w.thousandths * 0.01);
    }
    // Lines are as tall as Windows draws them: Arial's 1.12 em (ascent 1854
    // and descent 434 of 2048), Tahoma's 1.21 em (2049 and 423), regular
    // and bold.
    EXPECT_NEAR(QFontMetricsF(FontFromTemplate("Arial", -1000, 0)).height(), 1117, 15);
    EXPECT_NEAR(QFontMetricsF(FontFromTemplate("Tahoma", -1000, 0)).height(), 1207, 15);
    EXPECT_NEAR(QFontMetricsF(FontFromTemplate("Tahoma", -1000, 1)).height(), 1207, 15);
}

// MS Sans Serif at 8 points (13 pixels) gives the published dialog base
// units of 6 by 13: the average of the 52 letters, as Windows rounds it,
// and the line height.
TEST(ReportFonts, MsSansSerifGivesItsDialogBaseUnits)
{
    InstallFontSubstitutions();
    const QFontMetricsF metrics(FontFromTemplate("MS Sans Serif", -13, 0));
    const auto letters = static_cast<int>(metrics.horizontalAdvance("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ((letters / 26 + 1) / 2, 6);
    EXPECT_NEAR(metrics.height(), 13, 0.5);
}

// Persian is drawn by Tahoma itself; a face without it falls back to a
// Persian-capable one, so no glyph is missing.
TEST(ReportFonts, PersianTextFindsItsGlyphs)
{
    InstallFontSubstitutions();
    const std::pair<const char *, const char *> cases[] = {
        {"Tahoma", "Tahoma"}, {"Arial", "Noto Sans Arabic UI"}, {"MS Sans Serif", "Noto Sans Arabic UI"}};
    for (const auto &[family, persianFace] : cases) {
        SCOPED_TRACE(family);
        QTextLayout layout(QStringLiteral("شیر پاستوریزه ۱۲۳ ریال"), FontFromTemplate(family, -20, 0));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList faces;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            faces << run.rawFont().familyName().toLower();
            for (const quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u) << faces.back().toStdString();
        }
        EXPECT_TRUE(faces.contains(QString::fromLatin1(persianFace).toLower())) << faces.join(", ").toStdString();
    }
}
