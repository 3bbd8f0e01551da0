/*
 * Tests the main window of the price checker. The checks cover how the constructor restores the
 * folder and password from the settings file. They also cover how the folder box decides both
 * whether the two display buttons are enabled and whether the data path prefix gs_data_path
 * changes. Further checks cover the folder dialog and what it stores, the layout, the menu and tab
 * order, and how the two display buttons set the display mode and exit password. The fixtures put
 * hooks in place of the folder dialog and the price display and clear them in TearDown.
 */
#include "platform/settings/IniFileReader.h"
#include "platform/core/Exception.h"
#include "platform/vcl/TLabel.h"
#include "platform/vcl/TMainMenu.h"
#include "platform/vcl/TMenuItem.h"
#include "platform/vcl/TRzBitBtn.h"
#include "platform/vcl/TRzPanel.h"
#include "platform/vcl/SelDirWindow.h"
#include "platform/vcl/TRzSelDirDialog.h"
#include "platform/vcl/TcxTextEdit.h"
#include "RecordingPriceDisplay.h"
#include "ShellFixture.h"
#include "shell/Main_Unit_sp.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Builds a settings file in the layout the constructor reads back: the folder goes in the
// cxTextEdit1 section and the password in the cxTextEdit2 section, each as a quoted Text value.
QByteArray SettingsFile(const QString &folder, const QString &password)
{
    return "\xEF\xBB\xBF" + QStringLiteral("[Main]\r\nVersion=2\r\n\r\n"
                          "[cxTextEdit1: TcxPropertiesStoreComponent]\r\n=\r\nSourceDPI=96\r\nText=\"%1\"\r\n\r\n"
                          "[cxTextEdit2: TcxPropertiesStoreComponent]\r\n=\r\nSourceDPI=96\r\nText=\"%2\"\r\n\r\n")
        .arg(folder, password)
        .toUtf8();
}

class MainWindowTest : public ShellFixture
{
protected:
    void TearDown() override
    {
        // The hooks are cleared after the form is gone, so no later test calls a lambda that
        // captured this finished test.
        Form.reset();
        OnShowPriceDisplay = nullptr;
        TRzSelDirDialog::ExecuteHook = nullptr;
        ShellFixture::TearDown();
    }

    void Create() { Form.reset(new TMain_Forms(nullptr)); }

    bool DisplayButtonsEnabled() const
    {
        // The two display buttons must always agree; the result is that shared state.
        EXPECT_EQ(Form->RzBitBtn2->Enabled(), Form->RzBitBtn3->Enabled());
        return Form->RzBitBtn2->Enabled();
    }

    QString FolderText() const { return Form->cxTextEdit1->Text(); }

    std::unique_ptr<TMain_Forms> Form;
};

TEST_F(MainWindowTest, WithoutSettingsTheFolderIsTheCurrentDirectory)
{
    Touch(QStringLiteral("knl.dat"));
    Create();
    // Without a settings file, the folder box shows the current directory.
    EXPECT_EQ(FolderText(), Here());
    EXPECT_EQ(Form->cxTextEdit2->Text(), QString());
    EXPECT_TRUE(DisplayButtonsEnabled());
    // With the price file present, the prefix is the folder plus a separator.
    EXPECT_EQ(gs_data_path, Here() + QLatin1Char('/'));
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(MainWindowTest, ACurrentDirectoryWithoutPriceFileDisablesTheDisplays)
{
    // This value works as a sentinel: the prefix changes only when the folder passes, so here it
    // must still read /earlier/.
    gs_data_path = QStringLiteral("/earlier/");
    Create();
    EXPECT_EQ(FolderText(), Here());
    EXPECT_FALSE(DisplayButtonsEnabled());
    EXPECT_EQ(gs_data_path, QStringLiteral("/earlier/"));
}

TEST_F(MainWindowTest, RestoresTheStoredFolderAndPassword)
{
    const QString shop = MakeFolder(QStringLiteral("shop"), {QStringLiteral("knl.dat")});
    // The stored text keeps its leading blank, and the escaped \t in the quoted value comes back
    // as a tab.
    Touch(QStringLiteral("set_pth_cf"), SettingsFile(shop, QStringLiteral(" secret\\t")));
    Create();
    EXPECT_EQ(FolderText(), shop);
    EXPECT_EQ(Form->cxTextEdit2->Text(), QStringLiteral(" secret\t"));
    EXPECT_TRUE(DisplayButtonsEnabled());
    EXPECT_EQ(gs_data_path, shop + QLatin1Char('/'));
}

// The rule runs for the current directory first, then for the stored folder:
// the prefix keeps the directory that passed, the buttons follow the folder.
TEST_F(MainWindowTest, AStoredFolderWithoutPriceFileDisablesTheDisplaysQuietly)
{
    Touch(QStringLiteral("knl.dat"));
    const QString empty = MakeFolder(QStringLiteral("empty"));
    Touch(QStringLiteral("set_pth_cf"), SettingsFile(empty, QString()));
    Create();
    EXPECT_EQ(FolderText(), empty);
    EXPECT_FALSE(DisplayButtonsEnabled());
    EXPECT_EQ(gs_data_path, Here() + QLatin1Char('/'));
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(MainWindowTest, AStoredFolderEqualToTheCurrentDirectoryChangesNothing)
{
    Touch(QStringLiteral("knl.dat"));
    Touch(QStringLiteral("set_pth_cf"), SettingsFile(Here(), QStringLiteral("p")));
    Create();
    EXPECT_EQ(FolderText(), Here());
    EXPECT_TRUE(DisplayButtonsEnabled());
    EXPECT_EQ(gs_data_path, Here() + QLatin1Char('/'));
    EXPECT_EQ(Form->cxTextEdit2->Text(), QStringLiteral("p"));
}

TEST_F(MainWindowTest, OnlyAStoredPasswordKeepsTheCurrentDirectory)
{
    // A file with only the password section, and no blank lines or folder section, still loads,
    // and the folder falls back to the current directory.
    Touch(QStringLiteral("set_pth_cf"),
          "[Main]\r\nVersion=2\r\n[cxTextEdit2: TcxPropertiesStoreComponent]\r\nText=\"pw\"\r\n");
    Create();
    EXPECT_EQ(FolderText(), Here());
    EXPECT_EQ(Form->cxTextEdit2->Text(), QStringLiteral("pw"));
}

TEST_F(MainWindowTest, AnUnreadableSettingsFileFailsTheConstructor)
{
    // A link to itself makes the open fail, and the constructor must throw an Exception that
    // carries the system's reason and the absolute path.
    ASSERT_TRUE(QFile::link(QStringLiteral("set_pth_cf"), QStringLiteral("set_pth_cf")));
    try {
        Create();
        // Reached only when construction did not throw.
        FAIL() << "no error";
    } catch (const Exception &error) {
        EXPECT_EQ(error.Message, QStringLiteral("Cannot open file \"%1/set_pth_cf\". Too many levels of symbolic links")
                                     .arg(Here()));
    }
}

// A zero width or height in bounds leaves that side unchecked, and caption is null for text boxes,
// whose text is not compared.
struct ControlCase {
    const char *name;
    QRect bounds;
    int fontHeight;
    const char *caption;
};

// Where each control of the panel lies, its size and font, and its caption
// exactly as written. Labels take the height of their text.
TEST_F(MainWindowTest, TheFormLaysOutItsControlsAsDesigned)
{
    Create();
    EXPECT_EQ(Form->Caption(), QStringLiteral("نمایشگر قیمت"));
    // The form's own font is 11 pixels, while the text boxes use 14.
    EXPECT_EQ(Form->font().pixelSize(), 11);
    EXPECT_EQ(QRect(Form->RzPanel1->Left(), Form->RzPanel1->Top(), Form->RzPanel1->Width(),
                    Form->RzPanel1->Height()),
              QRect(24, 8, 577, 294));
    const ControlCase cases[] = {
        {"cxLabel1", QRect(63, 21, 0, 0), 11, "مسیر اطلاعات کالا"},
        {"cxTextEdit1", QRect(198, 46, 369, 0), 14, nullptr},
        {"RzBitBtn1", QRect(55, 44, 129, 29), 11, "Select Folder"},
        {"RzBitBtn2", QRect(55, 112, 129, 82), 11, "نمایشگر بارکد تنظیمات"},
        {"RzBitBtn3", QRect(55, 200, 129, 81), 11, "نمایشگر بارکد مشتری"},
        {"cxLabel2", QRect(198, 208, 0, 0), 11, "کلمه عبور برای خروج"},
        {"cxTextEdit2", QRect(198, 231, 369, 0), 14, nullptr},
    };
    for (const ControlCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Looks the control up by object name anywhere under the panel.
        const auto *control = Form->RzPanel1->findChild<TControl *>(QLatin1String(c.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Left(), c.bounds.left());
        EXPECT_EQ(control->Top(), c.bounds.top());
        if (c.bounds.width() > 0) {
            EXPECT_EQ(control->Width(), c.bounds.width());
        }
        if (c.bounds.height() > 0) {
            EXPECT_EQ(control->Height(), c.bounds.height());
        }
        EXPECT_EQ(control->font().pixelSize(), c.fontHeight);
        // Only labels and buttons carry captions; text boxes fall through both casts.
        if (const auto *label = qobject_cast<const TLabel *>(control)) {
            EXPECT_EQ(label->Caption(), QString::fromUtf8(c.caption));
        }
        if (const auto *button = qobject_cast<const TRzBitBtn *>(control)) {
            EXPECT_EQ(button->Caption(), QString::fromUtf8(c.caption));
            // Every button must also carry an icon.
            EXPECT_FALSE(button->findChild<QPushButton *>()->icon().isNull());
        }
    }
    // The password box masks what is typed.
    EXPECT_EQ(Form->cxTextEdit2->findChild<QLineEdit *>()->echoMode(), QLineEdit::Password);
}

TEST_F(MainWindowTest, TheMenuShowsItsCaptionsAsWritten)
{
    Create();
    const QList<QAction *> menus = Form->MainMenu1->actions();
    // The menu bar has two top-level menus, each holding exactly one item.
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus.at(0)->text(), QStringLiteral("پرونده"));
    EXPECT_EQ(menus.at(1)->text(), QStringLiteral("راهنما"));
    EXPECT_EQ(Form->N2->Action()->text(), QStringLiteral("خروج"));
    EXPECT_EQ(Form->N4->Action()->text(), QStringLiteral("درباره برنامه"));
    ASSERT_NE(menus.at(0)->menu(), nullptr);
    EXPECT_EQ(menus.at(0)->menu()->actions(), QList<QAction *>{Form->N2->Action()});
    ASSERT_NE(menus.at(1)->menu(), nullptr);
    EXPECT_EQ(menus.at(1)->menu()->actions(), QList<QAction *>{Form->N4->Action()});
}

// Tab goes round folder box, password box, "Select Folder", customer
// display, settings display and back to the folder box; Shift+Tab the other way.
TEST_F(MainWindowTest, TabGoesRoundTheFormsTabOrder)
{
    Touch(QStringLiteral("knl.dat"));
    Create();
    Form->Show();
    // Key clicks go to the focused widget, so the window must be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Form->cxTextEdit1->SetFocus();
    // Five presses go once round the five controls and end back on the folder box.
    const auto walk = [this](Qt::Key key) {
        QStringList visited;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            // Focus sits on a Qt widget inside the control; ControlOf maps it back to the owning
            // control, whose name is recorded.
            visited << TControl::ControlOf(QApplication::focusWidget())->objectName();
        }
        return visited;
    };
    EXPECT_EQ(walk(Qt::Key_Tab), (QStringList{QStringLiteral("cxTextEdit2"), QStringLiteral("RzBitBtn1"),
                                              QStringLiteral("RzBitBtn3"), QStringLiteral("RzBitBtn2"),
                                              QStringLiteral("cxTextEdit1")}));
    EXPECT_EQ(walk(Qt::Key_Backtab), (QStringList{QStringLiteral("RzBitBtn2"), QStringLiteral("RzBitBtn3"),
                                                  QStringLiteral("RzBitBtn1"), QStringLiteral("cxTextEdit2"),
                                                  QStringLiteral("cxTextEdit1")}));
}

// prefix is the expected gs_data_path; /earlier/ means the rule left it alone.
struct FolderCase {
    const char *name;
    const char *folder;
    bool enabled;
    const char *prefix;
};

class FolderRule : public MainWindowTest, public ::testing::WithParamInterface<FolderCase>
{
};

TEST_P(FolderRule, FollowsThePriceFile)
{
    MakeFolder(QStringLiteral("shop"), {QStringLiteral("knl.dat")});
    MakeFolder(QStringLiteral("goods only"), {QStringLiteral("n_srn.dat")});
    // This folder holds a directory named knl.dat, which must not count as the price file.
    MakeFolder(QStringLiteral("decoy/knl.dat"));
    MakeFolder(QStringLiteral("linked"));
    // A symbolic link to the real price file must count; the one below, which points nowhere, must
    // not.
    QFile::link(QDir(QStringLiteral("shop")).absoluteFilePath(QStringLiteral("knl.dat")),
                QStringLiteral("linked/knl.dat"));
    MakeFolder(QStringLiteral("dangling"));
    QFile::link(QStringLiteral("/nowhere/knl.dat"), QStringLiteral("dangling/knl.dat"));
    Create();
    // Set after construction so the constructor's own result doesn't matter; a case that passes
    // must overwrite it.
    gs_data_path = QStringLiteral("/earlier/");

    const QString folder = QString::fromUtf8(GetParam().folder);
    // Setting the text runs the rule at once.
    Form->cxTextEdit1->SetText(folder);
    EXPECT_EQ(DisplayButtonsEnabled(), GetParam().enabled);
    EXPECT_EQ(gs_data_path, QString::fromUtf8(GetParam().prefix));
}

// The prefix is the text as typed plus a separator. Relative names stay relative, and shop/
// becomes shop//. A leading blank is kept, so " shop" names a missing folder.
INSTANTIATE_TEST_SUITE_P(
    Folders, FolderRule,
    ::testing::Values(FolderCase{"Relative", "shop", true, "shop/"},
                      FolderCase{"TrailingSeparator", "shop/", true, "shop//"},
                      FolderCase{"GoodsFileOnly", "goods only", false, "/earlier/"},
                      FolderCase{"FolderNamedLikeThePriceFile", "decoy", false, "/earlier/"},
                      FolderCase{"LinkToAPriceFile", "linked", true, "linked/"},
                      FolderCase{"DanglingLink", "dangling", false, "/earlier/"},
                      FolderCase{"Missing", "missing", false, "/earlier/"},
                      FolderCase{"BlankAroundIsNotTrimmed", " shop", false, "/earlier/"},
                      FolderCase{"Empty", "", false, "/earlier/"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, TypingAFolderRunsTheRuleForEveryCharacter)
{
    MakeFolder(QStringLiteral("a"), {QStringLiteral("knl.dat")});
    MakeFolder(QStringLiteral("ab"));
    Create();
    // Cleared so that the final prefix can only come from typing.
    gs_data_path.clear();
    auto *line = Form->cxTextEdit1->findChild<QLineEdit *>();
    ASSERT_NE(line, nullptr);
    line->clear();
    QTest::keyClicks(line, QStringLiteral("a"));
    EXPECT_TRUE(DisplayButtonsEnabled());
    QTest::keyClicks(line, QStringLiteral("b"));
    // After "a" the folder has the price file, and the prefix becomes a/. After "ab" it has none,
    // so the buttons go off but the prefix stays a/.
    EXPECT_FALSE(DisplayButtonsEnabled());
    EXPECT_EQ(FolderText(), QStringLiteral("ab"));
    EXPECT_EQ(gs_data_path, QStringLiteral("a/"));
}

class FolderPick : public MainWindowTest
{
protected:
    // The dialog answers with this folder (OK) or nothing (Cancel), and
    // records the folder it opened at.
    void Answer(std::optional<QString> chosen)
    {
        // The hook gets the folder the dialog opens at and, on OK, writes the chosen folder back
        // into it; its result tells OK from Cancel.
        TRzSelDirDialog::ExecuteHook = [this, chosen](QString &directory) {
            openedAt = directory;
            if (chosen)
                directory = *chosen;
            return chosen.has_value();
        };
    }

    void Click() { Form->RzBitBtn1->findChild<QPushButton *>()->click(); }

    std::optional<QString> StoredText(const char *box) const
    {
        const auto document = platform::IniFileReader::Read(QStringLiteral("set_pth_cf"));
        // Gives nothing when Read returns no document; a stored value comes back with its quotes.
        return document ? document->Value(QStringLiteral("%1: TcxPropertiesStoreComponent").arg(QLatin1String(box)),
                                          QStringLiteral("Text"))
                        : std::nullopt;
    }

    QString openedAt;
};

TEST_F(FolderPick, OkPutsTheFolderInTheBoxAndStoresBothTexts)
{
    const QString shop = MakeFolder(QStringLiteral("shop"), {QStringLiteral("knl.dat")});
    Create();
    Form->cxTextEdit2->SetText(QStringLiteral("pass word"));
    Answer(shop);
    Click();
    EXPECT_EQ(Form->RzSelDirDialog1->Caption(), QStringLiteral("Select a Folder"));
    // The dialog opens at the folder box's text, which here is the current directory.
    EXPECT_EQ(openedAt, Here());
    EXPECT_EQ(FolderText(), shop);
    EXPECT_TRUE(DisplayButtonsEnabled());
    EXPECT_EQ(gs_data_path, shop + QLatin1Char('/'));
    // Both boxes are stored as quoted texts.
    EXPECT_EQ(StoredText("cxTextEdit1"), QLatin1Char('"') + shop + QLatin1Char('"'));
    EXPECT_EQ(StoredText("cxTextEdit2"), QStringLiteral("\"pass word\""));
    // Picking a folder must not change the process's current directory.
    EXPECT_EQ(QDir::currentPath(), Here());
}

// Without an answer set in its place, the real dialog opens with the
// form's texts and font, at the folder of the box.
TEST_F(FolderPick, TheDialogShowsTheFormsTextsAndOpensAtTheFolderBox)
{
    const QString shop = MakeFolder(QStringLiteral("shop"), {QStringLiteral("knl.dat")});
    Create();
    Form->cxTextEdit1->SetText(shop);
    TRzSelDirDialog::ExecuteHook = nullptr;
    QStringList shown;
    // Click runs the real modal dialog. A zero-delay timer fires inside the dialog's event loop,
    // reads what it shows and cancels it.
    QTimer::singleShot(0, [&shown] {
        auto *window = qobject_cast<SelDirWindow *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        shown << window->windowTitle();
        for (const QLabel *label : window->findChildren<QLabel *>())
            shown << label->text();
        for (const char *button : {"OK", "Cancel"})
            shown << window->findChild<QPushButton *>(QLatin1String(button))->text();
        // Family and pixel size are joined into one entry, such as Tahoma11.
        shown << window->font().family() + QString::number(window->font().pixelSize());
        shown << window->findChild<QLineEdit *>(QStringLiteral("FolderName"))->text();
        window->reject();
    });
    Click();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Select a Folder"), QStringLiteral("Folder Name"),
                                  QStringLiteral("Folders"), QStringLiteral("Drives"), QStringLiteral("OK"),
                                  QStringLiteral("Cancel"), QStringLiteral("Tahoma11"), shop}));
    // Cancel leaves the folder box as it was.
    EXPECT_EQ(FolderText(), shop);
    EXPECT_EQ(QDir::currentPath(), Here());
}

TEST_F(FolderPick, TheSameFolderStoresAPasswordTypedSince)
{
    Create();
    Answer(Here());
    Click();
    Form->cxTextEdit2->SetText(QStringLiteral("new"));
    // Choosing the same folder again still rewrites the file, so the password typed in between is
    // stored.
    Click();
    EXPECT_EQ(FolderText(), Here());
    EXPECT_EQ(StoredText("cxTextEdit2"), QStringLiteral("\"new\""));
}

TEST_F(FolderPick, AFolderWithoutPriceFileIsStoredToo)
{
    const QString empty = MakeFolder(QStringLiteral("empty"));
    Create();
    Answer(empty);
    Click();
    EXPECT_FALSE(DisplayButtonsEnabled());
    EXPECT_EQ(StoredText("cxTextEdit1"), QLatin1Char('"') + empty + QLatin1Char('"'));
}

TEST_F(FolderPick, CancelChangesNothing)
{
    Touch(QStringLiteral("knl.dat"));
    Create();
    Answer(std::nullopt);
    Click();
    EXPECT_EQ(FolderText(), Here());
    EXPECT_TRUE(DisplayButtonsEnabled());
    // Cancel writes no settings file.
    EXPECT_FALSE(QFile::exists(QStringLiteral("set_pth_cf")));
}

TEST_F(FolderPick, AFailedWriteIsShownAndKeepsTheChosenFolder)
{
    const QString shop = MakeFolder(QStringLiteral("shop"), {QStringLiteral("knl.dat")});
    // A directory where the settings file should go makes the write fail.
    MakeFolder(QStringLiteral("set_pth_cf"));
    Create();
    Answer(shop);
    Click();
    EXPECT_EQ(FolderText(), shop);
    EXPECT_TRUE(DisplayButtonsEnabled());
    // The failure is shown as one message, and the chosen folder still applies.
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Cannot create file \"%1/set_pth_cf\". Is a directory").arg(Here())});
}

class Displays : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The price file makes both display buttons enabled.
        Touch(QStringLiteral("knl.dat"));
        Create();
        Form->Show();
        // The hook takes the place of the price display and records the mode, the exit password
        // and the main window's visibility at the moment the display would open.
        OnShowPriceDisplay = [this] {
            ++opened;
            modeSeen = gn_display_mode;
            passwordSeen = gs_exit_pass;
            mainVisibleMeanwhile = Form->isVisible();
        };
    }

    // As a person's click, through the application's guard.
    void Press(TRzBitBtn *button) { button->findChild<QPushButton *>()->click(); }

    int opened = 0;
    int modeSeen = 0;
    QString passwordSeen;
    bool mainVisibleMeanwhile = false;
};

TEST_F(Displays, TheSettingsDisplayKeepsTheMainWindowAndThePassword)
{
    gs_exit_pass = QStringLiteral("earlier");
    Form->cxTextEdit2->SetText(QStringLiteral("typed"));
    Press(Form->RzBitBtn2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(modeSeen, 1);
    // The settings display leaves gs_exit_pass as it was and ignores the typed box.
    EXPECT_EQ(passwordSeen, QStringLiteral("earlier"));
    EXPECT_TRUE(mainVisibleMeanwhile);
    EXPECT_TRUE(Form->isVisible());
    // Opening a display writes no settings file.
    EXPECT_FALSE(QFile::exists(QStringLiteral("set_pth_cf")));
}

TEST_F(Displays, TheCustomerDisplayHidesTheMainWindowWhileItIsOpen)
{
    Press(Form->RzBitBtn3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(modeSeen, 2);
    EXPECT_FALSE(mainVisibleMeanwhile);
    EXPECT_TRUE(Form->isVisible());
    // The mode stays at 2 after the display closes.
    EXPECT_EQ(gn_display_mode, 2);
    EXPECT_FALSE(QFile::exists(QStringLiteral("set_pth_cf")));
}

TEST_F(Displays, AFailingCustomerDisplayStillBringsTheMainWindowBack)
{
    OnShowPriceDisplay = [] { throw Exception(QStringLiteral("The display failed.")); };
    Press(Form->RzBitBtn3);
    EXPECT_TRUE(Form->isVisible());
    // Even when the display throws, the main window comes back, and an Exception shows its
    // message.
    EXPECT_EQ(Messages, QStringList{QStringLiteral("The display failed.")});

    OnShowPriceDisplay = [] { throw 42; };
    Press(Form->RzBitBtn3);
    EXPECT_TRUE(Form->isVisible());
    // Any other thrown value shows an empty message.
    EXPECT_EQ(Messages, (QStringList{QStringLiteral("The display failed."), QString()}));
}

struct PasswordCase {
    const char *name;
    QString typed;
    QString password;
};

class ExitPassword : public Displays, public ::testing::WithParamInterface<PasswordCase>
{
};

TEST_P(ExitPassword, IsTheTrimmedPasswordBox)
{
    Form->cxTextEdit2->SetText(GetParam().typed);
    Press(Form->RzBitBtn3);
    EXPECT_EQ(passwordSeen, GetParam().password);
    EXPECT_EQ(gs_exit_pass, GetParam().password);
    // Only the exit password is trimmed; the box keeps what was typed.
    EXPECT_EQ(Form->cxTextEdit2->Text(), GetParam().typed);
}

// Trimming cuts characters up to the space code from both ends. So "\x01\x1fpw\x7f\x20" gives
// "pw\x7f", because DEL lies above that code, and the no-break space also stays.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExitPassword,
    ::testing::Values(PasswordCase{"Plain", QStringLiteral("1234"), QStringLiteral("1234")},
                      PasswordCase{"Empty", QString(), QString()},
                      PasswordCase{"OnlyBlanks", QStringLiteral(" \t "), QString()},
                      PasswordCase{"SpacesAround", QStringLiteral("  pass  "), QStringLiteral("pass")},
                      PasswordCase{"SpacesInsideStay", QStringLiteral(" a b "), QStringLiteral("a b")},
                      PasswordCase{"ControlCharacters", QStringLiteral("\x01\x1fpw\x7f\x20"), QStringLiteral("pw\x7f")},
                      PasswordCase{"NoBreakSpaceStays", QStringLiteral("\u00A0pw\u00A0"),
                                   QStringLiteral("\u00A0pw\u00A0")},
                      PasswordCase{"Persian", QStringLiteral(" رمز ۱۲ "), QStringLiteral("رمز ۱۲")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Displays, ExitClosesTheWindowAndWritesNothing)
{
    Form->N2->Action()->trigger();
    EXPECT_FALSE(Form->isVisible());
    // Only the price file remains, hidden entries included, so nothing was written.
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("knl.dat")});
}

} // namespace
