#include "../DisplayWindowFixture.h"
#include "support/DesignerAnswer.h"

#include "display/template/BuiltInTemplate.h"
#include "display/template/TemplatePath.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/ui/TfrxPreview.h"
#include "platform/report/ui/TfrxReport.h"
#include "platform/vcl/TRzToolButton.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

// The template file beside the program (this test program, alone in its
// folder, so that no other test sees the file).
namespace {

class TemplateFileTest : public DisplayWindowFixture
{
protected:
    void TearDown() override
    {
        QFile::remove(display::TemplatePath());
        QDir().rmdir(display::TemplatePath());
        DisplayWindowFixture::TearDown();
    }

    // The built-in template with another currency word beside the price.
    static void WriteTemplateFile(const QString &currency)
    {
        QByteArray bytes = display::BuiltInPriceTemplate();
        const QByteArray rial = QStringLiteral("ریال").toUtf8();
        ASSERT_TRUE(bytes.contains(rial));
        bytes.replace(rial, currency.toUtf8());
        QSaveFile file(display::TemplatePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        ASSERT_TRUE(file.commit());
    }
};

TEST_F(TemplateFileTest, WithoutAFileTheBuiltInTemplateShows)
{
    const auto window = Open(1);
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("ریال"));
    EXPECT_EQ(window->frxReport1->FileName(), display::TemplatePath());
}

TEST_F(TemplateFileTest, AFolderOfThatNameIsNoFile)
{
    ASSERT_TRUE(QDir().mkdir(display::TemplatePath()));
    const auto window = Open(1);
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("ریال"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TemplateFileTest, TheFileReplacesTheBuiltInTemplateAndEditReadsItAgain)
{
    WriteTemplateFile(QStringLiteral("تومان"));
    const auto window = Open(1);
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("تومان"));

    // A scan does not read the file again; Edit does, and shows nothing new
    // until the next scan.
    WriteTemplateFile(QStringLiteral("دلار"));
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("تومان"));
    const DesignerAnswer answer;
    window->BtnEdit->OnClick(window->BtnEdit);
    EXPECT_EQ(answer.Shown(), 1);
    EXPECT_FALSE(window->frxReport1->IsPreparationPending());
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("تومان"));
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("دلار"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// Edit reads a file only where there is one: with the file gone, the
// designer opens on the template in memory, and the page keeps showing it.
TEST_F(TemplateFileTest, EditWithoutAFileKeepsTheTemplateInMemory)
{
    WriteTemplateFile(QStringLiteral("تومان"));
    const auto window = Open(1);
    ASSERT_TRUE(QFile::remove(display::TemplatePath()));
    QString designedCurrency;
    const DesignerAnswer answer([&](DesignerWindow &designer) {
        const auto *memo = dynamic_cast<const report::MemoView *>(
            designer.Document().Model().FindComponent(QStringLiteral("Memo5")));
        designedCurrency = memo ? memo->Text : QString();
    });
    window->BtnEdit->OnClick(window->BtnEdit);
    EXPECT_EQ(answer.Shown(), 1);
    EXPECT_EQ(designedCurrency, QStringLiteral("تومان"));
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("تومان"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

} // namespace
