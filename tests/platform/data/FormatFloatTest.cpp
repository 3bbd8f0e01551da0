/*
 * Checks FormatFloat against a table of pictures, values and expected texts, running every case
 * under plain and Persian separator settings, then checks that table fields' DisplayText applies
 * each field's display format with the system locale's separators. Expected texts are written with
 * '.' and ',' and WithSeparators turns them into the separators of the settings in use, so one
 * table serves every locale.
 */
#include "SampleTableFixture.h"

#include "platform/text/FormatFloat.h"

namespace {

// One case: the display picture, the value formatted by it, and the text expected with '.' and ','
// as separators.
struct FormatCase
{
    const char *format;
    double value;
    const char *expected;
};

// Written with '.' and ',' for the separators.
const FormatCase kCases[] = {
    // The pictures of the price table.
    {"#,#", 12500, "12,500"},
    {"#,#", 4294967295.0, "4,294,967,295"},
    {"#,#", 999, "999"},
    {"#,#", 1000, "1,000"},
    {"#,#", 0, ""}, // '#' shows no insignificant digit, not even a lone 0
    {"#,#", 0.4, ""},
    {"#,#", 0.5, "1"},
    {"#,#", 2.5, "3"}, // half away from zero
    {"#,#", -1234567.5, "-1,234,568"},
    {"#,#", -0.2, ""}, // rounds to zero: no sign
    {"#.#", 12, "12"},
    {"#.#", 12.34, "12.3"},
    {"#.#", 12.35, "12.4"},
    {"#.#", 0.5, ".5"},
    {"#.#", 0.04, ""},
    {"#.#", 1234.5, "1234.5"},
    {"#,#.##", 1234.5, "1,234.5"},
    {"#,#.##", 1234.567, "1,234.57"},
    {"#,#.##", 0.125, ".13"},
    {"#,#.##", 999.999, "1,000"},
    {"#,#.##", -0.5, "-.5"},
    {"##.##", 5.5, "5.5"},
    {"##.##", 12345.678, "12345.68"},
    {"##.##", 0, ""},
    // Forced digits, literals and sections.
    {"0.00", 0, "0.00"},
    {"#,##0.00", 1234.5, "1,234.50"},
    {"000", 7, "007"},
    {"0.0#", 1.5, "1.5"},
    {"0.0#", 1.456, "1.46"},
    {"#,0 \"ریال\"", 12500, "12,500 ریال"},
    {"'$'#,#", 1500, "$1,500"},
    {"#,#;(#,#)", -1500, "(1,500)"},
    {"0.0;(0.0)", -0.04, "0.0"}, // rounds to zero: no brackets either
    {"#,#;;zero", 0, "zero"},
    {"#,#;;zero", 0.3, "zero"},
    {"#,#;", -5, "-5"},
    {".##", 3.25, "3.25"},
    {"0.0,0", 1234.5, "1,234.50"},
    // No picture, or no room for the value: the plain number.
    {"", 1234.5, "1234.5"},
    {"#,#", 999999999999999, "999,999,999,999,999"},
    {"#,#", 1e15, "1e+15"},
};

// Copies text character by character, replacing each '.' with the decimal separator and each ','
// with the thousand separator; "1,234.5" under plain settings comes back unchanged.
QString WithSeparators(const char *text, const TFormatSettings &settings)
{
    QString out;
    for (const QChar c : QString::fromUtf8(text)) {
        if (c == u'.')
            out += settings.DecimalSeparator;
        else if (c == u',')
            out += settings.ThousandSeparator;
        else
            out += c;
    }
    return out;
}

TEST(FormatFloatTest, PicturesGiveTheExpectedText)
{
    const TFormatSettings plain;
    // Separators other than '.' and ',' make a picture that ignores the settings fail in the
    // second pass.
    const TFormatSettings persian{QStringLiteral("\u066B"), QStringLiteral("\u066C")};
    for (const TFormatSettings &settings : {plain, persian}) {
        for (const FormatCase &c : kCases) {
            // Where the picture has quoted literal text, only ',' is mapped, so characters inside
            // the literal, such as "ریال", stay as written.
            const QString format = QString::fromUtf8(c.format);
            // Literal text in quotes keeps its own characters.
            const QString expected = format.contains(u'"') || format.contains(u'\'')
                                         ? QString::fromUtf8(c.expected).replace(u',', settings.ThousandSeparator)
                                         : WithSeparators(c.expected, settings);
            // The failure message names the picture and value, since the same case runs once for
            // each settings.
            EXPECT_EQ(FormatFloat(format, c.value, settings), expected)
                << c.format << " of " << c.value;
        }
    }
}

using FieldDisplayTextTest = SampleTableFixture;

TEST_F(FieldDisplayTextTest, FieldsShowTheirValuesByTheirFormatInTheSystemLocale)
{
    const auto table = OpenWindowTable();
    // Append gives a new record, so every field below is set on the same row.
    table->Append();
    const TFormatSettings system = TFormatSettings::FromSystemLocale();
    const struct
    {
        const char *field;
        QVariant value;
        // A number's expected text is mapped to the system separators; ted_Mojode with picture
        // "#.#" rounds 2.25 half away from zero to "2.3".
        const char *expected; // with '.' and ',' for the locale's separators
    } cases[] = {
        {"f_f1", QVariant::fromValue(4294967295u), "4,294,967,295"},
        {"ted_Mojode", 2.25, "2.3"},
        {"L_F_arze", 1234.5, "1,234.5"},
        {"t_pish_factor", 12345.678, "12345.68"},
        {"ted_in_karton", 2.5, "2.5"},   // no picture
        {"cod_k", -42, "-42"},
        {"sort_cod", QVariant::fromValue(qint64(1) << 40), "1099511627776"},
        {"nam_k", QStringLiteral("Tea, 1.5 kg"), "Tea, 1.5 kg"},
    };
    for (const auto &c : cases) {
        TField *field = table->FieldByName(QString::fromLatin1(c.field));
        field->SetAsVariant(c.value);
        // Wide-string fields show their text unformatted, so "Tea, 1.5 kg" keeps its own comma and
        // point under any locale.
        const QString expected = field->DataType() == TFieldType::ftWideString
                                     ? QString::fromUtf8(c.expected)
                                     : WithSeparators(c.expected, system);
        EXPECT_EQ(field->DisplayText(), expected) << c.field;
    }
}

} // namespace
