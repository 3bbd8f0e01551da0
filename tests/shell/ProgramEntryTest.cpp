#include "shell/Main_Unit_sp.h"
#include "shell/ProgramEntry.h"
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

} // namespace
