#include "../DisplayWindowFixture.h"
#include "support/DesignerAnswer.h"

#include "display/template/BuiltInTemplate.h"
#include "display/template/TemplatePath.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/ui/TfrxPreview.h"
#include "platform/report/ui/TfrxReport.h"
#include "platform/vcl/TRzToolButton.h"

#include "platform/report/designer/DesignSurface.h"
#include "platform/report/render/PageItems.h"
#include "platform/report/template/MemoView.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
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

// The operator's first design: no file yet, so the designer starts from
// the built-in template; Memo1 nudged right by the arrow keys and saved by Ctrl+S
// makes the file beside the program, which differs from the built-in
// template only in Memo1 and the last-change stamp, and the next scan in the
// same window shows the price box moved.
TEST_F(TemplateFileTest, WithoutAFileEditStartsFromTheBuiltInTemplateAndSaveCreatesTheFile)
{
    const auto window = Open(1);
    Scan(*window, QStringLiteral("6260100300014"));
    const QRectF before = Page(*window).Find<report::render::TextItem>(QStringLiteral("Memo1"))->rect;
    double leftWhileOpen = 0;
    const DesignerAnswer answer([&](DesignerWindow &designer) {
        report::Component *memo = designer.Document().Model().FindComponent(QStringLiteral("Memo1"));
        ASSERT_NE(memo, nullptr);
        designer.Selection().Select(memo);
        designer.Surface().setFocus();
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(&designer.Surface(), Qt::Key_Right);
        leftWhileOpen = static_cast<report::View *>(memo)->Left;
        QTest::keyClick(&designer.Surface(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(designer.Document().IsModified());
    });
    window->BtnEdit->OnClick(window->BtnEdit);
    ASSERT_EQ(answer.Shown(), 1);
    EXPECT_FALSE(window->frxReport1->IsPreparationPending());

    ASSERT_TRUE(QFileInfo(display::TemplatePath()).isFile());
    QFile saved(display::TemplatePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> now = saved.readAll().split('\n');
    const QList<QByteArray> was = display::BuiltInPriceTemplate().split('\n');
    ASSERT_EQ(now.size(), was.size());
    QStringList differing;
    for (qsizetype line = 0; line < now.size(); ++line)
        if (now[line] != was[line])
            differing << QString::fromUtf8(now[line]).trimmed().section(u' ', 0, 1);
    EXPECT_EQ(differing, (QStringList{"<TfrxReport Version=\"6.4.17\"", "<TfrxMemoView Name=\"Memo1\""}))
        << differing.join(u'\n').toStdString();

    Scan(*window, QStringLiteral("6260100300014"));
    const QRectF after = Page(*window).Find<report::render::TextItem>(QStringLiteral("Memo1"))->rect;
    EXPECT_GT(leftWhileOpen, 117.16543);
    EXPECT_GT(after.left(), before.left());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// With a template file, what the designer left unsaved stays in the report
// until the next Edit reads the file again.
TEST_F(TemplateFileTest, WithAFileUnsavedChangesAreGoneAfterTheNextEdit)
{
    WriteTemplateFile(QStringLiteral("تومان"));
    const auto window = Open(1);
    {
        const DesignerAnswer change(
            [](DesignerWindow &designer) {
                designer.Document().SetProperty(*designer.Document().Model().FindComponent(QStringLiteral("Memo5")),
                                                QStringLiteral("Text"), QStringLiteral("دلار"));
            },
            QMessageBox::No);
        window->BtnEdit->OnClick(window->BtnEdit);
    }
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("دلار"));

    QString textWhenOpenedAgain;
    const DesignerAnswer look([&](DesignerWindow &designer) {
        textWhenOpenedAgain = static_cast<report::MemoView *>(
                                  designer.Document().Model().FindComponent(QStringLiteral("Memo5")))->Text;
    });
    window->BtnEdit->OnClick(window->BtnEdit);
    EXPECT_EQ(textWhenOpenedAgain, QStringLiteral("تومان"));
}

// While the designer is open the display window takes no keys: a scan typed
// into it then does nothing.
TEST_F(TemplateFileTest, TheDisplayTakesNoScanWhileTheDesignerIsOpen)
{
    const auto window = Open(1);
    const DesignerAnswer answer([&](DesignerWindow &) {
        for (const char digit : std::string("6260100300014"))
            QTest::keyClick(window->windowHandle(), digit);
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        QCoreApplication::processEvents();
    });
    window->BtnEdit->OnClick(window->BtnEdit);
    EXPECT_EQ(answer.Shown(), 1);
    EXPECT_TRUE(BarcodeBox(*window)->text().isEmpty());
    EXPECT_FALSE(window->frxReport1->IsPreparationPending());
}

} // namespace
