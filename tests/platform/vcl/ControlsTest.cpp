/*
 * Exercises the VCL-style controls built on Qt widgets: defaults, per-control visible and enabled
 * flags, layout of the client area by alignment, menus, right-to-left toolbars, list items, tab
 * order and first focus, auto-sized labels, form size and placement, and the folder dialog's hook.
 * Each test builds a TForm and creates controls with new, giving the form or a panel as owner. The
 * checks read Qt's widget geometry back against values set through the VCL-style setters.
 */
#include "platform/vcl/TForm.h"
#include "platform/vcl/TImageList.h"
#include "platform/vcl/TLabel.h"
#include "platform/vcl/TListBox.h"
#include "platform/vcl/TMainMenu.h"
#include "platform/vcl/TMenuItem.h"
#include "platform/vcl/TRzPanel.h"
#include "platform/vcl/TRzSelDirDialog.h"
#include "platform/vcl/TRzToolButton.h"
#include "platform/vcl/TRzToolbar.h"
#include "platform/vcl/TTimer.h"
#include "platform/vcl/TcxClock.h"
#include "platform/vcl/TcxTextEdit.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

TEST(Controls, TimerDefaultsToEnabledWithOneSecond)
{
    // With no owner the timer stands alone; the default is enabled with an interval of 1000 ms.
    TTimer timer(nullptr);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Enabled());
}

TEST(Controls, ClockFaceShowsTheTimeOfDayOfItsTime)
{
    TForm form(nullptr);
    auto *clock = new TcxClock(&form);
    // Sets the time, then renders the clock to an image, so that two times can be compared pixel
    // for pixel.
    const auto face = [clock](const QDate &date, const QTime &time) {
        clock->SetTime(QDateTime(date, time));
        return clock->grab().toImage();
    };
    const QImage initial = clock->grab().toImage();
    const QDate day(2024, 3, 20);
    // Midnight until set; a twelve-hour face without a date.
    EXPECT_EQ(initial, face(day, QTime(12, 0)));
    const QImage three = face(day, QTime(3, 0));
    EXPECT_NE(three, initial);
    // 15:00 on another date draws like 3:00, so neither the date nor the half of the day reaches
    // the face.
    EXPECT_EQ(face(QDate(1999, 12, 31), QTime(15, 0)), three);
    // Thirty seconds later draws differently, so seconds do reach the face.
    EXPECT_NE(face(day, QTime(3, 0, 30)), three);
    // Time() returns the whole date-time last set, not only what the face shows.
    EXPECT_EQ(clock->Time(), QDateTime(day, QTime(3, 0, 30)));
}

TEST(Controls, VisibleReadsBackTheValueWrittenWhateverTheParent)
{
    TForm form(nullptr);
    auto *panel = new TRzPanel(&form);
    auto *edit = new TcxTextEdit(panel);
    auto *list = new TListBox(panel);
    panel->SetVisible(false);
    list->SetVisible(false);
    // The edit still reports Visible under a hidden panel, because Visible is the control's own
    // flag, unlike QWidget::isVisible, which folds in the ancestors.
    EXPECT_TRUE(edit->Visible());
    EXPECT_FALSE(list->Visible());
    list->SetVisible(edit->Visible());
    EXPECT_TRUE(list->Visible());
    panel->SetEnabled(false);
    // Enabled is likewise the control's own flag and ignores the disabled panel.
    EXPECT_TRUE(edit->Enabled());
}

TEST(Controls, ControlMadeOnAShownFormShows)
{
    TForm form(nullptr);
    form.Show();
    auto *panel = new TRzPanel(&form);
    auto *edit = new TcxTextEdit(panel);
    // In Qt a child added to a shown widget stays hidden unless shown, so these checks prove the
    // control shows itself once its form is on screen.
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(edit->isVisible());
    // The inner line edit that does the editing must be shown as well, not only its wrapper.
    EXPECT_TRUE(edit->findChild<QLineEdit *>()->isVisible());
}

TEST(Controls, AlignedPanelsShareTheClientArea)
{
    TForm form(nullptr);
    form.SetClientWidth(918);
    form.SetClientHeight(673);
    auto *toolbar = new TRzToolbar(&form);
    toolbar->SetHeight(44);
    auto *top = new TRzPanel(&form);
    top->SetAlign(alTop);
    top->SetHeight(139);
    auto *rest = new TRzPanel(&form);
    rest->SetAlign(alClient);
    auto *list = new TListBox(top);
    list->SetAlign(alRight);
    list->SetWidth(165);
    auto *edit = new TcxTextEdit(top);
    edit->SetBounds(32, 64, 449, 21);

    // The toolbar takes the top 44 pixels without SetAlign being called on it.
    EXPECT_EQ(toolbar->geometry(), QRect(0, 0, 918, 44));
    // The top panel starts under the toolbar, at 44.
    EXPECT_EQ(top->geometry(), QRect(0, 44, 918, 139));
    // The client panel takes the rest: it starts at 44 + 139 = 183 and is 673 - 183 = 490 high.
    EXPECT_EQ(rest->geometry(), QRect(0, 183, 918, 490));
    // Inside the panel's one-pixel raised frame.
    EXPECT_EQ(list->geometry(), QRect(918 - 1 - 165, 1, 165, 137));
    // An unaligned control keeps the position given to SetBounds.
    EXPECT_EQ(edit->geometry().topLeft(), QPoint(32, 64));

    // Widening the form re-runs the alignment: the list moves to 858 and the client panel widens
    // to 1024.
    form.SetClientWidth(1024);
    EXPECT_EQ(list->geometry().left(), 1024 - 1 - 165);
    EXPECT_EQ(rest->geometry().width(), 1024);
}

TEST(Controls, MenuBarSitsAboveTheClientArea)
{
    TForm form(nullptr);
    form.SetClientWidth(627);
    form.SetClientHeight(310);
    auto *menu = new TMainMenu(&form);
    auto *file = new TMenuItem(menu);
    file->SetCaption(QStringLiteral("پرونده"));
    auto *exit = new TMenuItem(menu);
    exit->SetCaption(QStringLiteral("خروج"));
    int clicks = 0;
    exit->OnClick = [&](TObject *) { ++clicks; };
    // exit is owned by the menu but nested under file by Add; file is then added to the menu bar.
    file->Add(exit);
    menu->Add(file);
    form.SetMenu(menu);
    auto *panel = new TRzPanel(&form);
    panel->SetBounds(24, 8, 577, 294);

    // Setting the menu leaves the client height at 310, so the bar is added above the client area
    // rather than taken out of it.
    EXPECT_EQ(form.ClientHeight(), 310);
    // Panel coordinates are relative to the client area, so top 8 lands 8 pixels below the menu
    // bar.
    EXPECT_EQ(panel->geometry().top(), menu->height() + 8);
    EXPECT_EQ(file->Caption(), QStringLiteral("پرونده"));
    // Triggering the item's QAction calls OnClick exactly once.
    exit->Action()->trigger();
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, RightToLeftToolbarLinesButtonsUpFromTheRight)
{
    TForm form(nullptr);
    form.SetClientWidth(400);
    auto *images = new TImageList(&form);
    auto *toolbar = new TRzToolbar(&form);
    toolbar->SetBiDiMode(bdRightToLeft);
    toolbar->SetImages(images);
    std::vector<TRzToolButton *> buttons;
    for (int i = 0; i < 3; ++i)
        buttons.push_back(new TRzToolButton(toolbar));

    // right() is left + width - 1, so the first button spans 340 to 399, flush with the right edge
    // of the 400-wide toolbar.
    EXPECT_EQ(buttons[0]->geometry().right(), 399);
    EXPECT_EQ(buttons[0]->size(), QSize(60, 40));
    // Each button is 60 wide, so the next ones line up leftwards, starting at 340 - 60 = 280 and
    // then 220.
    EXPECT_EQ(buttons[1]->geometry().left(), 280);
    EXPECT_EQ(buttons[2]->geometry().left(), 220);
    // A hidden button leaves no gap.
    buttons[1]->SetVisible(false);
    // Hiding the second button moves the third into its slot at 280.
    EXPECT_EQ(buttons[2]->geometry().left(), 280);
}

TEST(Controls, ListItemsAddCountAndClear)
{
    TForm form(nullptr);
    TListBox list(&form);
    // ItemIndex is -1 while nothing is selected.
    EXPECT_EQ(list.ItemIndex(), -1);
    // Add returns the index of the new string.
    EXPECT_EQ(list.Items->Add(QStringLiteral("a")), 0);
    EXPECT_EQ(list.Items->Add(QStringLiteral("b")), 1);
    list.Items->AddStrings({QStringLiteral("c"), QStringLiteral("d")});
    EXPECT_EQ(list.Items->Count(), 4);
    list.SetItemIndex(1);
    EXPECT_EQ(list.Items->Strings(list.ItemIndex()), QStringLiteral("b"));
    EXPECT_EQ(list.Items->Strings(3), QStringLiteral("d"));
    list.Items->Clear();
    EXPECT_EQ(list.Items->Count(), 0);
    // Clear also resets the selection to -1.
    EXPECT_EQ(list.ItemIndex(), -1);
}

namespace {

// Two panels, the first holding a list and a text box; a text box on the
// second. Tab orders as the display window gives them.
class FocusForm : public TForm
{
public:
    // The member initializers below run before this body, so Top, Bottom, Edit, List and Other
    // already exist here. Inside Top, List (order 0) comes before Edit (order 1), and Top (order
    // 3) comes before Bottom (order 4).
    FocusForm()
        : TForm(nullptr)
    {
        SetClientWidth(400);
        SetClientHeight(300);
        Top->SetAlign(alTop);
        Top->SetHeight(139);
        Top->SetTabOrder(3);
        Bottom->SetAlign(alClient);
        Bottom->SetTabOrder(4);
        Edit->SetTabOrder(1);
        List->SetTabOrder(0);
        List->SetAlign(alRight);
    }

    // Maps Qt's focus widget, which may be a control's inner widget, to a TControl through
    // ControlOf, so tests can compare it with the fields.
    TControl *Focused() const { return ControlOf(focusWidget()); }

    TRzPanel *Top = new TRzPanel(this);
    TRzPanel *Bottom = new TRzPanel(this);
    TcxTextEdit *Edit = new TcxTextEdit(Top);
    TListBox *List = new TListBox(Top);
    TcxTextEdit *Other = new TcxTextEdit(Bottom);
};

} // namespace

TEST(Controls, FirstFocusGoesToTheFirstUsableTabStop)
{
    FocusForm settings;
    settings.show();
    // The list has the lowest tab order in the first panel, so it gets the first focus.
    EXPECT_EQ(settings.Focused(), settings.List);

    FocusForm customer;
    customer.List->SetVisible(false);
    customer.show();
    // With the list hidden, focus passes to the next stop in the same panel, the edit.
    EXPECT_EQ(customer.Focused(), customer.Edit);

    FocusForm disabled;
    disabled.Top->SetEnabled(false);
    disabled.show();
    // A disabled panel takes its children out of the tab order, so focus moves to the second
    // panel's edit.
    EXPECT_EQ(disabled.Focused(), disabled.Other);

    FocusForm named;
    named.SetActiveControl(named.Other);
    named.show();
    // SetActiveControl before show overrides the tab order.
    EXPECT_EQ(named.Focused(), named.Other);
}

TEST(Controls, TabKeyFollowsTheTabOrder)
{
    FocusForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Round and round in both directions; a hidden or disabled stop is passed over.
    const auto walk = [&form](Qt::Key key, int presses) {
        std::vector<TControl *> visited;
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(form.focusWidget(), key);
            visited.push_back(form.Focused());
        }
        return visited;
    };
    // Focus starts on List; Tab goes Edit, Other, back to List, then Edit again.
    EXPECT_EQ(walk(Qt::Key_Tab, 4), (std::vector<TControl *>{form.Edit, form.Other, form.List, form.Edit}));
    // From Edit, Backtab walks the same ring in reverse.
    EXPECT_EQ(walk(Qt::Key_Backtab, 4), (std::vector<TControl *>{form.List, form.Other, form.Edit, form.List}));
    form.Edit->SetEnabled(false);
    // With Edit disabled, Tab from List skips it and alternates between Other and List.
    EXPECT_EQ(walk(Qt::Key_Tab, 3), (std::vector<TControl *>{form.Other, form.List, form.Other}));
}

// A label sizes itself to its caption whether the caption or the bounds come
// first; a right-to-left form keeps its right edge, a left-to-right one its left.
TEST(Controls, AutoSizeLabelKeepsTheEdgeItReadsFrom)
{
    struct Case {
        const char *name;
        TBiDiMode mode;
        bool captionFirst;
    };
    const Case cases[] = {
        {"left to right, caption first", bdLeftToRight, true},
        {"left to right, bounds first", bdLeftToRight, false},
        {"right to left, caption first", bdRightToLeft, true},
        {"right to left, bounds first", bdRightToLeft, false},
    };
    const QString caption = QStringLiteral("نمایشگر قیمت  حسابداری ژلو");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TForm form(nullptr);
        form.SetBiDiMode(c.mode);
        // The font is fixed so that the label's width does not depend on the session's default
        // font.
        form.SetFont(QStringLiteral("Tahoma"), -11);
        auto *label = new TLabel(&form);
        if (c.captionFirst)
            label->SetCaption(caption);
        label->SetBounds(72, 21, 40, 13);
        if (!c.captionFirst)
            label->SetCaption(caption);
        // The width is measured with the label's own font, so the check holds whatever that font
        // renders to.
        const int textWidth = QFontMetrics(label->font()).horizontalAdvance(caption);
        EXPECT_GE(label->Width(), textWidth);
        // Right-to-left keeps the right edge at 72 + 40 = 112, whatever width the caption needs.
        if (c.mode == bdRightToLeft)
            EXPECT_EQ(label->Left() + label->Width(), 72 + 40);
        else
            EXPECT_EQ(label->Left(), 72);
        // The VCL-style Left, Top, Width and Height must agree with Qt's geometry.
        EXPECT_EQ(label->geometry(), QRect(label->Left(), label->Top(), label->Width(), label->Height()));
    }
}

TEST(Controls, BorderlessMaximizedFormCoversItsScreenWhateverTheWindowState)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetWindowState(wsMaximized);
    form.SetClientWidth(918);
    form.SetClientHeight(673);
    form.Show();
    const QRect screen = form.screen()->geometry();
    // Covers the whole screen geometry, taskbar area included, not only the available geometry.
    EXPECT_EQ(form.geometry(), screen);
    // A session without a window manager leaves the full-screen state unhonoured.
    form.setWindowState(Qt::WindowNoState);
    // Lets the change of window state take effect before the second check.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.geometry(), screen);
}

TEST(Controls, FolderDialogAnswersThroughTheHook)
{
    TRzSelDirDialog dialog(nullptr);
    dialog.SetDirectory(QStringLiteral("/srv/shop"));
    QString offered;
    // ExecuteHook is static and shared by every dialog. It gets the current directory by reference
    // and writes the choice into it; its return value becomes Execute's.
    TRzSelDirDialog::ExecuteHook = [&](QString &directory) {
        offered = directory;
        directory = QStringLiteral("/srv/shop/data");
        return true;
    };
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(offered, QStringLiteral("/srv/shop"));
    EXPECT_EQ(dialog.Directory(), QStringLiteral("/srv/shop/data"));
    TRzSelDirDialog::ExecuteHook = [](QString &) { return false; };
    // A false answer leaves Directory at the last accepted value.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Directory(), QStringLiteral("/srv/shop/data"));
    // Cleared so that the static hook does not reach later tests.
    TRzSelDirDialog::ExecuteHook = nullptr;
}

TEST(Controls, CentredFormsOpenInTheMiddleOfTheScreen)
{
    for (TPosition position : {poScreenCenter, poDesktopCenter}) {
        TForm form(nullptr);
        form.SetBorderStyle(bsDialog);
        form.SetPosition(position);
        form.SetClientWidth(233);
        form.SetClientHeight(93);
        form.Show();
        // Compared against the primary screen's available geometry. The two-pixel tolerance allows
        // for halving odd sizes.
        const QPoint offset = form.frameGeometry().center() - QApplication::primaryScreen()->availableGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2);
        // size() excludes the dialog frame, so it equals the client size that was set.
        EXPECT_EQ(form.size(), QSize(233, 93));
        // Hidden before the next iteration builds a fresh form.
        form.Hide();
    }
}
