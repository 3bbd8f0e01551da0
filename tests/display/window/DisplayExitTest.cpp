#include "DisplayWindowFixture.h"

#include "display/window/PassWord.h"
#include "display/window/ShowPriceDisplay.h"
#include "platform/core/MessageSink.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TRzToolButton.h"
#include "platform/vcl/TTimer.h"
#include "platform/vcl/TcxTextEdit.h"
#include "program/ProgramState.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// The person at the counter: answers every exit-password dialog that opens
// with the next text of answers, typed into the box (checked empty first),
// then OK. It looks every few milliseconds, also inside the dialog's own
// modal run.
class PasswordTyper
{
public:
    PasswordTyper()
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(); });
        m_timer.start();
    }

    QStringList answers;
    int dialogs = 0;
    bool boxWasEmpty = true;

private:
    void Answer()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = dynamic_cast<TPasswordDlg *>(widget);
            if (!dialog || !dialog->isVisible() || answers.isEmpty())
                continue;
            ++dialogs;
            boxWasEmpty = boxWasEmpty && dialog->Password->Text().isEmpty();
            dialog->Password->SetText(answers.takeFirst());
            dialog->OKBtn->Click();
        }
    }

    QTimer m_timer;
};

struct CloseRequest {
    const char *name;
    std::function<void(Tdisplay_cuPFrm &)> request;
};

// The close box reaches the window as the window system's close command;
// Alt+F4 is pressed in the barcode box, where the keys go; Exit is hidden in
// the customer display but guarded all the same.
const std::vector<CloseRequest> &CloseRequests()
{
    static const std::vector<CloseRequest> requests = {
        {"window system close", [](Tdisplay_cuPFrm &window) { window.windowHandle()->close(); }},
        {"Alt+F4",
         [](Tdisplay_cuPFrm &window) {
             QTest::keyClick(window.cxTextEdit1->findChild<QLineEdit *>(), Qt::Key_F4, Qt::AltModifier);
         }},
        {"Exit", [](Tdisplay_cuPFrm &window) { window.BtnExit->OnClick(window.BtnExit); }},
    };
    return requests;
}

class DisplayExitTest : public DisplayWindowFixture
{
protected:
    // One close request answered with text; returns whether the window closed.
    bool RequestClose(Tdisplay_cuPFrm &window, const QString &text, const CloseRequest &way = CloseRequests().front())
    {
        typer.answers = QStringList{text};
        typer.dialogs = 0;
        way.request(window);
        return !window.isVisible();
    }

    PasswordTyper typer;
};

TEST_F(DisplayExitTest, SettingsDisplayClosesWithoutAPassword)
{
    for (const CloseRequest &way : CloseRequests()) {
        SCOPED_TRACE(way.name);
        const auto window = Open(1);
        gl_pass_ok = 1;
        EXPECT_TRUE(RequestClose(*window, QStringLiteral("wrong"), way));
        EXPECT_EQ(typer.dialogs, 0);
        EXPECT_EQ(gl_pass_ok, 0);
        EXPECT_EQ(window->ExitTries, 0);
        EXPECT_FALSE(window->Timer1->Enabled());
    }
}

TEST_F(DisplayExitTest, CustomerDisplayClosesOnlyWithThePassword)
{
    for (const CloseRequest &way : CloseRequests()) {
        SCOPED_TRACE(way.name);
        const auto window = Open(2);
        EXPECT_FALSE(RequestClose(*window, QStringLiteral("Open sesame"), way));
        EXPECT_FALSE(RequestClose(*window, QStringLiteral("open sesame "), way));
        EXPECT_EQ(window->ExitTries, 2);
        EXPECT_EQ(gl_pass_ok, 0);
        EXPECT_TRUE(RequestClose(*window, QStringLiteral("open sesame"), way));
        EXPECT_EQ(typer.dialogs, 1);
        EXPECT_TRUE(typer.boxWasEmpty);
        EXPECT_EQ(gl_pass_ok, 1);
        EXPECT_EQ(window->ExitTries, 2);
    }
}

TEST_F(DisplayExitTest, EmptyExitPasswordIsMatchedByTheEmptyEntryOnly)
{
    gs_exit_pass.clear();
    const auto window = Open(2);
    EXPECT_FALSE(RequestClose(*window, QStringLiteral(" ")));
    EXPECT_TRUE(RequestClose(*window, QString()));
}

TEST_F(DisplayExitTest, EscapeNeitherClosesNorAsks)
{
    const auto window = Open(2);
    typer.answers = QStringList{QStringLiteral("open sesame")};
    QTest::keyClick(BarcodeBox(*window), Qt::Key_Escape);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(typer.dialogs, 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DisplayExitTest, AFoundScanStartsTheCountAgain)
{
    const auto window = Open(2);
    for (int i = 0; i < 3; ++i)
        ASSERT_FALSE(RequestClose(*window, QStringLiteral("guess")));
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(window->ExitTries, 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_FALSE(RequestClose(*window, QStringLiteral("guess")));
    EXPECT_EQ(window->ExitTries, 3);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DisplayExitTest, ModalCustomerDisplayReturnsOnceThePasswordIsGiven)
{
    gn_display_mode = 2;
    typer.answers = QStringList{QStringLiteral("wrong"), QStringLiteral("open sesame")};
    // Asks the window to close whenever no dialog is up.
    QTimer closer;
    closer.setInterval(2);
    QObject::connect(&closer, &QTimer::timeout, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (dynamic_cast<TPasswordDlg *>(widget) && widget->isVisible())
                return;
        }
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (dynamic_cast<Tdisplay_cuPFrm *>(widget) && widget->isVisible())
                widget->windowHandle()->close();
        }
    });
    closer.start();
    ShowPriceDisplay();
    EXPECT_EQ(typer.dialogs, 2);
    EXPECT_EQ(gl_pass_ok, 1);
}

using DisplayExitDeathTest = DisplayExitTest;

// Three refusals, then what happens between (nothing, or a scan that finds
// nothing), then one more refusal: the process ends at once with status 0.
// An end at an earlier refusal, or any message shown, close handler run or
// window freed on the way out, ends it with another status instead.
TEST_F(DisplayExitDeathTest, FourthRefusalEndsTheProgramWithStatus0)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char *name;
        bool missBetween;
    };
    const Case cases[] = {
        {"four refusals in a row", false},
        {"a miss between", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                const auto window = Open(2);
                for (int i = 0; i < 3; ++i)
                    RequestClose(*window, QStringLiteral("guess"));
                if (c.missBetween)
                    Scan(*window, QStringLiteral("404"));
                if (window->isVisible() && window->ExitTries == 3) {
                    platform::SetMessageHandler([](const QString &) { std::_Exit(4); });
                    window->OnClose = [](TObject *, TCloseAction &) { std::_Exit(5); };
                    window->OnDestroy = [](TObject *) { std::_Exit(6); };
                    std::fputs("three refusals kept the window open\n", stderr);
                    RequestClose(*window, QStringLiteral("guess"));
                }
                std::_Exit(3);
            },
            ::testing::ExitedWithCode(0), "three refusals kept the window open");
    }
}

} // namespace
