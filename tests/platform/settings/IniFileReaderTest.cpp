/*
 * Checks the settings text reader in two steps. Parse turns decoded text into sections of
 * key/value pairs, and Decode turns raw file bytes into text by the signature at their start. The
 * parse tests pin down trimming, comments, line ends, duplicates and lookup that ignores letter
 * case. The encoding tests feed one Persian text in four byte forms and expect the same result
 * from each.
 */
#include "platform/settings/IniFileReader.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

using platform::IniDocument;
using platform::IniFileReader;

TEST(IniFileReader, ReadsSectionsKeysAndValuesTrimmed)
{
    // Lines before the first section are dropped, and a bracketed name is trimmed inside and out.
    // Lines starting with ';' or holding no '=' are skipped. CR LF, LF and a lone CR all end a
    // line, and a line of just '=' gives an empty key with an empty value.
    const IniDocument document = IniFileReader::Parse(QStringLiteral(
        "before=ignored\r\n"
        "  [ Main ]  \r\n"
        "; Version=9\r\n"
        "\tVersion = 2 \r\n"
        "no equals sign\r\n"
        "\r\n"
        "[Box]\n"
        "=\r"
        "Text=\"a=b\"\n"
        "Text=second\n"
        "[box]\r\n"
        "Other=x"));
    // Main, Box and box: a section whose name differs only in letter case is kept as a section of
    // its own, not merged.
    ASSERT_EQ(document.Sections().size(), 3);
    EXPECT_EQ(document.Sections().at(0).name, QStringLiteral("Main"));
    EXPECT_EQ(document.Value(QStringLiteral("main"), QStringLiteral("VERSION")), QStringLiteral("2"));
    // The value is split at the first '=' and keeps its quotes, and of the two Text keys the first
    // one wins.
    EXPECT_EQ(document.Value(QStringLiteral("BOX"), QStringLiteral("text")), QStringLiteral("\"a=b\""));
    EXPECT_EQ(document.Value(QStringLiteral("Box"), QString()), QString());
    // Other lives in the later box section, and lookup by name finds only the first matching
    // section, so it is not found.
    EXPECT_EQ(document.Value(QStringLiteral("Box"), QStringLiteral("Other")), std::nullopt);
    EXPECT_EQ(document.Value(QStringLiteral("Main"), QStringLiteral("before")), std::nullopt);
    EXPECT_EQ(document.Section(QStringLiteral("Missing")), nullptr);
}

TEST(IniFileReader, TreatsTextWithoutSectionsAsEmpty)
{
    // An unclosed bracket opens no section, and a key before any section is dropped, so nothing
    // remains.
    EXPECT_TRUE(IniFileReader::Parse(QStringLiteral("Text=\"x\"\r\n[unclosed\r\n")).Sections().isEmpty());
    EXPECT_TRUE(IniFileReader::Parse(QString()).Sections().isEmpty());
}

struct EncodingCase {
    const char *name;
    QByteArray bytes;
};

class IniFileEncodings : public ::testing::TestWithParam<EncodingCase>
{
};

// Builds an input by putting the signature bytes in front of the encoded text.
QByteArray Encoded(QStringConverter::Encoding encoding, const QByteArray &signature, const QString &text)
{
    QStringEncoder encoder(encoding);
    return signature + QByteArray(encoder.encode(text));
}

const QString kPersianText = QStringLiteral("[Main]\r\nText=سلام\r\n");

TEST_P(IniFileEncodings, DecodesBySignature)
{
    EXPECT_EQ(IniFileReader::Decode(GetParam().bytes), kPersianText);
}

// The first three inputs carry a signature naming their encoding; the last has none and must still
// decode to the same text.
INSTANTIATE_TEST_SUITE_P(
    Signatures, IniFileEncodings,
    ::testing::Values(EncodingCase{"Utf8", Encoded(QStringConverter::Utf8, "\xEF\xBB\xBF", kPersianText)},
                      EncodingCase{"Utf16LE", Encoded(QStringConverter::Utf16LE, "\xFF\xFE", kPersianText)},
                      EncodingCase{"Utf16BE", Encoded(QStringConverter::Utf16BE, "\xFE\xFF", kPersianText)},
                      EncodingCase{"Windows1256", QByteArray("[Main]\r\nText=\xD3\xE1\xC7\xE3\r\n")}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
