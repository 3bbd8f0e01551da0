/*
 * Tests DisplayFormat's static FormatNumber and FormatDateTime and its Apply member, which chooses
 * a formatter by Kind. Number pictures are printf-like conversions embedded in literal text. The n
 * conversion groups thousands by the given QLocale, and an optional last argument replaces the
 * decimal separator. Date pictures use letter runs such as d, m, yy, hh, nn and ss with quoted
 * literals, and an AM/PM marker switches the clock.
 */
#include "platform/report/render/DisplayFormat.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <limits>

using report::render::DisplayFormat;

TEST(DisplayFormat, PriceFormatWithCommaSeparator)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case
    {
        double value;
        const char *text;
    };
    // In "%2.0n" the width is 2 with no decimals, so short results are padded left to " 7".
    // Rounding takes 99.6 to 100 and -1234.4 to -1,234. A negative value that rounds to zero, such
    // as -0.2, keeps no minus sign.
    const Case cases[] = {{0, " 0"}, {7, " 7"}, {1000, "1,000"}, {5000, "5,000"}, {1234567, "1,234,567"},
                          {-1234.4, "-1,234"}, {-0.2, " 0"}, {0.4, " 0"}, {99.6, "100"}};
    for (const Case &c : cases)
        EXPECT_EQ(DisplayFormat::FormatNumber("%2.0n", c.value, english), c.text) << c.value;
}

TEST(DisplayFormat, OtherNumberFormats)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(DisplayFormat::FormatNumber("%2.2f", 3.14159, english), "3.14");
    EXPECT_EQ(DisplayFormat::FormatNumber("%2.2n", 1234.5, german), "1.234,50");
    // The QChar argument overrides the locale's decimal point.
    EXPECT_EQ(DisplayFormat::FormatNumber("%2.2f", 2.5, english, u','), "2,50");
    EXPECT_EQ(DisplayFormat::FormatNumber("%g", 2.5, english), "2.5");
    // %d drops the fraction, so 42.9 gives 42, right-aligned in 5 places.
    EXPECT_EQ(DisplayFormat::FormatNumber("%5d", 42.9, english), "   42");
    // The minus flag pads on the right instead.
    EXPECT_EQ(DisplayFormat::FormatNumber("%-4d|", 7, english), "7   |");
    EXPECT_EQ(DisplayFormat::FormatNumber("Total %2.0n $", 1500, english), "Total 1,500 $");
    EXPECT_EQ(DisplayFormat::FormatNumber("100%%", 1, english), "100%");
    // Values no 64-bit integer holds and damaged pictures stay harmless.
    EXPECT_EQ(DisplayFormat::FormatNumber("%d", -1e20, english), "-100000000000000000000");
    EXPECT_EQ(DisplayFormat::FormatNumber("%d", std::numeric_limits<double>::infinity(), english), "inf");
    EXPECT_EQ(DisplayFormat::FormatNumber("%x", 1e30, english), "7FACF7419D980000");
    // A width far beyond reason is held to 255 characters.
    EXPECT_EQ(DisplayFormat::FormatNumber("%999999999d", 1, english).size(), 255);
    // The precision is held too, so "1", the point and 255 zeros make 257 characters.
    EXPECT_EQ(DisplayFormat::FormatNumber("%.999999999f", 1, english).size(), 257);
}

// An AM/PM marker anywhere in the picture shows every hour on the 12-hour
// clock, 12 for the hour after midnight and after noon.
TEST(DisplayFormat, HoursOnTheClockThePictureAsksFor)
{
    // Each case formats 9 March 2026 at the given hour and 05:07. The marker is written lower-case
    // in some pictures, yet shows upper-case.
    const struct {
        const char *picture;
        int hour;
        const char *shown;
    } cases[] = {
        {"h:nn hh", 0, "0:05 00"},
        {"h:nn hh", 14, "14:05 14"},
        {"h:nn am/pm hh", 0, "12:05 AM 12"},
        {"hh:nn AM/PM", 9, "09:05 AM"},
        {"hh \"h\" am/pm", 12, "12 h PM"},
        {"hhh:nn am/pm", 23, "11:05 PM"},
    };
    for (const auto &time : cases) {
        SCOPED_TRACE(time.picture);
        const QDateTime when(QDate(2026, 3, 9), QTime(time.hour, 5, 7));
        EXPECT_EQ(DisplayFormat::FormatDateTime(QString::fromLatin1(time.picture), when), QString::fromLatin1(time.shown));
    }
}

TEST(DisplayFormat, AppliesByKindAndLeavesNullEmpty)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    DisplayFormat price{DisplayFormat::Kind::Numeric, "%2.0n", QChar()};
    // An invalid QVariant shows as empty text.
    EXPECT_EQ(price.Apply(QVariant(), english), "");
    // A null double also shows empty, not as 0.
    EXPECT_EQ(price.Apply(QVariant(QMetaType(QMetaType::Double)), english), "");
    EXPECT_EQ(price.Apply(1234567.0, english), "1,234,567");
    // A text value under a numeric format passes through unformatted.
    EXPECT_EQ(price.Apply(QStringLiteral("abc"), english), "abc");

    const QDateTime when(QDate(2026, 3, 9), QTime(14, 5, 7));
    // Here mm right after hh shows minutes, while in "dd.mm.yyyy" below it shows the month.
    DisplayFormat time{DisplayFormat::Kind::DateTime, "hh:mm", QChar()};
    EXPECT_EQ(time.Apply(when, english), "14:05");
    EXPECT_EQ(DisplayFormat::FormatDateTime("dd.mm.yyyy hh:nn:ss", when), "09.03.2026 14:05:07");
    // Single quotes keep "at" literal, and single-letter d and m drop the leading zero.
    EXPECT_EQ(DisplayFormat::FormatDateTime("d/m/yy 'at' h", when), "9/3/26 at 14");
    EXPECT_EQ(time.Apply(QTime(14, 5, 7), english), "14:05");
    // A plain date is taken at midnight.
    EXPECT_EQ(time.Apply(QDate(2026, 3, 9), english), "00:00");
    // Without a picture a value keeps its plain text instead of vanishing.
    EXPECT_EQ((DisplayFormat{DisplayFormat::Kind::Numeric, "", QChar()}).Apply(1234.5, english), "1234.5");
    EXPECT_EQ((DisplayFormat{DisplayFormat::Kind::DateTime, "", QChar()}).Apply(QDate(2026, 3, 9), english),
              "2026-03-09");

    // The picture gives the false text before the comma and the true text after it.
    DisplayFormat yesNo{DisplayFormat::Kind::Boolean, "No,Yes", QChar()};
    EXPECT_EQ(yesNo.Apply(true, english), "Yes");
}
