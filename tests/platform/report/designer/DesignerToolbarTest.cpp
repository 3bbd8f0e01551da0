#include "DesignerTestSupport.h"

#include "platform/report/designer/DesignSurface.h"
#include "platform/report/designer/DesignerWindow.h"
#include "platform/report/designer/TfrxDesigner.h"

#include <QAction>
#include <QToolBar>

namespace {

using DesignerToolbarTest = DesignedReportTest;

// The toolbar's buttons stay put while the operator edits: the undo and
// redo buttons do not grow with the name of the step they would take back,
// and still take it back.
TEST_F(DesignerToolbarTest, ButtonsStayPutAsTheUndoHistoryChanges)
{
    TfrxDesigner settings;
    DesignerWindow window(report, settings);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *toolbar = window.findChild<QToolBar *>(QStringLiteral("Commands"));
    ASSERT_NE(toolbar, nullptr);
    QWidget *text = toolbar->widgetForAction(window.Command(QStringLiteral("Insert.TfrxMemoView")));
    ASSERT_NE(text, nullptr);
    const QRect before = text->geometry();
    const QString left = Property(QStringLiteral("Memo3"), QStringLiteral("Left"));

    window.Selection().Select(&Object(QStringLiteral("Memo3")));
    QTest::keyClick(&window.Surface(), Qt::Key_Right);
    Settle();
    ASSERT_NE(Property(QStringLiteral("Memo3"), QStringLiteral("Left")), left);
    EXPECT_EQ(text->geometry(), before);

    QAction *undoButton = nullptr;
    for (QAction *action : toolbar->actions()) {
        if (action->text() == QStringLiteral("Undo"))
            undoButton = action;
    }
    ASSERT_NE(undoButton, nullptr);
    ASSERT_TRUE(undoButton->isEnabled());
    QTest::mouseClick(toolbar->widgetForAction(undoButton), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Property(QStringLiteral("Memo3"), QStringLiteral("Left")), left);
    EXPECT_EQ(text->geometry(), before);
    EXPECT_FALSE(undoButton->isEnabled());
}

} // namespace
