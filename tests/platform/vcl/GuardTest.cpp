/*
 * Tests that exceptions from event handlers are caught where the event loop calls them and shown
 * through the fixture's Messages. Handler calls made from code instead let the exception pass to
 * the caller. Each test gets a form with one button, and PersonClicks clicks its inner
 * QPushButton, so the click arrives the way Qt delivers one rather than through Click().
 */
#include "VclTestSupport.h"

#include "platform/vcl/EListError.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TForm.h"
#include "platform/vcl/TListBox.h"
#include "platform/vcl/TTimer.h"

#include <QAbstractScrollArea>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

class Guard : public MessageRecorder
{
protected:
    // A click as a person makes it, from the event loop.
    void PersonClicks() { Button->findChild<QPushButton *>()->click(); }

    // Declared before Button, so the form exists when Button's initializer gives it as owner.
    TForm Form{nullptr};
    TButton *Button = new TButton(&Form);
};

} // namespace

TEST_F(Guard, ExceptionInAHandlerOfTheLoopIsShown)
{
    QStringList steps;
    Button->OnClick = [&](TObject *) {
        steps << QStringLiteral("before");
        throw Exception(QStringLiteral("Cannot open file \"x\". Access denied"));
    };
    PersonClicks();
    PersonClicks();
    // The first exception does not stop the handler from running on the next click.
    EXPECT_EQ(steps, (QStringList{"before", "before"}));
    EXPECT_EQ(Messages, (QStringList{QStringLiteral("Cannot open file \"x\". Access denied"),
                                     QStringLiteral("Cannot open file \"x\". Access denied")}));
}

TEST_F(Guard, OtherThrownValuesShowAnEmptyMessage)
{
    Button->OnClick = [](TObject *) { throw 42; };
    PersonClicks();
    Button->OnClick = [](TObject *) { throw std::runtime_error("not one of ours"); };
    PersonClicks();
    // Values other than Exception, including a standard exception with its own text, are shown
    // with an empty message.
    EXPECT_EQ(Messages, (QStringList{QString(), QString()}));
}

TEST_F(Guard, ClickFromCodePassesTheExceptionToItsCaller)
{
    // As a handler's own call on the original platform: the rest of the
    // calling handler does not run, and its guard shows the message once.
    auto *outer = new TButton(&Form);
    bool rest = false;
    Button->OnClick = [](TObject *) { throw Exception(QStringLiteral("inner")); };
    outer->OnClick = [&](TObject *) {
        Button->Click();
        rest = true;
    };
    // The outer click comes from the loop. The inner exception goes up through Button->Click()
    // into the outer handler and is shown by the outer guard.
    outer->findChild<QPushButton *>()->click();
    EXPECT_FALSE(rest);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("inner")});
}

TEST_F(Guard, EventLoopGoesOnAfterAFailingTick)
{
    TTimer timer(&Form);
    // A 1 ms interval makes ticks arrive quickly, and every tick throws.
    timer.SetInterval(1);
    QEventLoop loop;
    int ticks = 0;
    timer.OnTimer = [&](TObject *) {
        if (++ticks == 3)
            loop.quit();
        // The third tick asks the loop to quit before throwing; the loop ends after the guard has
        // shown the third message.
        throw Exception(QStringLiteral("tick %1").arg(ticks));
    };
    loop.exec();
    EXPECT_EQ(Messages, (QStringList{QStringLiteral("tick 1"), QStringLiteral("tick 2"), QStringLiteral("tick 3")}));
}

TEST_F(Guard, ListIndexErrorNamesTheIndex)
{
    auto *list = new TListBox(&Form);
    list->Items->Add(QStringLiteral("6260100220011"));
    EXPECT_EQ(list->Items->Strings(0), QStringLiteral("6260100220011"));
    // -1, 1 (one past the only item) and 7 are all out of range; the message names the index
    // passed.
    for (int bad : {-1, 1, 7}) {
        try {
            list->Items->Strings(bad);
            ADD_FAILURE() << "no error for index " << bad;
        } catch (const EListError &error) {
            EXPECT_EQ(error.Message, QStringLiteral("List index out of bounds (%1)").arg(bad));
        }
    }
}

TEST_F(Guard, DoubleClickWithoutASelectionShowsTheListError)
{
    // A handler that reads the selected item of a list: the list has the
    // focus but nothing selected, then one item is double-clicked, then the
    // list is empty.
    auto *list = new TListBox(&Form);
    list->SetBounds(0, 0, 100, 100);
    list->Items->Add(QStringLiteral("6260100220011"));
    QStringList read;
    list->OnDblClick = [&](TObject *) { read << list->Items->Strings(list->ItemIndex()); };
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    list->setFocus();
    EXPECT_EQ(list->ItemIndex(), -1);
    QWidget *viewport = list->findChild<QAbstractScrollArea *>()->viewport();
    // A person's double click: a click, then the second press.
    const auto doubleClick = [viewport](const QPoint &at) {
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    };
    // The point below the only item selects nothing. ItemIndex stays -1, so Strings(-1) throws and
    // the handler adds nothing to read.
    doubleClick(QPoint(50, 80));
    EXPECT_TRUE(read.isEmpty());
    // A point on the first item selects it, so the read succeeds.
    doubleClick(QPoint(20, 5));
    EXPECT_EQ(read, QStringList{QStringLiteral("6260100220011")});
    list->Items->Clear();
    // After Clear the selection is -1 again, giving the second message.
    doubleClick(QPoint(50, 80));
    EXPECT_EQ(Messages, (QStringList{QStringLiteral("List index out of bounds (-1)"),
                                     QStringLiteral("List index out of bounds (-1)")}));
}
