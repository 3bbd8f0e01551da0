#include "platform/vcl/TForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

// Runs on a virtual X screen without a window manager, as a counter PC's bare
// X session: nobody there honours a full-screen request.
TEST(FullScreenOnBareX, BorderlessMaximizedFormCoversTheScreen)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetWindowState(wsMaximized);
    form.SetClientWidth(918);
    form.SetClientHeight(673);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->geometry();
    // The X server's answer to the window's placement arrives as events.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.geometry() == screen; }, 5000))
        << form.geometry().width() << " x " << form.geometry().height() << " at " << form.geometry().x() << ", "
        << form.geometry().y();
    EXPECT_EQ(form.frameGeometry(), screen);
}
