/*
 * Tests the about box opened from the main form's Help menu. It covers the box's component names,
 * its texts and right-to-left reading, how OK, Enter, Escape and the close box end it, its design
 * size and where its labels sit. OpenAndClose registers a WhenShown callback for the widget named
 * AboutBox and then triggers the menu action; the callback records the texts and closes the box.
 * AboutBoxes counts top-level widgets with that name, to show the box is gone afterwards.
 */
#include "platform/vcl/TButton.h"
#include "platform/vcl/TImage.h"
#include "platform/vcl/TLabel.h"
#include "platform/vcl/TMenuItem.h"
#include "platform/vcl/TPanel.h"
#include "ShellFixture.h"
#include "shell/ABOUT.h"
#include "shell/Main_Unit_sp.h"

#include <QAction>
#include <QFontMetrics>
#include <QTest>

#include <memory>
#include <utility>

namespace {

class AboutBoxTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Form = std::make_unique<TMain_Forms>(nullptr);
    }

    void TearDown() override
    {
        // The main form is destroyed before the fixture's teardown, the reverse of the order in
        // SetUp.
        Form.reset();
        ShellFixture::TearDown();
    }

    // Opens the box from the Help menu; closeBox runs on it once it shows.
    void OpenAndClose(const std::function<void(TAboutBox *)> &closeBox)
    {
        WhenShown(QStringLiteral("AboutBox"), [this, closeBox](QWidget *widget) {
            auto *box = static_cast<TAboutBox *>(widget);
            // The texts are read while the box is shown, because no box of that name remains once
            // it has closed.
            texts = {box->Caption(), box->ProductName->Caption(), box->Version->Caption(), box->Comments->Caption(),
                     box->OKButton->Caption()};
            rightToLeft = box->BiDiMode() == bdRightToLeft;
            closeBox(box);
        });
        Form->N4->Action()->trigger();
    }

    static int AboutBoxes()
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += widget->objectName() == QStringLiteral("AboutBox");
        return count;
    }

    std::unique_ptr<TMain_Forms> Form;
    QStringList texts;
    bool rightToLeft = false;
};

const QStringList kTexts = {
    QStringLiteral("درباره برنامه"),
    QStringLiteral("نمایشگر قیمت  حسابداری ژلو"),
    QStringLiteral("Version  1.0"),
    QStringLiteral("با استفاده از این نرم افزار میتوان بارکدها را برای مشتریان قابل دسترس نموده و از مشخصات و "
                   "قیمت کالا مطلع شوند"),
    QStringLiteral("OK"),
};

TEST_F(AboutBoxTest, ItsComponentsCarryTheirNames)
{
    const std::unique_ptr<TAboutBox> box(new TAboutBox(nullptr));
    const std::pair<const char *, QObject *> named[] = {
        {"Panel1", box->Panel1},   {"ProgramIcon", box->ProgramIcon}, {"ProductName", box->ProductName},
        {"Version", box->Version}, {"Comments", box->Comments},       {"OKButton", box->OKButton},
    };
    for (const auto &[name, component] : named)
        EXPECT_EQ(box->findChild<QObject *>(QLatin1String(name)), component) << name;
}

TEST_F(AboutBoxTest, OkClosesItAndItIsGoneAfterwards)
{
    // Two rounds show that the box opens again after OK and comes back with the same texts.
    for (int round = 0; round < 2; ++round) {
        texts.clear();
        OpenAndClose([](TAboutBox *box) { box->OKButton->Click(); });
        EXPECT_EQ(texts, kTexts);
        EXPECT_TRUE(rightToLeft);
        EXPECT_EQ(AboutBoxes(), 0);
    }
}

TEST_F(AboutBoxTest, EnterPressesOkAndEscapeDoesNothing)
{
    bool openAfterEscape = false;
    OpenAndClose([&](TAboutBox *box) {
        // Escape comes first and must leave the box open; Return then presses OK and closes it.
        QTest::keyClick(box, Qt::Key_Escape);
        openAfterEscape = box->isVisible();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(AboutBoxes(), 0);
}

TEST_F(AboutBoxTest, TheCloseBoxEndsItTheSameWay)
{
    OpenAndClose([](TAboutBox *box) { box->close(); });
    EXPECT_EQ(texts, kTexts);
    EXPECT_EQ(AboutBoxes(), 0);
    EXPECT_TRUE(Form->isEnabled());
}

TEST_F(AboutBoxTest, HasTheClientSizeOfItsDesign)
{
    TAboutBox box(nullptr);
    EXPECT_EQ(box.ClientWidth(), 298);
    EXPECT_EQ(box.ClientHeight(), 213);
}

// The box reads right to left: the one-line labels size themselves to their
// text and end where the design puts their right edge; the wrapping one
// keeps its place and width.
TEST_F(AboutBoxTest, LabelsEndAtTheirRightEdges)
{
    TAboutBox box(nullptr);
    box.Show();
    const auto textWidth = [](const TLabel *label) {
        return QFontMetrics(label->font()).horizontalAdvance(label->Caption());
    };
    // Each one-line label's right edge is its design left plus its design width, for example 72 +
    // 149 = 221 for ProductName. right() is inclusive, hence the + 1. The width must match the
    // text's advance within 2 pixels.
    EXPECT_EQ(box.ProductName->geometry().right() + 1, 72 + 149);
    EXPECT_EQ(box.ProductName->y(), 21);
    EXPECT_NEAR(box.ProductName->width(), textWidth(box.ProductName), 2);
    EXPECT_EQ(box.Version->geometry().right() + 1, 88 + 56);
    EXPECT_EQ(box.Version->y(), 40);
    EXPECT_NEAR(box.Version->width(), textWidth(box.Version), 2);
    // Comments wraps, so it keeps its design position and width rather than resizing to its text.
    EXPECT_EQ(box.Comments->pos(), QPoint(50, 99));
    EXPECT_EQ(box.Comments->width(), 215);
}

} // namespace
