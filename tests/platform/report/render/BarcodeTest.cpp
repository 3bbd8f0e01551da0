/*
 * Tests the barcode encoders at module level, where each bool is one module: true for a bar, false
 * for a space. Code128Encoder::Widths gives each symbol as a string of run widths, which Expand
 * turns into modules. These are checked against a literal table and against zint, an independent
 * library reached through ZintEncoder. Code128Encoder::Values is checked for start codes, set
 * switches, check characters and int overflow. BarcodeEncoder::Encode, which picks a symbology
 * from a type name string, is checked for check digits, shop symbologies and texts it cannot
 * encode.
 */
#include "platform/report/render/BarcodeEncoder.h"
#include "platform/report/render/Code128Encoder.h"
#include "platform/report/render/ZintEncoder.h"

#include <gtest/gtest.h>
#include <zint.h>

using report::render::BarcodeEncoder;
using report::render::Code128Encoder;
using report::render::ZintEncoder;
using CodeSet = Code128Encoder::CodeSet;

namespace {

// Each digit is the width of a run, and runs alternate starting with a bar, so "2112" becomes bar,
// bar, space, bar, space, space.
std::vector<bool> Expand(const QString &widths)
{
    std::vector<bool> modules;
    bool bar = true;
    for (QChar w : widths) {
        modules.insert(modules.end(), static_cast<size_t>(w.digitValue()), bar);
        bar = !bar;
    }
    return modules;
}

// Copies count modules starting at from; the caller must keep from + count within the vector.
std::vector<bool> Slice(const std::vector<bool> &modules, size_t from, size_t count)
{
    return {modules.begin() + static_cast<std::ptrdiff_t>(from),
            modules.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

} // namespace

// The symbols of Code 128 written as modules (1 a bar, 0 a space), value by
// value: 0 to 102 the data and function values, 103 to 105 start A, B and C,
// 106 the stop with its 13 modules.
TEST(Code128Table, EverySymbolAsItsModules)
{
    const char *const kModules[107] = {
        "11011001100", "11001101100", "11001100110", "10010011000", "10010001100", "10001001100", "10011001000",
        "10011000100", "10001100100", "11001001000", "11001000100", "11000100100", "10110011100", "10011011100",
        "10011001110", "10111001100", "10011101100", "10011100110", "11001110010", "11001011100", "11001001110",
        "11011100100", "11001110100", "11101101110", "11101001100", "11100101100", "11100100110", "11101100100",
        "11100110100", "11100110010", "11011011000", "11011000110", "11000110110", "10100011000", "10001011000",
        "10001000110", "10110001000", "10001101000", "10001100010", "11010001000", "11000101000", "11000100010",
        "10110111000", "10110001110", "10001101110", "10111011000", "10111000110", "10001110110", "11101110110",
        "11010001110", "11000101110", "11011101000", "11011100010", "11011101110", "11101011000", "11101000110",
        "11100010110", "11101101000", "11101100010", "11100011010", "11101111010", "11001000010", "11110001010",
        "10100110000", "10100001100", "10010110000", "10010000110", "10000101100", "10000100110", "10110010000",
        "10110000100", "10011010000", "10011000010", "10000110100", "10000110010", "11000010010", "11001010000",
        "11110111010", "11000010100", "10001111010", "10100111100", "10010111100", "10010011110", "10111100100",
        "10011110100", "10011110010", "11110100100", "11110010100", "11110010010", "11011011110", "11011110110",
        "11110110110", "10101111000", "10100011110", "10001011110", "10111101000", "10111100010", "11110101000",
        "11110100010", "10111011110", "10111101110", "11101011110", "11110101110", "11010000100", "11010010000",
        "11010011100", "1100011101011"};
    // Every value's width string must expand to exactly the listed modules, including the
    // 13-module stop.
    for (int value = 0; value < 107; ++value) {
        std::vector<bool> expected;
        for (const char *c = kModules[value]; *c; ++c)
            expected.push_back(*c == '1');
        EXPECT_EQ(Expand(Code128Encoder::Widths(value)), expected) << value;
    }
}

// zint's own Code 128 tables are an independent witness for ours: a single
// character in set B and a digit pair in set C lie between the start code
// and the check character; an EAN-128 text of digits follows FNC1 in set C.
TEST(Code128Table, AgreesWithZintForSetsBAndC)
{
    // In set B, value v is the character with code 32 + v, so one character per value covers all
    // 95 data values.
    for (int value = 0; value < 95; ++value) {
        const QString text(QChar(32 + value));
        const auto symbol = ZintEncoder::Encode(BARCODE_CODE128B, text);
        // 46 modules are 11 for start B, 11 for the character, 11 for the check and 13 for the
        // stop.
        ASSERT_EQ(symbol.modules.size(), 46u) << value;
        EXPECT_EQ(Slice(symbol.modules, 0, 11), Expand(Code128Encoder::Widths(104)));
        EXPECT_EQ(Slice(symbol.modules, 11, 11), Expand(Code128Encoder::Widths(value))) << value;
        // The check character at offset 22 is skipped; only the start, the data and the stop are
        // compared.
        EXPECT_EQ(Slice(symbol.modules, 33, 13), Expand(Code128Encoder::Widths(106)));
    }
    for (int value = 0; value < 100; ++value) {
        // Zero-padded to two digits, so 7 becomes "07" and each value is one set C pair.
        const QString text = QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
        const auto zint = ZintEncoder::Encode(BARCODE_CODE128, text);
        EXPECT_EQ(zint.modules, Code128Encoder::Encode(text, CodeSet::C).modules) << value;
    }
    // The bracketed application identifier in zint's GS1 syntax matches the plain digits given to
    // our encoder with FNC1 enabled.
    EXPECT_EQ(ZintEncoder::Encode(BARCODE_GS1_128, "[01]12345678901231").modules,
              Code128Encoder::Encode("0112345678901231", CodeSet::C, true).modules);
}

TEST(Code128Encoder, ValuesOfEachSet)
{
    struct Case
    {
        QString text;
        CodeSet set;
        std::vector<int> values;
    };
    // Each list is a start code, the data values, a check and the stop 106; the check is the start
    // plus each value times its position, mod 103.
    const std::vector<Case> cases = {
        // 103 + 1*17 + 2*18 + ... + 8*24 = 883, and 883 mod 103 = 59.
        {"12345678", CodeSet::A, {103, 17, 18, 19, 20, 21, 22, 23, 24, 59, 106}},
        // Lower case has no place in set A: code B switches for it.
        {"Ab", CodeSet::A, {103, 33, 100, 66, (103 + 33 + 2 * 100 + 3 * 66) % 103, 106}},
        // A control character in set B switches to set A.
        {"a\t", CodeSet::B, {104, 65, 101, 73, (104 + 65 + 2 * 101 + 3 * 73) % 103, 106}},
        {"1234", CodeSet::C, {105, 12, 34, (105 + 12 + 2 * 34) % 103, 106}},
        // An odd digit left over in set C goes through set B.
        {"123", CodeSet::C, {105, 12, 100, 19, (105 + 12 + 2 * 100 + 3 * 19) % 103, 106}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Code128Encoder::Values(c.text, c.set), c.values) << c.text.toStdString();
    // EAN-128 is Code 128 with FNC1 after the start.
    EXPECT_EQ(Code128Encoder::Values("1234", CodeSet::C, true),
              (std::vector<int>{105, 102, 12, 34, (105 + 102 + 2 * 12 + 3 * 34) % 103, 106}));
    // The type name alone must select set C with FNC1.
    EXPECT_EQ(BarcodeEncoder::Encode("bcCodeEAN128C", "1234", false).modules,
              Code128Encoder::Encode("1234", CodeSet::C, true).modules);

    // A text long enough that its weighted sum passes the range of an int.
    const QString longText(20000, u'A');
    // Sum of 33·k for k from 1 to 20000 is 33 × 200010000 = 6600330000, which is past 2^31 − 1, so
    // the check must not be computed in int.
    qint64 sum = 104;
    for (qint64 k = 1; k <= longText.size(); ++k)
        sum += k * 33;
    const std::vector<int> values = Code128Encoder::Values(longText, CodeSet::B);
    // Start, 20000 data values, check and stop give 20003 values; index 20001 is the check.
    ASSERT_EQ(values.size(), 20003u);
    EXPECT_EQ(values[20001], sum % 103);
}

TEST(Code128Encoder, EightCharactersAre123ModulesWide)
{
    const auto symbol = Code128Encoder::Encode("12345678", CodeSet::A);
    // 11 for the start, 8 × 11 for the data, 11 for the check and 13 for the stop make 123.
    EXPECT_EQ(symbol.modules.size(), 123u);
    EXPECT_TRUE(symbol.modules.front());
    EXPECT_TRUE(symbol.modules.back());
    EXPECT_EQ(symbol.text, "12345678");
}

TEST(Code128Encoder, TextWithoutCodeGivesNoBars)
{
    // An empty text and a text with no Code 128 characters yield no modules, but the text to show
    // is kept.
    EXPECT_FALSE(Code128Encoder::Encode(QString(), CodeSet::A).IsEncoded());
    const auto persian = Code128Encoder::Encode(QStringLiteral("کد ۱۲"), CodeSet::A);
    EXPECT_FALSE(persian.IsEncoded());
    EXPECT_EQ(persian.text, QStringLiteral("کد ۱۲"));
}

TEST(BarcodeEncoder, CheckSumDigitOnlyWhenAsked)
{
    // 1 is the EAN check digit: weighting 3 and 1 from the rightmost digit gives 89, and 10 − 9 =
    // 1. A non-digit gives −1.
    EXPECT_EQ(BarcodeEncoder::Modulo10CheckDigit("400638133393"), 1);
    EXPECT_EQ(BarcodeEncoder::Modulo10CheckDigit("12a"), -1);
    const auto plain = BarcodeEncoder::Encode("bcCode128A", "1234567", false);
    const auto checked = BarcodeEncoder::Encode("bcCode128A", "1234567", true);
    EXPECT_EQ(plain.text, "1234567");
    // The digits of 1234567 weigh to 60, so the appended check digit is 0, and it costs one more
    // 11-module symbol.
    EXPECT_EQ(checked.text, "12345670");
    EXPECT_EQ(checked.modules.size(), plain.modules.size() + 11);
}

TEST(BarcodeEncoder, ShopSymbologies)
{
    struct Case
    {
        const char *type;
        const char *text;
        int modules; // 0: not encodable, -1: encoded, any width
        const char *shown;
    };
    const Case cases[] = {
        {"bcCodeEAN13", "4006381333931", 95, "4006381333931"},
        {"bcCodeEAN13", "400638133393", 95, "4006381333931"},
        {"bcCodeEAN13", "4006381333932", 0, "4006381333932"},
        {"bcCodeEAN8", "96385074", 67, "96385074"},
        {"bcCodeUPC_A", "036000291452", 95, "036000291452"},
        {"bcCode39", "ABC", -1, "ABC"},
        {"bcCode39", "abc", -1, "abc"},
        {"bcCodeUnheardOf", "1", 0, "1"},
    };
    for (const Case &c : cases) {
        const auto symbol = BarcodeEncoder::Encode(c.type, c.text, false);
        // A positive count is compared exactly; 0 and −1 only decide whether anything was encoded.
        if (c.modules > 0)
            EXPECT_EQ(symbol.modules.size(), static_cast<size_t>(c.modules)) << c.type << " " << c.text;
        else
            EXPECT_EQ(symbol.IsEncoded(), c.modules < 0) << c.type << " " << c.text;
        EXPECT_EQ(symbol.text, c.shown) << c.type;
    }
    const auto ean = BarcodeEncoder::Encode("bcCodeEAN13", "4006381333931", false);
    // The symbol opens with bar, space, bar.
    EXPECT_EQ(Slice(ean.modules, 0, 3), (std::vector<bool>{true, false, true}));
}
