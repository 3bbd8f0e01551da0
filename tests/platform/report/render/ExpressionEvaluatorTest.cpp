/*
 * Exercises ExpressionEvaluator, which turns an expression into a typed value plus the text it
 * shows, and expands bracketed expressions inside memo text under an optional DisplayFormat. The
 * fixture gives it two FakeDataSets. K holds one record; E has no records but claims every field,
 * so its fields are found yet empty. The fixture also fixes the clock and sets variables whose
 * values are themselves expressions, one of them naming itself. A table then checks constants,
 * fields, operators, functions, system values and error messages. Further tests cover expansion,
 * formats written after '#', hidden zeros, the Problems list and limits on nesting.
 */
#include "platform/report/render/ExpressionEvaluator.h"

#include "platform/report/render/ExpressionParser.h"
#include "platform/report/render/FakeDataSet.h"

#include <gtest/gtest.h>

using report::render::DisplayFormat;
using report::render::ExpressionEvaluator;
using report::render::ExpressionParser;
using Type = report::render::ExpressionValue::Type;

namespace {

class ExpressionEvaluatorTest : public ::testing::Test
{
protected:
    // The single record of K mixes a Persian name, doubles for prices, an int, a field name with
    // spaces and brackets, an empty string and a null QVariant.
    ExpressionEvaluatorTest()
        : goods("K", {{{"nam_k", QStringLiteral("شیر")},
                       {"f_f1", 1234567.0},
                       {"f_f2", 12345.5},
                       {"qty", 3},
                       {"Length (cm)", 12},
                       {"size_k", QString()},
                       {"Serial_Cod_b", QVariant()}}}),
          none("E", {}),
          evaluator({&goods, &none}, QLocale(QLocale::English, QLocale::UnitedStates))
    {
        // With every field answered, E."x" is known; with no row, Value gives an empty QVariant,
        // so E's fields evaluate to Null instead of an error.
        none.AnswerEveryField();
        // First puts K on its only record and leaves E at end of data.
        goods.First();
        none.First();
        // A fixed time makes Date, Time and Now give the same text on every run.
        evaluator.SetNow(QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
        // A variable's value is parsed as an expression, so a text needs its own quotes.
        evaluator.SetVariable("Owner", "'Nancy'");
        // Alias evaluates to Owner, which in turn gives 'Nancy'.
        evaluator.SetVariable("Alias", "Owner");
        // Toman evaluates to 1234567 div 10 = 123456, so "Toman * 10" gives 1234560.
        evaluator.SetVariable("Toman", R"(<K."f_f1"> div 10)");
        // Loop names itself and must end in the self-reference error, not recurse.
        evaluator.SetVariable("Loop", "Loop");
    }

    // An empty DisplayFormat leaves each value in its plain text.
    QString Expand(const QString &text, const DisplayFormat &format = {})
    {
        return evaluator.Expand(text, format);
    }

    FakeDataSet goods;
    FakeDataSet none;
    ExpressionEvaluator evaluator;
};

struct Case
{
    const char *expression;
    // The expected type; Type::Error means text holds the message.
    Type type;
    // The value's plain text, or an error's message.
    const char *text;
};

// The language as templates write it: each expression, the type of its
// value and the text it shows (en_US, 2 January 2026 at 3:04).
const Case kCases[] = {
    // Constants.
    {"42", Type::Integer, "42"},
    {"$FF", Type::Integer, "255"},
    {"1.5", Type::Float, "1.5"},
    {"2e3", Type::Float, "2000"},
    {"99999999999999999999", Type::Float, "1e+20"},
    {"'it''s'", Type::String, "it's"},
    {"'a'#13#10'b'", Type::String, "a\r\nb"},
    {"''", Type::String, ""},
    {"True", Type::Boolean, "True"},
    // Fields in every written form; prices come from currency fields as
    // floating-point values that div and mod take when they are whole.
    {R"(<K."nam_k">)", Type::String, "شیر"},
    {R"(K."nam_k")", Type::String, "شیر"},
    {"K.nam_k", Type::String, "شیر"},
    {R"(<K."f_f1"> div 10)", Type::Integer, "123456"},
    {R"(<K."f_f1"> mod 1000)", Type::Integer, "567"},
    {R"(<K."f_f1"> * 0.9)", Type::Float, "1111110.3"},
    {R"(<K."qty"> * 2)", Type::Integer, "6"},
    {R"x(<K."Length (cm)"> + <k.qty>)x", Type::Integer, "15"},
    {R"(<K."nam_k"><>'')", Type::Boolean, "True"},
    {R"(<K."f_f2"> div 10)", Type::Error, R"(Type mismatch: "div" cannot take a number and a whole number.)"},
    {R"(IIF(<K."size_k"> = '', '', 'Size ' + <K."size_k">))", Type::String, ""},
    {R"(IIF(<K."nam_k"> = '', '', 'Name ' + <K."nam_k">))", Type::String, "Name شیر"},
    // A dataset without a record gives empty values, and they empty what
    // they meet; IIF takes an empty condition as false.
    {R"(<E."x"> + 1)", Type::Null, ""},
    {R"(IIF(<E."x"> = 'a', 'y', 'n'))", Type::String, "n"},
    // Arithmetic: precedence, grouping from the left, types.
    {"1 + 2 * 3", Type::Integer, "7"},
    {"(1 + 2) * 3", Type::Integer, "9"},
    {"10 - 2 - 3", Type::Integer, "5"},
    {"-2 * -3", Type::Integer, "6"},
    {"2 + 0.5", Type::Float, "2.5"},
    {"7 / 2", Type::Float, "3.5"},
    {"6 / 2", Type::Float, "3"},
    {"7 div 2", Type::Integer, "3"},
    {"-7 div 2", Type::Integer, "-3"},
    {"-7 mod 2", Type::Integer, "-1"},
    {"1 shl 4", Type::Integer, "16"},
    {"1 div 0", Type::Error, "Division by zero."},
    {"1 mod 0", Type::Error, "Division by zero."},
    {"1 / 0", Type::Error, "Division by zero."},
    {"9223372036854775807 + 1", Type::Error, "The result is too large for a whole number."},
    {"-9223372036854775807 - 1 div -1", Type::Integer, "-9223372036854775806"},
    {"1e308 * 10", Type::Error, "The result is too large."},
    // Texts.
    {"'a' + 'b'", Type::String, "ab"},
    {"'a' + 1", Type::Error, R"(Type mismatch: "+" cannot take a text and a whole number.)"},
    {"'b' > 'a'", Type::Boolean, "True"},
    {"'a' < 'B'", Type::Boolean, "False"},
    // Comparisons and logic; "and" binds tighter than "<", as in Pascal.
    {"1 = 1.0", Type::Boolean, "True"},
    {"2 <> 3", Type::Boolean, "True"},
    {"(1 < 2) and (3 > 4)", Type::Boolean, "False"},
    {"(1 > 2) and (1 div 0 = 1)", Type::Boolean, "False"},
    {"(1 < 2) or (1 div 0 = 1)", Type::Boolean, "True"},
    {"1 < 2 and 3 > 4", Type::Error, R"(Type mismatch: ">" cannot take a truth value and a whole number.)"},
    {"not (1 = 2)", Type::Boolean, "True"},
    {"True xor True", Type::Boolean, "False"},
    {"5 and 3", Type::Integer, "1"},
    {"5 or 3", Type::Integer, "7"},
    {"5 xor 3", Type::Integer, "6"},
    {"not 0", Type::Integer, "-1"},
    {"'a' = 1", Type::Error, R"(Type mismatch: "=" cannot take a text and a whole number.)"},
    {"not 'a'", Type::Error, R"(Type mismatch: "not" cannot take a text.)"},
    // Functions.
    {"FormatFloat('#,##0.00', 1234.5)", Type::String, "1,234.50"},
    {"FormatDateTime('yyyy-mm-dd hh:nn', Now)", Type::String, "2026-01-02 03:04"},
    {"Format('%d items at %.2f', [3, 2.5])", Type::String, "3 items at 2.50"},
    {"Format('%s|%5s|%-3s|%%', ['a', 'b', 'c'])", Type::String, "a|    b|c  |%"},
    {"Format('%d', [2.5])", Type::Error, "Format needs a whole number as argument 2, not a number."},
    {"Format('%d %d', [1])", Type::Error, "The format '%d %d' has more conversions than values."},
    {"IntToStr(42) + '!'", Type::String, "42!"},
    {"FloatToStr(2.50)", Type::String, "2.5"},
    {"StrToInt(' 12') + 1", Type::Integer, "13"},
    {"StrToInt('12a')", Type::Error, "'12a' is not a valid whole number."},
    {"StrToFloat('2.5') * 2", Type::Float, "5"},
    {"StrToFloat('x')", Type::Error, "'x' is not a valid number."},
    {"Copy('abcdef', 2, 3)", Type::String, "bcd"},
    {"Copy('abc', 0, 99)", Type::String, "abc"},
    {"Copy('abc', 5, 1)", Type::String, ""},
    {"Pos('cd', 'abcdef')", Type::Integer, "3"},
    {"Pos('x', 'abc')", Type::Integer, "0"},
    {"Length('شیر')", Type::Integer, "3"},
    {"Length(5)", Type::Error, "Length needs a text as argument 1, not a whole number."},
    {"Trim('  a b  ')", Type::String, "a b"},
    {"UpperCase('abc') + LowerCase('DEF')", Type::String, "ABCdef"},
    {"Round(2.5)", Type::Integer, "2"},
    {"Round(3.5)", Type::Integer, "4"},
    {"Round(-2.5)", Type::Integer, "-2"},
    {"Trunc(-2.7)", Type::Integer, "-2"},
    {"Abs(-3)", Type::Integer, "3"},
    {"Abs(-2.5)", Type::Float, "2.5"},
    {"Round(1e300)", Type::Error, "The result is too large for a whole number."},
    {"Trunc(-9223372036854775807.0)", Type::Error, "The result is too large for a whole number."},
    {"IIF(1 > 0, 'yes', 1 div 0)", Type::String, "yes"},
    {"IIF(1, 'a', 'b')", Type::Error, "IIF needs a truth value as argument 1, not a whole number."},
    {"iif(1 < 0, 1, 2.5)", Type::Float, "2.5"},
    // System values and variables.
    {"Page#", Type::Integer, "1"},
    {"<Page#> + TotalPages#", Type::Integer, "2"},
    {"Line#", Type::Integer, "1"},
    {"Date", Type::DateTime, "1/2/26"},
    {"Date + 1", Type::DateTime, "1/3/26"},
    {"Time", Type::DateTime, "3:04 AM"},
    {"Owner + '!'", Type::String, "Nancy!"},
    {"<Alias>", Type::String, "Nancy"},
    {"Toman * 10", Type::Integer, "1234560"},
    {"Loop", Type::Error, "The variable Loop refers to itself."},
    // What cannot be evaluated says why.
    {"Unknown + 1", Type::Error, "Unknown name Unknown."},
    {R"(Other."x")", Type::Error, R"(There is no dataset "Other".)"},
    {R"(K."missing")", Type::Error, R"(The dataset "K" has no field "missing".)"},
    {"Foo(1)", Type::Error, "Unknown function Foo (at character 1)."},
    {"Copy('a', 1)", Type::Error, "Copy takes 3 arguments, not 2 (at character 1)."},
    {"1 +", Type::Error, "Unexpected end of the expression (at character 4)."},
    {"(1 + 2", Type::Error, R"x(")" expected, found end of the expression (at character 7).)x"},
    {"1 2", Type::Error, R"(Unexpected "2" (at character 3).)"},
    {"'abc", Type::Error, "A text is missing its closing quote."},
    {"1 ? 2", Type::Error, R"(The character "?" cannot stand here.)"},
    {"", Type::Error, "Unexpected end of the expression (at character 1)."},
    {"[1, 2]", Type::Error, "A list in square brackets can only be given to Format."},
    {R"(SUM(<K."f_f1">, MasterData1))", Type::Error, "An aggregate can only be shown in a band's text."},
    {"SUM(1, 2)", Type::Error, "SUM needs the name of a data band as its band (at character 1)."},
};

} // namespace

TEST_F(ExpressionEvaluatorTest, TableOfExpressions)
{
    // SCOPED_TRACE names the failing expression, since one test runs every case.
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.expression);
        // fromUtf8 is needed because several cases hold Persian text.
        const ExpressionEvaluator::Result result = evaluator.Evaluate(QString::fromUtf8(c.expression));
        EXPECT_EQ(result.value.GetType(), c.type);
        // For an error the message lives in the value itself; otherwise the shown text is
        // compared.
        EXPECT_EQ(result.value.IsError() ? result.value.AsString() : result.text, QString::fromUtf8(c.text));
    }
}

TEST_F(ExpressionEvaluatorTest, FieldsInEveryWrittenForm)
{
    EXPECT_EQ(Expand(R"([K."nam_k"])"), QStringLiteral("شیر"));
    // Angle brackets outside the square ones stay literal, and the lower-case k still finds
    // dataset K.
    EXPECT_EQ(Expand(R"(<[<k."nam_k">]>)"), QStringLiteral("<شیر>"));
    EXPECT_EQ(Expand(R"(Name: [K.nam_k]!)"), QStringLiteral("Name: شیر!"));
    // Text after '#' inside the brackets is the expression's own format, "n" then the picture, and
    // text outside the brackets is kept.
    EXPECT_EQ(Expand(R"([K."f_f1" #n%2.0n] ریال)"), QStringLiteral("1,234,567 ریال"));
    EXPECT_EQ(Expand(R"([K."f_f1"])", {DisplayFormat::Kind::Numeric, "%2.0n", QChar()}), "1,234,567");
    // A null field stays empty under a numeric format rather than showing 0.
    EXPECT_EQ(Expand(R"([K."Serial_Cod_b"])", {DisplayFormat::Kind::Numeric, "%2.0n", QChar()}), "");
    // Without a format, Date and Time use the short en_US forms.
    EXPECT_EQ(Expand("[Date] [Time] [Page#]/[TotalPages#] ['it''s'] [12]"), "1/2/26 3:04 AM 1/1 it's 12");
    // "#d" starts a date picture for that one expression.
    EXPECT_EQ(Expand("[Date #ddd.mm.yyyy] [Time #dhh:nn]"), "02.01.2026 03:04");
    EXPECT_TRUE(evaluator.Problems().isEmpty());
}

TEST_F(ExpressionEvaluatorTest, ExpressionsTakeTheMemoFormatOrTheirOwn)
{
    const DisplayFormat price{DisplayFormat::Kind::Numeric, "%2.0n", QChar()};
    // The memo's picture applies to the computed 123456, giving 123,456.
    EXPECT_EQ(Expand(R"([<K."f_f1"> div 10] تومان)", price), "123,456 تومان");
    // 1111110.3 is shown with no decimals as 1,111,110.
    EXPECT_EQ(Expand(R"([<K."f_f1"> * 0.9])", price), "1,111,110");
    // A picture without a conversion is a FormatFloat one; the format may
    // follow an expression that holds '#' and quotes of its own.
    EXPECT_EQ(Expand("[7 #n#000]"), "007");
    // The '#n' inside quotes belongs to the text; only the last '#' outside quotes starts the
    // format, and %d leaves a text as it is.
    EXPECT_EQ(Expand("['#n' + 'x' #n%d]"), "#nx");
    EXPECT_TRUE(evaluator.Problems().isEmpty());
}

TEST_F(ExpressionEvaluatorTest, HiddenZerosShowEmpty)
{
    // The fourth member turns on hiding of zero values.
    const DisplayFormat price{DisplayFormat::Kind::Numeric, "%2.0n", QChar(), true};
    // 0 and 0.0 vanish, 1 is padded to " 1", and the text '0' stays since it is not a number.
    EXPECT_EQ(Expand("[0]|[0.0]|[1]|['0']", price), "|| 1|0");
    // A zero is hidden under a Text format as well.
    EXPECT_EQ(Expand("[0]", {DisplayFormat::Kind::Text, {}, QChar(), true}), "");
}

TEST_F(ExpressionEvaluatorTest, FaultsShowAsWrittenAndAreListedOnceWithTheirReason)
{
    const QString text = R"(Total: [SUM(<K."f_f1">,MasterData1)] [Other."x"] [1 div 0] [1 div 0] [unclosed)";
    // Each faulty bracket, including the unclosed one, is left exactly as written.
    EXPECT_EQ(Expand(text), text);
    EXPECT_EQ(Expand("[1 div 0]"), "[1 div 0]");
    // The list carries over between Expand calls. It holds each distinct fault once in the order
    // first met, with the bracket text and then its reason. The repeated [1 div 0] and the
    // unclosed bracket add no entry.
    EXPECT_EQ(evaluator.Problems(),
              (QStringList{R"([SUM(<K."f_f1">,MasterData1)]: An aggregate can only be shown in a band's text.)",
                           R"([Other."x"]: There is no dataset "Other".)", "[1 div 0]: Division by zero."}));
}

TEST_F(ExpressionEvaluatorTest, EmptyDatasetGivesEmptyFields)
{
    // E has no row, so its field expands to nothing between the literal angle brackets.
    EXPECT_EQ(Expand(R"(<[E."nam_k"]>)"), "<>");
    // Past the last record the dataset answers with that record.
    goods.Next();
    // Next past the only record leaves K answering with that record.
    EXPECT_EQ(Expand(R"(<[K."nam_k"]>)"), "<شیر>");
    EXPECT_TRUE(evaluator.Problems().isEmpty());
}

// Nesting is followed to the parser's limit and refused beyond it, however
// deep the input goes; brackets that never close leave the text as it is.
TEST_F(ExpressionEvaluatorTest, DeepAndUnbalancedInputEndsCleanly)
{
    // Builds depth opening brackets, then "1", then as many closing ones.
    const auto nested = [](int depth) {
        return QString(depth, u'(') + u'1' + QString(depth, u')');
    };
    // Exactly kMaxDepth levels are still evaluated.
    EXPECT_EQ(evaluator.Evaluate(nested(ExpressionParser::kMaxDepth)).text, "1");
    // Far deeper input gives an error value instead of a result.
    const auto deep = evaluator.Evaluate(nested(300000));
    ASSERT_TRUE(deep.value.IsError());
    EXPECT_TRUE(deep.value.AsString().startsWith("The expression is nested too deeply"));
    // Unary minus nests as well, so 300000 of them are refused too.
    EXPECT_TRUE(evaluator.Evaluate(QString(300000, u'-') + u'1').value.IsError());

    const QString unbalanced = QString(200000, u'[') + QStringLiteral("1]");
    // Only one ']' stands against 200000 '[', and no expression is expanded, so the text returns
    // unchanged.
    EXPECT_EQ(Expand(unbalanced), unbalanced);
    // Left-grouped addition does not deepen nesting, so this flat chain of 200000 additions
    // evaluates to 1 + 200000 = 200001.
    const QString chain = QStringLiteral("[1") + QStringLiteral("+1").repeated(200000) + u']';
    EXPECT_EQ(Expand(chain), "200001");
}
