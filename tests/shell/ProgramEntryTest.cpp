#include "shell/Main_Unit_sp.h"
#include "shell/ProgramEntry.h"
#include "shell/ABOUT.h"
#include "shell/ShellPictures.h"
#include "ShellFixture.h"

#include <QMessageBox>

namespace {

using ProgramEntryTest = ShellFixture;

// The message box of a start-up error is answered as a person would, and its
// text kept.
TEST_F(ProgramEntryTest, AnUnreadableSettingsFileIsShownAndEndsTheRunWithStatusZero)
{
    ASSERT_TRUE(QFile::link(QStringLiteral("set_pth_cf"), QStringLiteral("set_pth_cf")));
    QString shown;
    bool mainWindowSeen = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            mainWindowSeen |= widget->objectName() == QStringLiteral("Main_Forms") && widget->isVisible();
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    answer.start(0);

    EXPECT_EQ(RunPriceChecker(), 0);
    // The application object now shows messages in boxes; the test's
    // recorder comes back with TearDown.
    answer.stop();
    EXPECT_EQ(shown, QStringLiteral("Cannot open file \"%1/set_pth_cf\". Too many levels of symbolic links").arg(Here()));
    EXPECT_EQ(Main_Forms, nullptr);
    EXPECT_FALSE(mainWindowSeen);
}

// The main window, and every window opened after it, shows the program's icon.
TEST_F(ProgramEntryTest, EveryWindowShowsTheProgramIcon)
{
    const QImage expected = ShellPictures::ProgramIcon().pixmap(32).toImage();
    QImage mainIcon;
    QImage laterIcon;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (!Main_Forms || !Main_Forms->isVisible())
            return;
        mainIcon = Main_Forms->windowIcon().pixmap(32).toImage();
        const TAboutBox later(nullptr);
        laterIcon = later.windowIcon().pixmap(32).toImage();
        Main_Forms->Close();
    });
    answer.start(0);
    EXPECT_EQ(RunPriceChecker(), 0);
    answer.stop();
    EXPECT_EQ(mainIcon, expected);
    EXPECT_EQ(laterIcon, expected);
}

} // namespace
