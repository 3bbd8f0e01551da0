/*
 * Tests the designer's data tree. Each dataset given to SetDataSets becomes one expanded top item,
 * with one child per field that shows the label in column 0 and the field name in column 1.
 * Dragging a field item starts a drag that carries a field reference in its own MIME type and as
 * bracketed text. Double click or Return on a field emits FieldChosen with the alias and the field
 * name. The top item starts no drag and chooses nothing.
 */
#include "platform/report/designer/DataTree.h"

#include "DesignerTestSupport.h"
#include "FieldList.h"

#include <QDrag>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DataTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tree.SetDataSets({&k});
        tree.resize(300, 300);
        tree.show();
        // The tree must be shown and exposed, so that the mouse events below land on real item
        // rectangles.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    }

    QTreeWidgetItem *FieldItem(const QString &name) const
    {
        // Searches column 1, the field name, at every depth; returns nullptr when nothing matches.
        const auto found = tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 1);
        return found.isEmpty() ? nullptr : found.first();
    }

    FieldList k = PriceFields();
    DataTree tree;
};

TEST_F(DataTreeTest, ListsTheFieldsUnderTheirLabels)
{
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    const QTreeWidgetItem *top = tree.topLevelItem(0);
    EXPECT_EQ(top->text(0), u"K");
    EXPECT_TRUE(top->isExpanded());
    ASSERT_EQ(top->childCount(), 3);
    EXPECT_EQ(top->child(0)->text(0), u"نام کالا");
    EXPECT_EQ(top->child(0)->text(1), u"nam_k");
    EXPECT_EQ(top->child(1)->text(0), u"فی فروش 1");
    EXPECT_EQ(top->child(2)->text(1), u"sort_cod");
}

TEST_F(DataTreeTest, DraggingAFieldCarriesItsReference)
{
    QTreeWidgetItem *item = FieldItem(QStringLiteral("f_f1"));
    ASSERT_NE(item, nullptr);
    const QPoint start = tree.visualItemRect(item).center();
    // Moving 40 pixels away from the pressed item starts the drag. While it is live, the QDrag
    // object can be found as a child of the tree.
    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(tree.viewport(), start + QPoint(20, 20));
    QTest::mouseMove(tree.viewport(), start + QPoint(40, 40));
    const QDrag *drag = tree.findChild<QDrag *>();
    ASSERT_NE(drag, nullptr);
    ASSERT_NE(drag->mimeData(), nullptr);
    // The reference is the alias, a dot and the field name in double quotes; the text form wraps
    // it in square brackets.
    EXPECT_EQ(drag->mimeData()->data(QStringLiteral("application/x-report-field")), QByteArray("K.\"f_f1\""));
    EXPECT_EQ(drag->mimeData()->text(), u"[K.\"f_f1\"]");
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, start + QPoint(40, 40));
}

TEST_F(DataTreeTest, TheDatasetItselfIsNoField)
{
    QTreeWidgetItem *top = tree.topLevelItem(0);
    const QPoint start = tree.visualItemRect(top).center();
    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(tree.viewport(), start + QPoint(40, 40));
    // The dataset row starts no drag, and a double click on it emits nothing.
    EXPECT_EQ(tree.findChild<QDrag *>(), nullptr);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, start + QPoint(40, 40));
    QSignalSpy chosen(&tree, &DataTree::FieldChosen);
    DoubleClick(tree.viewport(), start);
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(DataTreeTest, DoubleClickOrEnterChoosesAField)
{
    QSignalSpy chosen(&tree, &DataTree::FieldChosen);
    DoubleClick(tree.viewport(), tree.visualItemRect(FieldItem(QStringLiteral("nam_k"))).center());
    // Return acts on the current item, which is set here without a click.
    tree.setCurrentItem(FieldItem(QStringLiteral("sort_cod")));
    QTest::keyClick(&tree, Qt::Key_Return);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0], QVariantList({QStringLiteral("K"), QStringLiteral("nam_k")}));
    EXPECT_EQ(chosen[1], QVariantList({QStringLiteral("K"), QStringLiteral("sort_cod")}));
    EXPECT_EQ(tree.CurrentAlias(), u"K");
    // The current alias and field follow the last item chosen, sort_cod, not the first.
    EXPECT_EQ(tree.CurrentField(), u"sort_cod");
}

} // namespace
