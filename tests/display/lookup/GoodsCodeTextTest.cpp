/*
 * Checks which texts GoodsCodeFromText reads as a code and which give 0.
 */
#include "display/lookup/GoodsCodeText.h"

#include <gtest/gtest.h>

namespace {

TEST(GoodsCodeText, ReadsTheIntegerRule)
{
    // Leading spaces and one sign are accepted, then decimal digits or hex after $, x, X, 0x or
    // 0X. Anything else gives 0, including a tab, a trailing space, a second sign or a bare
    // prefix.
    const struct {
        const char *text;
        qint32 code;
    } cases[] = {
        {"42", 42},       {"  42", 42},       {" +42", 42},       {"-5", -5},         {"00042", 42},
        {"$2A", 42},      {"$2a", 42},        {"x2A", 42},        {"X2a", 42},        {"0x2a", 42},
        {"0X2A", 42},     {"-0x10", -16},     {"+$10", 16},       {"12345678", 12345678},
        {"$7FFFFFF", 0x7FFFFFF},              {"-$FFFFFF", -0xFFFFFF},
        {"42 ", 0},       {"4 2", 0},         {"", 0},            {"   ", 0},         {"+", 0},
        {"-", 0},         {"$", 0},           {"x", 0},           {"0x", 0},          {"\t42", 0},
        {"4a", 0},        {"0x1G", 0},        {"--1", 0},         {"+-1", 0},         {"$-1", 0},
        {"0xx1", 0},      {"- 1", 0},         {"0", 0},           {"1.5", 0},         {"00x1", 0},
        {"0x-1", 0},      {" -$a", -10},      {"0XfF", 255},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GoodsCodeFromText(c.text), c.code) << '"' << c.text << '"';
}

} // namespace
