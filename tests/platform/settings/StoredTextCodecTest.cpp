/*
 * Checks how a single text value is turned into its stored form and back. Encode wraps the text in
 * double quotes and escapes backslashes, tabs and line breaks, but leaves inner quotes as they
 * are. Decode reverses this for layout versions 1 and 2; with the other versions tested it only
 * strips the outer quotes.
 */
#include "platform/settings/StoredTextCodec.h"

#include <gtest/gtest.h>

namespace {

using platform::StoredTextCodec;

struct EncodeCase {
    const char *text;
    const char *stored;
};

class StoredTextEncoding : public ::testing::TestWithParam<EncodeCase>
{
};

TEST_P(StoredTextEncoding, WritesTheEscapedFormAndReadsTheTextBack)
{
    // Each case must encode to its stored form and decode back to the very same text.
    const QString text = QString::fromUtf8(GetParam().text);
    const QString stored = StoredTextCodec::Encode(text);
    EXPECT_EQ(stored, QString::fromUtf8(GetParam().stored));
    EXPECT_EQ(StoredTextCodec::Decode(stored, StoredTextCodec::kVersion), text);
}

// Backslashes are doubled, a tab becomes \t and CR LF becomes \n. Inner quotes and blanks are left
// alone, so only the outer pair of quotes marks the value, as in the three-quote form of a single
// quote.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredTextEncoding,
    ::testing::Values(EncodeCase{"", R"("")"},
                      EncodeCase{R"(D:\Shop\Data)", R"("D:\\Shop\\Data")"},
                      EncodeCase{R"(\\server\share\)", R"("\\\\server\\share\\")"},
                      EncodeCase{"/srv/shop data/", R"("/srv/shop data/")"},
                      EncodeCase{"a\tb", R"("a\tb")"},
                      EncodeCase{"line\r\nnext", R"("line\nnext")"},
                      EncodeCase{R"(\n is not a line end)", R"("\\n is not a line end")"},
                      EncodeCase{R"(say "hi")", R"("say "hi"")"},
                      EncodeCase{R"("quoted")", R"(""quoted"")"},
                      EncodeCase{"\"", R"(""")"},
                      EncodeCase{"  blanks around  ", R"("  blanks around  ")"},
                      EncodeCase{"رمز ۱۲۳", "\"رمز ۱۲۳\""}));

// A lone line break, which a folder name may hold, must not end the value's
// line in the file; it comes back as the CR LF that \n stands for.
TEST(StoredTextCodec, WritesALoneLineBreakAsAnEscape)
{
    const QString stored = StoredTextCodec::Encode(QStringLiteral("a\nb\rc\r\nd"));
    EXPECT_EQ(stored, QStringLiteral(R"("a\nb\nc\nd")"));
    // All three kinds of line break decode as CR LF, so a lone LF or CR does not come back as it
    // was.
    EXPECT_EQ(StoredTextCodec::Decode(stored, StoredTextCodec::kVersion), QStringLiteral("a\r\nb\r\nc\r\nd"));
}

struct DecodeCase {
    const char *stored;
    int version;
    const char *text;
};

class StoredTextDecoding : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(StoredTextDecoding, FollowsTheLayoutVersion)
{
    EXPECT_EQ(StoredTextCodec::Decode(QString::fromUtf8(GetParam().stored), GetParam().version),
              QString::fromUtf8(GetParam().text));
}

// Version 1 turns \n into CR LF, and version 2 drops a trailing lone backslash. Versions 0, -1 and
// 3 keep every escape and only strip the quotes. A value without both outer quotes, a lone quote
// or an unclosed one included, comes back as it stands.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredTextDecoding,
    ::testing::Values(DecodeCase{R"("a\nb")", 1, "a\r\nb"},
                      DecodeCase{R"("a\qb")", 2, R"(a\b)"},
                      DecodeCase{R"("ends\")", 2, "ends"},
                      DecodeCase{R"("a\\b")", 0, R"(a\\b)"},
                      DecodeCase{R"("a\\b")", -1, R"(a\\b)"},
                      DecodeCase{R"("a\\b")", 3, R"(a\\b)"},
                      DecodeCase{R"(plain\\text)", 2, R"(plain\\text)"},
                      DecodeCase{R"(")", 2, R"(")"},
                      DecodeCase{R"("open)", 2, R"("open)"},
                      DecodeCase{"007", 2, "007"}));

} // namespace
