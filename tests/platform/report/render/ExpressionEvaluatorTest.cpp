#include "platform/report/render/ExpressionEvaluator.h"

#include "platform/report/render/FakeDataSet.h"

#include <gtest/gtest.h>

using report::render::DisplayFormat;
using report::render::ExpressionEvaluator;

namespace {

class ExpressionEvaluatorTest : public ::testing::Test
{
protected:
    ExpressionEvaluatorTest()
        : goods("K", {{{"nam_k", QStringLiteral("شیر")}, {"f_f1", 1234567.0}, {"Serial_Cod_b", QVariant()}}}),
          evaluator({&goods}, QLocale(QLocale::English, QLocale::UnitedStates))
    {
        goods.First();
        evaluator.SetNow(QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
    }

    QString Expand(const QString &text, const DisplayFormat &format = {})
    {
        return evaluator.Expand(text, format, unresolved);
    }

    FakeDataSet goods;
    ExpressionEvaluator evaluator;
    QStringList unresolved;
};

} // namespace

TEST_F(ExpressionEvaluatorTest, FieldsInEveryWrittenForm)
{
    EXPECT_EQ(Expand(R"([K."nam_k"])"), QStringLiteral("شیر"));
    EXPECT_EQ(Expand(R"(<[<k."nam_k">]>)"), QStringLiteral("<شیر>"));
    EXPECT_EQ(Expand(R"(Name: [K.nam_k]!)"), QStringLiteral("Name: شیر!"));
    EXPECT_EQ(Expand(R"([K."f_f1" #n%2.0n] ریال)"), QStringLiteral("1,234,567 ریال"));
    EXPECT_EQ(Expand(R"([K."f_f1"])", {DisplayFormat::Kind::Numeric, "%2.0n", QChar()}), "1,234,567");
    EXPECT_EQ(Expand(R"([K."Serial_Cod_b"])", {DisplayFormat::Kind::Numeric, "%2.0n", QChar()}), "");
    EXPECT_EQ(Expand("[Date] [Time] [Page#]/[TotalPages#] ['it''s'] [12]"), "1/2/26 3:04 AM 1/1 it's 12");
    EXPECT_EQ(Expand("[Date #ddd.mm.yyyy] [Time #dhh:nn]"), "02.01.2026 03:04");
    EXPECT_TRUE(unresolved.isEmpty());
}

TEST_F(ExpressionEvaluatorTest, HiddenZerosShowEmpty)
{
    const DisplayFormat price{DisplayFormat::Kind::Numeric, "%2.0n", QChar(), true};
    EXPECT_EQ(Expand("[0]|[0.0]|[1]|['0']", price), "|| 1|0");
    EXPECT_EQ(Expand("[0]", {DisplayFormat::Kind::Text, {}, QChar(), true}), "");
}

TEST_F(ExpressionEvaluatorTest, WhatCannotBeEvaluatedStaysAsWritten)
{
    const QString text = R"(Total: [SUM(<K."f_f1">,MasterData1)] [Other."x"] [K."missing"] [unclosed)";
    EXPECT_EQ(Expand(text), text);
    EXPECT_EQ(unresolved, (QStringList{R"([SUM(<K."f_f1">,MasterData1)])", R"([Other."x"])", R"([K."missing"])"}));
}

TEST_F(ExpressionEvaluatorTest, EmptyDatasetGivesEmptyFields)
{
    goods.Next();
    EXPECT_EQ(Expand(R"(<[K."nam_k"]>)"), "<>");
    EXPECT_TRUE(unresolved.isEmpty());
}
