/*
 * Drives the main window against the real price display. SetUp writes the demo catalogue's goods
 * files into the current directory, then builds and shows the main window. Each test registers a
 * WhenShown handler that records state and closes the display, then presses a display button. The
 * click returns only after the display has closed, so the flags the handler set can be read right
 * after it.
 */
#include "display/goods/GoodsFileWriter.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TRzBitBtn.h"
#include "platform/vcl/TcxTextEdit.h"
#include "ShellFixture.h"
#include "display/window/PassWord.h"
#include "shell/Main_Unit_sp.h"
#include "tools/DemoCatalogue.h"

#include <QPushButton>

#include <memory>

namespace {

// The main window with the real price display over the demo shop's files.
class DisplayRoundTrip : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        const DemoCatalogue shop = DemoCatalogue::Build();
        QString error;
        // The files are written before the form is built, so the form finds the price file and
        // enables its display buttons.
        ASSERT_TRUE(GoodsFileWriter::WriteRows(Here(), shop.goods, shop.prices, &error)) << error.toStdString();
        Form = std::make_unique<TMain_Forms>(nullptr);
        Form->Show();
    }

    void TearDown() override
    {
        Form.reset();
        ShellFixture::TearDown();
    }

    // Clicks the inner push button, as a person would, rather than calling the handler directly.
    void Press(TRzBitBtn *button) { button->findChild<QPushButton *>()->click(); }

    static bool DisplayOpen()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QStringLiteral("display_cuPFrm"))
                return true;
        }
        return false;
    }

    std::unique_ptr<TMain_Forms> Form;
    bool displayShown = false;
    bool mainVisibleMeanwhile = false;
};

TEST_F(DisplayRoundTrip, TheSettingsDisplayOpensOverTheMainWindowAndCloses)
{
    WhenShown(QStringLiteral("display_cuPFrm"), [this](QWidget *display) {
        displayShown = true;
        // Read while the display is still open, so it tells whether the main window stayed visible
        // meanwhile.
        mainVisibleMeanwhile = Form->isVisible();
        static_cast<TForm *>(display)->Close();
    });
    Press(Form->RzBitBtn2);
    EXPECT_TRUE(displayShown);
    EXPECT_TRUE(mainVisibleMeanwhile);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(DisplayOpen());
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

TEST_F(DisplayRoundTrip, TheCustomerDisplayClosesWithThePasswordAndBringsTheMainWindowBack)
{
    // The blanks around the text are trimmed before it becomes the exit password, so the dialog's
    // 1234 is accepted.
    Form->cxTextEdit2->SetText(QStringLiteral(" 1234 "));
    WhenShown(QStringLiteral("display_cuPFrm"), [this](QWidget *display) {
        displayShown = true;
        mainVisibleMeanwhile = Form->isVisible();
        // Registered before Close, because closing the customer display is expected to ask for the
        // password.
        WhenShown(QStringLiteral("PasswordDlg"), [](QWidget *dialog) {
            auto *passwordDialog = static_cast<TPasswordDlg *>(dialog);
            passwordDialog->Password->SetText(QStringLiteral("1234"));
            passwordDialog->OKBtn->Click();
        });
        static_cast<TForm *>(display)->Close();
    });
    Press(Form->RzBitBtn3);
    EXPECT_TRUE(displayShown);
    EXPECT_FALSE(mainVisibleMeanwhile);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(DisplayOpen());
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

} // namespace
