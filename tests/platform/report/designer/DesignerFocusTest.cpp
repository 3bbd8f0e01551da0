#include "DesignerTestSupport.h"

#include "platform/report/designer/DesignerWindow.h"
#include "platform/report/designer/TfrxDesigner.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <ostream>

namespace {

// Where a dialog of the designer hangs: on the window itself (questions,
// file dialogs, the preview) or on one of its panels (the colour and text
// editors of the inspector).
struct DialogOwner
{
    const char *name;
    std::function<QWidget *(DesignerWindow &)> owner;
};

void PrintTo(const DialogOwner &owner, std::ostream *out)
{
    *out << owner.name;
}

class DesignerFocusTest : public DesignedReportTest, public ::testing::WithParamInterface<DialogOwner>
{
};

// Without a window manager nobody hands the keyboard back when a dialog
// closes: the designer takes it back itself, so Ctrl+S right after a
// question, a file dialog or the preview still reaches it.
TEST_P(DesignerFocusTest, TheDesignerIsActiveAgainOnceItsDialogCloses)
{
    TfrxDesigner settings;
    DesignerWindow window(report, settings);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QDialog dialog(GetParam().owner(window));
    QTimer::singleShot(0, &dialog, [&dialog] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.accept();
    });
    dialog.exec();

    EXPECT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DesignerFocusTest,
                         ::testing::Values(DialogOwner{"OnTheWindow", [](DesignerWindow &w) -> QWidget * { return &w; }},
                                           DialogOwner{"OnAPanel",
                                                       [](DesignerWindow &w) -> QWidget * {
                                                           return w.findChild<QWidget *>(QStringLiteral("DataTree"));
                                                       }}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
