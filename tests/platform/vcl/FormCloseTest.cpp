/*
 * Tests how VCL-style forms close and are freed. The cases are modal runs, the OnCloseQuery then
 * OnClose sequence from Close, the window-system close event and Alt+F4, Escape and Enter mapped
 * to the cancel, default and focused buttons, handler exceptions, OnDestroy order, and the
 * application's main form. RecordingDialog logs each query and close in Events and takes its
 * answers from AllowClose and Action. Runner.Run shows a form modally, runs its steps in order
 * while it is open, and sets Forced when it had to end the run itself. The fixture's Messages
 * collect what the guard shows.
 */
#include "ModalRunner.h"
#include "VclTestSupport.h"

#include "platform/core/Exception.h"
#include "platform/vcl/TApplication.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TComponent.h"
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TForm.h"
#include "platform/vcl/TRzBitBtn.h"

#include <QApplication>
#include <QTest>

namespace {

// A dialog in the shape of the password dialog, recording its events.
class RecordingDialog : public TForm
{
public:
    // Without a cancel button Cancel stays null, so Escape has no button to press.
    explicit RecordingDialog(bool withCancel)
        : TForm(nullptr)
    {
        SetBorderStyle(bsDialog);
        SetClientWidth(233);
        SetClientHeight(93);
        Edit = new TEdit(this);
        Edit->SetBounds(8, 28, 217, 21);
        Ok = new TButton(this);
        Ok->SetBounds(70, 59, 75, 25);
        Ok->SetModalResult(mrOk);
        // The default button is the one Enter presses when the focus is not on another button.
        Ok->SetDefault(true);
        if (withCancel) {
            Cancel = new TButton(this);
            Cancel->SetBounds(150, 59, 75, 25);
            Cancel->SetModalResult(mrCancel);
            // The cancel button is the one Escape presses.
            Cancel->SetCancel(true);
        }
        // Both handlers log before answering, so a refused close is still recorded.
        OnCloseQuery = [this](TObject *, bool &canClose) {
            Events << QStringLiteral("query");
            canClose = AllowClose;
        };
        OnClose = [this](TObject *, TCloseAction &action) {
            Events << QStringLiteral("close");
            action = Action;
        };
    }

    // Sends the key to the focused widget, where keyboard input arrives.
    void Key(int key) { QTest::keyClick(focusWidget(), Qt::Key(key)); }

    TEdit *Edit;
    TButton *Ok;
    TButton *Cancel = nullptr;
    QStringList Events;
    bool AllowClose = true;
    // caHide makes an accepted close hide the form; tests change it to caNone.
    TCloseAction Action = caHide;
};

class FormClose : public MessageRecorder
{
protected:
    ModalRunner Runner;
};

} // namespace

TEST_F(FormClose, CloseAsksThenClosesThenShowModalReturns)
{
    RecordingDialog dialog(true);
    const TModalResult result = Runner.Run(dialog, {[&] { dialog.Close(); }});
    EXPECT_FALSE(Runner.Forced);
    // A close with no button pressed gives mrCancel as the ShowModal result.
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(dialog.Events, (QStringList{"query", "close"}));
    EXPECT_FALSE(dialog.isVisible());
    // Both Qt's visibility and the VCL-style flag must be cleared.
    EXPECT_FALSE(dialog.Visible());
}

TEST_F(FormClose, OtherWindowsTakeNoInputUntilTheModalFormHasClosed)
{
    TForm main(nullptr);
    main.SetClientWidth(200);
    main.SetClientHeight(100);
    auto *button = new TButton(&main);
    int clicks = 0;
    button->OnClick = [&](TObject *) { ++clicks; };
    main.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Through the window system, as a person's click comes.
    const auto click = [&] {
        // The click goes through the window handle, so modality can block it the way it blocks a
        // real click.
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    };
    RecordingDialog dialog(true);
    Runner.Run(dialog, {[&] {
                            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
                            click();
                        },
                        [&] { dialog.Close(); }});
    // The click made while the dialog was modal never reached the button.
    EXPECT_EQ(clicks, 0);
    // The window in use before is in use again, keyboard included.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &main);
    click();
    EXPECT_EQ(clicks, 1);
}

// The refused close leaves the dialog open for the next step. Pressing Ok then queries again and
// closes with the button's mrOk.
TEST_F(FormClose, RefusedCloseKeepsTheFormOpenUntilAllowed)
{
    RecordingDialog dialog(true);
    dialog.AllowClose = false;
    Runner.Run(dialog, {[&] { dialog.Close(); },
                        [&] {
                            EXPECT_TRUE(dialog.isVisible());
                            dialog.AllowClose = true;
                            dialog.Ok->Click();
                        }});
    EXPECT_FALSE(Runner.Forced);
    EXPECT_EQ(dialog.Events, (QStringList{"query", "query", "close"}));
    EXPECT_EQ(dialog.ModalResult(), mrOk);
}

TEST_F(FormClose, CloseActionNoneKeepsTheFormOpen)
{
    RecordingDialog dialog(true);
    dialog.Action = caNone;
    Runner.Run(dialog, {[&] { dialog.Close(); }});
    // caNone lets the query and close handlers run but keeps the form up, so the run only ends by
    // being forced.
    EXPECT_TRUE(Runner.Forced);
    EXPECT_EQ(dialog.Events, (QStringList{"query", "close"}));
}

TEST_F(FormClose, FailingCloseQueryEndsTheRunAndPassesOn)
{
    // The exception reaches the code that called ShowModal; the form is hidden
    // and the other windows take input again.
    RecordingDialog dialog(true);
    dialog.OnCloseQuery = [](TObject *, bool &) { throw Exception(QStringLiteral("broken")); };
    // The exception leaves Run itself, and Messages stays empty below, so it was not shown along
    // the way.
    EXPECT_THROW(Runner.Run(dialog, {[&] { dialog.Close(); }}), Exception);
    EXPECT_FALSE(dialog.isVisible());
    // The modality set for the run is removed again on the way out.
    EXPECT_EQ(dialog.windowModality(), Qt::NonModal);
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(FormClose, FailingOnDestroyIsShownAndTheFormIsFreed)
{
    // A destructor is noexcept by default, so an exception escaping it would end the program. It
    // must be caught during delete and shown instead.
    auto *form = new TForm(nullptr);
    form->OnDestroy = [](TObject *) { throw Exception(QStringLiteral("destroy")); };
    delete form;
    EXPECT_EQ(Messages, QStringList{"destroy"});
}

TEST_F(FormClose, WindowSystemCloseTakesTheSameRoad)
{
    // The close box and Alt+F4 reach the form as a close event.
    RecordingDialog dialog(true);
    dialog.AllowClose = false;
    // Lowercase close() is QWidget::close, which reaches the form as a close event. The second
    // step sends one directly.
    const TModalResult result = Runner.Run(dialog, {[&] { dialog.close(); },
                                                    [&] {
                                                        EXPECT_TRUE(dialog.isVisible());
                                                        dialog.AllowClose = true;
                                                        QCloseEvent event;
                                                        QApplication::sendEvent(&dialog, &event);
                                                    }});
    EXPECT_FALSE(Runner.Forced);
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(dialog.Events, (QStringList{"query", "query", "close"}));
}

TEST_F(FormClose, AltF4FromAControlTakesTheSameRoad)
{
    // Without a window manager the key itself reaches the form.
    RecordingDialog dialog(false);
    dialog.AllowClose = false;
    const auto altF4 = [&] { QTest::keyClick(dialog.focusWidget(), Qt::Key_F4, Qt::AltModifier); };
    const TModalResult result = Runner.Run(dialog, {[&] {
                                                        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
                                                        // Alt+F4 is sent from the focused edit, not from the
                                                        // form, to check that the key travels up to the
                                                        // form.
                                                        ASSERT_TRUE(dialog.Edit->IsFocused());
                                                        altF4();
                                                    },
                                                    [&] {
                                                        EXPECT_TRUE(dialog.isVisible());
                                                        dialog.AllowClose = true;
                                                        altF4();
                                                    }});
    EXPECT_FALSE(Runner.Forced);
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(dialog.Events, (QStringList{"query", "query", "close"}));
}

TEST_F(FormClose, EscapeDoesNothingWithoutACancelButton)
{
    RecordingDialog dialog(false);
    Runner.Run(dialog, {[&] { dialog.Key(Qt::Key_Escape); }});
    // Only the forced end of the run closed it.
    EXPECT_TRUE(Runner.Forced);
    // No query means Escape started no close at all.
    EXPECT_TRUE(dialog.Events.isEmpty());
}

TEST_F(FormClose, EscapePressesTheCancelButtonThroughTheCloseQuery)
{
    RecordingDialog dialog(true);
    dialog.AllowClose = false;
    // Refused first and allowed second; each Escape goes through the query, and the result is the
    // cancel button's mrCancel.
    Runner.Run(dialog, {[&] { dialog.Key(Qt::Key_Escape); },
                        [&] {
                            EXPECT_TRUE(dialog.isVisible());
                            dialog.AllowClose = true;
                            dialog.Key(Qt::Key_Escape);
                        }});
    EXPECT_FALSE(Runner.Forced);
    EXPECT_EQ(dialog.ModalResult(), mrCancel);
    EXPECT_EQ(dialog.Events, (QStringList{"query", "query", "close"}));
}

TEST_F(FormClose, EnterPressesTheDefaultButton)
{
    RecordingDialog dialog(true);
    Runner.Run(dialog, {[&] {
                   ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
                   EXPECT_TRUE(dialog.Edit->IsFocused());
                   // Enter in the edit presses the default Ok button.
                   dialog.Key(Qt::Key_Return);
               }});
    EXPECT_FALSE(Runner.Forced);
    EXPECT_EQ(dialog.ModalResult(), mrOk);
}

TEST_F(FormClose, EnterPressesTheFocusedButtonRatherThanTheDefault)
{
    RecordingDialog dialog(true);
    Runner.Run(dialog, {[&] {
                   dialog.Cancel->setFocus();
                   // Enter on the focused Cancel button presses that button, not the default.
                   dialog.Key(Qt::Key_Return);
               }});
    EXPECT_FALSE(Runner.Forced);
    EXPECT_EQ(dialog.ModalResult(), mrCancel);
}

TEST_F(FormClose, ModelessCloseHidesAfterTheQuery)
{
    RecordingDialog dialog(true);
    dialog.Show();
    dialog.AllowClose = false;
    // Without a modal run a refused Close leaves the form shown, and an allowed one hides it at
    // once.
    dialog.Close();
    EXPECT_TRUE(dialog.isVisible());
    dialog.AllowClose = true;
    dialog.Close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Events, (QStringList{"query", "query", "close"}));
}

namespace {

// A form whose OnDestroy handler reads a member of the derived class.
class DestroyOrderForm : public TForm
{
public:
    DestroyOrderForm(TComponent *owner, QStringList &log)
        : TForm(owner)
        , Log(log)
        , Goods(new int[3]{1, 2, 3})
    {
        // Bound to a member function instead of a lambda, so the handler reads the derived
        // object's state.
        OnDestroy.Bind(this, &DestroyOrderForm::FormDestroy);
    }
    ~DestroyOrderForm() override { Log << QStringLiteral("destructor"); }

    void FormDestroy(TObject *)
    {
        // Goods[2] is 3. Logging it before "destructor" shows that OnDestroy runs before the
        // derived destructor, while Goods is still allocated.
        Log << QStringLiteral("OnDestroy %1").arg(Goods[2]);
        delete[] Goods;
        Goods = nullptr;
    }

    QStringList &Log;
    int *Goods;
};

} // namespace

TEST_F(FormClose, DeletingRunsOnDestroyFirst)
{
    QStringList log;
    TForm *form = new DestroyOrderForm(nullptr, log);
    delete form;
    EXPECT_EQ(log, (QStringList{"OnDestroy 3", "destructor"}));
}

TEST_F(FormClose, OwnerFreesItsFormsWithOnDestroyFirst)
{
    QStringList log;
    {
        TComponent owner(nullptr);
        new DestroyOrderForm(&owner, log);
        // The form deleted here is freed at once, so the log already holds 2 entries inside the
        // scope.
        delete new DestroyOrderForm(&owner, log);
        EXPECT_EQ(log.size(), 2);
    }
    // The owner frees the remaining form when it leaves scope. The deleted form is not freed
    // again, since the log ends at four entries.
    EXPECT_EQ(log, (QStringList{"OnDestroy 3", "destructor", "OnDestroy 3", "destructor"}));
}

namespace {

class MainWindow : public TForm
{
public:
    explicit MainWindow(TComponent *owner)
        : TForm(owner)
    {
        // The static counter records OnDestroy calls across instances; the test resets it before
        // running.
        OnDestroy = [](TObject *) { ++Destroyed; };
    }
    static inline int Destroyed = 0;
};

class FailingWindow : public TForm
{
public:
    explicit FailingWindow(TComponent *owner)
        : TForm(owner)
    {
        // Fails during construction, to test what CreateForm does with its reference.
        throw Exception(QStringLiteral("Cannot open file"));
    }
};

} // namespace

TEST_F(FormClose, RunEndsWhenTheMainFormClosesAndFreesIt)
{
    MainWindow *main = nullptr;
    // CreateForm fills the reference it is given, and the first form created becomes MainForm.
    Application->CreateForm(main);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Application->MainForm(), main);
    // The form stays hidden until Run shows it.
    EXPECT_FALSE(main->isVisible());
    // Runs once the loop is started by Run: by then the main form is shown, and closing it must
    // end Run.
    QTimer::singleShot(0, [main] {
        EXPECT_TRUE(main->isVisible());
        main->close();
    });
    MainWindow::Destroyed = 0;
    Application->Run();
    // Ending the run freed the main form once and cleared MainForm.
    EXPECT_EQ(MainWindow::Destroyed, 1);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(FormClose, FailedCreateFormLeavesANullReference)
{
    // Prefilled with a non-null address, so the check below proves CreateForm writes null when
    // construction throws.
    FailingWindow *window = reinterpret_cast<FailingWindow *>(&Messages);
    EXPECT_THROW(Application->CreateForm(window), Exception);
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(FormClose, EnterPressesAFocusedPictureButton)
{
    RecordingDialog dialog(true);
    auto *pictureButton = new TRzBitBtn(&dialog);
    int clicks = 0;
    pictureButton->OnClick = [&](TObject *) { ++clicks; };
    Runner.Run(dialog, {[&] {
                   pictureButton->setFocus();
                   dialog.Key(Qt::Key_Return);
                   // Enter clicks a focused picture button just once.
                   EXPECT_EQ(clicks, 1);
                   dialog.Close();
               }});
    EXPECT_FALSE(Runner.Forced);
    // The picture button closed nothing, so the later Close gives mrCancel.
    EXPECT_EQ(dialog.ModalResult(), mrCancel);
}
