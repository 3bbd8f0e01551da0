/*
 * Tests the exit password dialog: its designed layout and frame, how it behaves when run modally,
 * and FormClose, which compares the typed text with gs_exit_pass and sets gl_pass_ok to 1 on a
 * match and 0 otherwise. RunDialog queues the test's action with a zero-delay timer before
 * ShowModal, so the action runs inside the modal loop and must close the dialog for ShowModal to
 * return. The fixture sets gs_exit_pass to a known value for each test and clears it afterwards.
 */
#include "display/window/PassWord.h"

#include "platform/vcl/TButton.h"
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TLabel.h"
#include "program/ProgramState.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

QLineEdit *PasswordBox(TPasswordDlg &dlg)
{
    // The TEdit wraps a QLineEdit; typing and echo mode checks go to that inner box.
    return dlg.Password->findChild<QLineEdit *>();
}

// Runs the dialog modally while action types and closes it, as a person would.
void RunDialog(TPasswordDlg &dlg, const std::function<void(TPasswordDlg &)> &action)
{
    // The action is captured by value, and with dlg as the context object Qt drops the queued call
    // if the dialog is destroyed first.
    QTimer::singleShot(0, &dlg, [&dlg, action] { action(dlg); });
    dlg.ShowModal();
}

void Type(TPasswordDlg &dlg, const QString &text)
{
    QTest::keyClicks(PasswordBox(dlg), text);
}

// A named way of closing the dialog, with the name used in the trace of each failing case.
struct CloseWay {
    const char *name;
    std::function<void(TPasswordDlg &)> close;
};

const std::vector<CloseWay> &CloseWays()
{
    // Covers the buttons, their keys and the window's close box, built once as a function-local
    // static.
    static const std::vector<CloseWay> ways = {
        {"OK button", [](TPasswordDlg &dlg) { QTest::mouseClick(dlg.OKBtn->findChild<QWidget *>(), Qt::LeftButton); }},
        {"Enter", [](TPasswordDlg &dlg) { QTest::keyClick(PasswordBox(dlg), Qt::Key_Return); }},
        {"Cancel button",
         [](TPasswordDlg &dlg) { QTest::mouseClick(dlg.CancelBtn->findChild<QWidget *>(), Qt::LeftButton); }},
        {"Escape", [](TPasswordDlg &dlg) { QTest::keyClick(PasswordBox(dlg), Qt::Key_Escape); }},
        {"close box", [](TPasswordDlg &dlg) { dlg.close(); }},
    };
    return ways;
}

class PasswordDlgTest : public ::testing::Test
{
protected:
    // Each test starts with a known exit password and clears it afterwards, so no value leaks into
    // other tests.
    void SetUp() override { gs_exit_pass = QStringLiteral("Sesame1"); }
    void TearDown() override { gs_exit_pass.clear(); }
};

TEST_F(PasswordDlgTest, FormAsDesigned)
{
    // Built without showing, so these checks see the designed values.
    TPasswordDlg dlg(nullptr);
    EXPECT_EQ(dlg.objectName(), QStringLiteral("PasswordDlg"));
    EXPECT_EQ(dlg.Caption(), QStringLiteral("Password Dialog"));
    EXPECT_EQ(dlg.ClientWidth(), 233);
    EXPECT_EQ(dlg.ClientHeight(), 93);
    EXPECT_EQ(dlg.Label1->Caption(), QStringLiteral("Enter password:"));
    EXPECT_EQ(dlg.Password->Text(), QString());
    EXPECT_EQ(PasswordBox(dlg)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(QRect(dlg.Password->Left(), dlg.Password->Top(), dlg.Password->Width(), dlg.Password->Height()),
              QRect(8, 28, 217, 21));
    EXPECT_EQ(dlg.OKBtn->Caption(), QStringLiteral("OK"));
    EXPECT_EQ(dlg.OKBtn->ModalResult(), mrOk);
    EXPECT_TRUE(dlg.OKBtn->Default());
    EXPECT_EQ(QRect(dlg.OKBtn->Left(), dlg.OKBtn->Top(), dlg.OKBtn->Width(), dlg.OKBtn->Height()),
              QRect(70, 59, 75, 25));
    EXPECT_EQ(dlg.CancelBtn->Caption(), QStringLiteral("Cancel"));
    EXPECT_EQ(dlg.CancelBtn->ModalResult(), mrCancel);
    EXPECT_TRUE(dlg.CancelBtn->Cancel());
    EXPECT_EQ(QRect(dlg.CancelBtn->Left(), dlg.CancelBtn->Top(), dlg.CancelBtn->Width(), dlg.CancelBtn->Height()),
              QRect(150, 59, 75, 25));
}

// The label at its place, the dialog's colour and fixed dialog frame, and Tab
// going round the password box, OK and Cancel.
TEST_F(PasswordDlgTest, LayoutColourFrameAndTabOrder)
{
    TPasswordDlg dlg(nullptr);
    std::vector<QWidget *> visited;
    QSize minimum;
    QSize maximum;
    // The size limits and the tab walk are read inside the modal loop, while the dialog is shown.
    RunDialog(dlg, [&](TPasswordDlg &d) {
        minimum = d.minimumSize();
        maximum = d.maximumSize();
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
            // From the password box three Tab presses reach OK, then Cancel, then the box again.
            visited.push_back(TControl::ControlOf(d.focusWidget()));
        }
        d.CancelBtn->Click();
    });
    EXPECT_EQ(dlg.Label1->pos(), QPoint(8, 9));
    EXPECT_EQ(dlg.palette().color(QPalette::Window), QColor(clBtnFace));
    EXPECT_TRUE(dlg.autoFillBackground());
    const Qt::WindowFlags flags = dlg.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(minimum, QSize(233, 93));
    EXPECT_EQ(maximum, QSize(233, 93));
    EXPECT_EQ(visited, (std::vector<QWidget *>{dlg.OKBtn, dlg.CancelBtn, dlg.Password}));
}

TEST_F(PasswordDlgTest, OpensCentredWithTheFocusInThePasswordBox)
{
    TPasswordDlg dlg(nullptr);
    bool focused = false;
    QPoint centre;
    RunDialog(dlg, [&](TPasswordDlg &d) {
        focused = d.focusWidget() == PasswordBox(d);
        centre = d.frameGeometry().center();
        d.CancelBtn->Click();
    });
    EXPECT_TRUE(focused);
    const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
    // The frame's centre must be within 2 pixels, by Manhattan distance, of the centre of the
    // primary screen's available area.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
}

TEST_F(PasswordDlgTest, EveryWayOfClosingJudgesTheTypedText)
{
    for (const CloseWay &way : CloseWays()) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(way.name) + (right ? ", right password" : ", wrong password"));
            // Starts gl_pass_ok at the opposite of the expected result, so a close that never
            // judged the text fails.
            gl_pass_ok = right ? 0 : 1;
            TPasswordDlg dlg(nullptr);
            RunDialog(dlg, [&](TPasswordDlg &d) {
                Type(d, right ? QStringLiteral("Sesame1") : QStringLiteral("Sesame"));
                way.close(d);
            });
            EXPECT_EQ(gl_pass_ok, right ? 1 : 0);
            EXPECT_FALSE(dlg.isVisible());
        }
    }
}

TEST_F(PasswordDlgTest, OnlyTheExactTextMatches)
{
    struct Case {
        QString exitPass;
        QString typed;
        int expected;
    };
    const Case cases[] = {
        {QStringLiteral("Sesame1"), QStringLiteral("Sesame1"), 1},
        {QStringLiteral("Sesame1"), QStringLiteral("sesame1"), 0},
        {QStringLiteral("Sesame1"), QStringLiteral(" Sesame1"), 0},
        {QStringLiteral("Sesame1"), QStringLiteral("Sesame1 "), 0},
        {QStringLiteral("Sesame1"), QString(), 0},
        {QStringLiteral("رمز"), QStringLiteral("رمز"), 1},
        {QString(), QString(), 1},
        {QString(), QStringLiteral(" "), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(("exit password \"" + c.exitPass + "\", typed \"" + c.typed + "\"").toStdString());
        gs_exit_pass = c.exitPass;
        TPasswordDlg dlg(nullptr);
        dlg.Password->SetText(c.typed);
        TCloseAction action = caHide;
        // Calls FormClose directly with the text set in code: the match is exact, so case and
        // spaces count, an empty password matches empty text, and the close action stays caHide.
        dlg.FormClose(&dlg, action);
        EXPECT_EQ(gl_pass_ok, c.expected);
        EXPECT_EQ(action, caHide);
    }
}

} // namespace
