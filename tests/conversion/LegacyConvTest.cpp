/*
 * Tests TLegacyConv::ConvertLegacyText and SkipSpaces. A parameterised suite feeds each named
 * case's bytes and length to a fresh converter and compares the result with the expected UTF-16
 * text. Further tests convert a 5000-byte field and check that SkipSpaces stops at a tab. A last
 * test checks that random fields of every length from 0 to 40, read whole and as 0-terminated
 * strings, never come back with a character at or below space at either end.
 */
#include "conversion/LegacyConv.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One conversion case; its name also serves as the test name.
struct ConversionCase {
    const char *name;
    std::string bytes; // the field, embedded 0 bytes included
    int length;        // 0: up to the first 0 byte
    const char16_t *expected;
};

// gtest prints a parameter through this PrintTo, so failure output shows the case name instead of
// the raw bytes.
void PrintTo(const ConversionCase &c, std::ostream *out)
{
    *out << c.name;
}

std::string Spaces(int count)
{
    return std::string(count, ' ');
}

class LegacyConvCases : public testing::TestWithParam<ConversionCase> {};

TEST_P(LegacyConvCases, Converts)
{
    const ConversionCase &c = GetParam();
    // A fresh converter for each case, used through const, so no case depends on another.
    const TLegacyConv conv;
    EXPECT_EQ(conv.ConvertLegacyText(c.bytes.data(), c.length), QString::fromUtf16(c.expected)) << c.name;
}

using namespace std::string_literals;

// The cases are built with the s suffix, so embedded 0 bytes stay in the std::string. The lambda
// turns each case name into its test name, so names must be unique and use only letters, digits
// and underscores. The plain cases add up exactly: 21 spaces plus "Not Found" make the 30-byte
// length, and 15 spaces plus five digits make the 20.
INSTANTIATE_TEST_SUITE_P(
    Fields, LegacyConvCases,
    testing::Values(
        ConversionCase{"length0_stops_at_zero", "  ab\0cd"s, 0, u"ab"},
        ConversionCase{"only_spaces", Spaces(12), 12, u""},
        ConversionCase{"leading_zero", "\0abc"s, 4, u""},
        ConversionCase{"zero_ends_text", "ab\0cd"s, 5, u"ab"},
        ConversionCase{"not_found", Spaces(21) + "Not Found", 30, u"Not Found"},
        ConversionCase{"right_aligned_digits", Spaces(15) + "12345", 20, u"12345"},
        ConversionCase{"tab_not_skipped_then_trimmed", "\t12", 3, u"12"},
        ConversionCase{"plain_own_digits_and_slash", "\x81\x8B\x82", 3, u"1/2"},
        ConversionCase{"plain_0x8C_through_code_page", "\x8C", 1, u"\u0152"},
        ConversionCase{"plain_parentheses_kept", "(12)", 4, u"(12)"},
        ConversionCase{"plain_trailing_spaces", "ab   ", 5, u"ab"},
        ConversionCase{"digits_keep_stored_order", "\x81\x82\x20\x96", 4, u"\u0628 12"},
        ConversionCase{"symbols_are_high_in_visual_order", "\x81\x8B\x82\x20\x96", 5, u"\u0628 2/1"},
        ConversionCase{"word_break_space", "\x96\xFC", 2, u"\u06CC \u0628"},
        ConversionCase{"word_break_before_space", "\x96\x20\xFC", 3, u"\u06CC \u0628"},
        ConversionCase{"word_break_at_end", "\xFC", 1, u"\u06CC"},
        ConversionCase{"word_break_before_digit", "\x81\xFC", 2, u"\u06CC1"},
        ConversionCase{"word_break_before_high_symbol", "\x8B\xFC", 2, u"\u06CC /"},
        ConversionCase{"first_word_break_member", "\x96\x9B", 2, u"\u062C \u0628"},
        ConversionCase{"not_a_word_break_member", "\x96\x9A", 2, u"\u062C\u0628"},
        ConversionCase{"lam_alef", "\xEE", 1, u"\u0644\u0627"},
        ConversionCase{"lam_alef_before_letter", "\x96\xEE", 2, u"\u0644\u0627\u0628"},
        ConversionCase{"lam_EF", "\xEF", 1, u"\u0644"},
        ConversionCase{"lam_F0", "\xF0", 1, u"\u0644"},
        ConversionCase{"0x14_is_0xFF", "\x14", 1, u"\u0686"},
        ConversionCase{"0x14_breaks_words", "\x96\x14", 2, u"\u0686 \u0628"},
        ConversionCase{"visual_0x8C_from_table", "\x8C\x96", 2, u"\u0628\u061F"},
        ConversionCase{"high_space_splits_latin_run", "\x41\x8E\x42", 3, u"B A"},
        ConversionCase{"parentheses_exchanged", "\x28\x96\x29", 3, u"(\u0628)"},
        ConversionCase{"low_control_bytes_stored_order", "\x41\x03\x28\x42\x29", 5, u"A\u011E)B("},
        ConversionCase{"visual_trailing_spaces", "\x96\x20\x20", 3, u"\u0628"},
        ConversionCase{"control_units_trimmed", "\xB3\x96\xBC", 3, u"\u0628"},
        // Spaces between digits and the Persian word after them in reading
        // order stay between them.
        ConversionCase{"spaces_after_run_stay_in_place", "\x97\x96\x20\x20\x81\x82", 6, u"12  \u0628\u067E"},
        ConversionCase{"spaces_after_run_between_words", "\x96\x20\x81\x82\x20\xFC", 6, u"\u06CC 12 \u0628"},
        ConversionCase{"spaces_inside_run_kept", "\x41\x20\x20\x42\x20\x96", 6, u"\u0628 A  B"}),
    [](const testing::TestParamInfo<ConversionCase> &info) { return std::string(info.param.name); });

// Gives one output character per input byte for a field far longer than any case above.
TEST(LegacyConv, AnyLengthConverts)
{
    const std::string field(5000, '\x96');
    const QString text = TLegacyConv().ConvertLegacyText(field.data(), int(field.size()));
    EXPECT_EQ(text, QString(5000, QChar(0x0628)));
}

// SkipSpaces passes only spaces: it stops at the tab, two characters in, and on an all-space
// string it stops at the terminating 0.
TEST(LegacyConv, SkipSpacesSkipsOnlyBlanks)
{
    const char *text = "  \tx";
    EXPECT_EQ(SkipSpaces(text), text + 2);
    const char *blank = "   ";
    EXPECT_EQ(*SkipSpaces(blank), '\0');
}

TEST(LegacyConv, RandomFieldsComeBackTrimmed)
{
    const TLegacyConv conv;
    // A fixed seed gives the same fields on every run, so a failure repeats.
    QRandomGenerator random(20261212);
    for (int length = 0; length <= 40; ++length) {
        for (int round = 0; round < 300; ++round) {
            // The one byte beyond length stays 0, so reading up to the first 0 byte never runs
            // past the buffer.
            std::vector<char> field(length + 1, '\0');
            for (int i = 0; i < length; ++i)
                field[i] = static_cast<char>(random.bounded(256));
            // The whole field, and the same bytes as a 0-terminated string.
            for (const int given : {length, 0}) {
                const QString text = conv.ConvertLegacyText(field.data(), given);
                // Only non-empty results are checked: trimming must leave a character above 0x20
                // at both ends, whatever bytes came in.
                if (!text.isEmpty()) {
                    EXPECT_GT(text.front().unicode(), 0x20);
                    EXPECT_GT(text.back().unicode(), 0x20);
                }
            }
        }
    }
}

} // namespace
