#include "platform/text/Trim.h"

#include <gtest/gtest.h>

namespace {

// Control characters and spaces go at both ends, whatever is inside stays,
// and a string trimmed in its own memory comes out as a copy trimmed would;
// the string it was shared with keeps its text.
TEST(Trim, CutsControlCharactersAndSpacesAtBothEnds)
{
    const struct {
        QString text;
        QString trimmed;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"abc", "abc"},
        {"                 123", "123"},
        {QString::fromUtf16(u"\t\x01 a b \x1f\r\n"), "a b"},
        {QString::fromUtf16(u"\u00A0x\u00A0"), QString::fromUtf16(u"\u00A0x\u00A0")},
        {QString::fromUtf16(u" \u0634\u06CC\u0631 "), QString::fromUtf16(u"\u0634\u06CC\u0631")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(platform::Trim(c.text), c.trimmed) << c.text.toStdString();
        QString shared = c.text;
        EXPECT_EQ(platform::Trim(QString(shared)), c.trimmed) << c.text.toStdString();
        EXPECT_EQ(shared, c.text);
        QString own(c.text.constData(), c.text.size());
        EXPECT_EQ(platform::Trim(std::move(own)), c.trimmed) << c.text.toStdString();
    }
}

} // namespace
