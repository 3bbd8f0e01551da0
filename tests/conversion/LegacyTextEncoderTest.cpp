#include "conversion/LegacyTextEncoder.h"

#include "conversion/LegacyConv.h"

#include <gtest/gtest.h>

namespace {

TEST(LegacyTextEncoder, StoresPersianInVisualOrder)
{
    // be, ye in reading order: ye stands left of be on the screen.
    EXPECT_EQ(LegacyTextEncoder().Encode(u"\u0628\u06CC"), QByteArray("\xFB\x96"));
    EXPECT_EQ(LegacyTextEncoder().Encode(u"Not Found"), QByteArray("Not Found"));
}

TEST(LegacyTextEncoder, ConversionGivesTheTextBack)
{
    const LegacyTextEncoder encoder;
    const TLegacyConv conv;
    const char16_t *texts[] = {
        u"\u0633\u06CC\u0628 \u0642\u0631\u0645\u0632",
        u"\u0634\u06CC\u0631 2 \u0644\u06CC\u062A\u0631\u06CC",
        u"\u0622\u0628 \u0645\u0639\u062F\u0646\u06CC 1.5 \u0644\u06CC\u062A\u0631",
        u"\u067E\u0641\u06A9 (\u0628\u0632\u0631\u06AF) 50 \u06AF\u0631\u0645",
        u"\u0686\u0627\u06CC  \u06A9\u06CC\u0633\u0647 \u0627\u06CC",
        u"\u062F\u0648\u063A abc  12 x",
        u"12  \u0698\u0644\u0647",
        u"Not Found",
        u"ab  (cd)",
        u"123456789012",
    };
    for (const char16_t *text : texts) {
        const QByteArray stored = encoder.Encode(text);
        EXPECT_EQ(conv.ConvertLegacyText(stored.constData(), int(stored.size())), QString::fromUtf16(text));
    }
}

// A character that the legacy code page lacks becomes "?" in its own place,
// in plain text and next to Latin text inside Persian text alike.
TEST(LegacyTextEncoder, UnknownCharactersStayInPlace)
{
    const LegacyTextEncoder encoder;
    const TLegacyConv conv;
    const struct {
        const char16_t *text;
        const char16_t *converted;
    } cases[] = {
        {u"caf\u00E9 1", u"caf? 1"},
        {u"\u00E9 ab", u"? ab"},
        {u"\u0628 x\u00E9y 2", u"\u0628 x?y 2"},
        {u"\u00E9\u0628", u"?\u0628"},
        {u"a\U0001F600b \u0628", u"a?b \u0628"},
    };
    for (const auto &c : cases) {
        const QByteArray stored = encoder.Encode(c.text);
        EXPECT_EQ(conv.ConvertLegacyText(stored.constData(), int(stored.size())), QString::fromUtf16(c.converted))
            << QString::fromUtf16(c.text).toStdString();
    }
}

} // namespace
