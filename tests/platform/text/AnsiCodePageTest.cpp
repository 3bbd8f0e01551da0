/*
 * Checks the conversion between Windows-1256 bytes and QString in both directions. It covers fixed
 * sample bytes, agreement with Qt's own decoder where one exists, a lossless round trip of all 256
 * bytes, and the replacement of characters the page cannot hold.
 */
#include "platform/text/AnsiCodePage.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

TEST(AnsiCodePage, DecodesArabicScriptLettersAndSymbols)
{
    const QByteArray bytes("\x41\x80\x81\x8C\x90\x98\xC7\xC8\xED\xFF", 10);
    EXPECT_EQ(platform::AnsiToUnicode(bytes),
              QString::fromUtf16(u"A\u20AC\u067E\u0152\u06AF\u06A9\u0627\u0628\u064A\u06D2"));
}

TEST(AnsiCodePage, AgreesWithTheSystemsWindows1256)
{
    QStringDecoder system("windows-1256");
    if (!system.isValid())
        GTEST_SKIP() << "no Windows-1256 decoder in this Qt";
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray one(1, static_cast<char>(byte));
        EXPECT_EQ(platform::AnsiToUnicode(one), QString(system.decode(one))) << "byte " << byte;
    }
}

TEST(AnsiCodePage, EveryByteRoundTrips)
{
    QByteArray all(256, '\0');
    for (int byte = 0; byte < 256; ++byte)
        all[byte] = static_cast<char>(byte);
    const QString text = platform::AnsiToUnicode(all);
    // Each byte must decode to exactly one UTF-16 unit, or the round trip below would compare
    // shifted text.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(platform::UnicodeToAnsi(text), all);
}

TEST(AnsiCodePage, UnmappableCharactersBecomeQuestionMarks)
{
    // The emoji is two UTF-16 units yet yields a single question mark, so replacement works per
    // code point.
    EXPECT_EQ(platform::UnicodeToAnsi(QString::fromUtf16(u"a\u0416b\U0001F600c")), QByteArray("a?b?c"));
}

} // namespace
