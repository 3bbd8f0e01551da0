/*
 * Checks ObjectTree, the tree of pages, bands and objects that shares a DesignSelection with the
 * inspector and the page. It covers the outline order, picking by click and Ctrl-click, and
 * keeping the tree and the selection in step in both directions. It also covers rebuilding after
 * renames, reorders, removals and undo, and clearing everything when a new report is loaded into
 * the same TfrxReport. Model changes reach the tree only once Settle lets pending events run, so
 * each check follows a Settle. Outline renders the tree as indented lines, so a whole structure
 * can be compared in one assertion.
 */
#include "platform/report/designer/ObjectTree.h"

#include "DesignerTestSupport.h"

#include "platform/report/designer/PropertyInspector.h"

#include <QLineEdit>

namespace {

class ObjectTreeTest : public DesignedReportTest
{
protected:
    void SetUp() override
    {
        // The tree is shown and sized, so clicks land on visible item rectangles.
        tree.resize(300, 400);
        tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    }

    QTreeWidgetItem *Item(const QString &name)
    {
        // Null when no item stands for the object, which Click asserts against.
        return tree.ItemOf(&Object(name));
    }

    void Click(const QString &name, Qt::KeyboardModifiers modifiers = {})
    {
        QTreeWidgetItem *item = Item(name);
        ASSERT_NE(item, nullptr);
        // Scrolling first keeps the item's rectangle inside the viewport, where the click has to
        // land.
        tree.scrollToItem(item);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, modifiers, tree.visualItemRect(item).center());
    }

    QStringList SelectedNames() const
    {
        QStringList names;
        // Names come in the selection's own order, so the checks also cover the order in which
        // picks were made.
        for (const report::Component *component : selection.Items())
            names.append(component->Name);
        return names;
    }

    // Each item as "indent name (kind)", in tree order.
    QStringList Outline() const
    {
        QStringList lines;
        // A std::function rather than a plain lambda, so that the lambda can call itself for
        // children.
        const std::function<void(const QTreeWidgetItem *, int)> add = [&](const QTreeWidgetItem *item, int depth) {
            // Two spaces per level: for example, a memo in a band on a page prints as four spaces,
            // its name, and its kind in brackets.
            lines.append(QString(depth * 2, QLatin1Char(' ')) + item->text(0) + QStringLiteral(" (") + item->text(1) + QLatin1Char(')'));
            for (int i = 0; i < item->childCount(); ++i)
                add(item->child(i), depth + 1);
        };
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            add(tree.topLevelItem(i), 0);
        return lines;
    }

    // Built on the fixture's document and selection, which exist before this member because base
    // classes are constructed first.
    ObjectTree tree{document, selection};
};

TEST_F(ObjectTreeTest, ListsPagesBandsAndObjectsInDrawingOrder)
{
    EXPECT_EQ(Outline(), QStringList({
                             QStringLiteral("Page1 (Page)"),
                             QStringLiteral("  MasterData1 (Master data band)"),
                             QStringLiteral("    Gradient1 (Gradient)"),
                             QStringLiteral("    Memo3 (Text)"),
                             QStringLiteral("    Memo5 (Text)"),
                             QStringLiteral("    BarCode1 (Barcode)"),
                         }));
}

TEST_F(ObjectTreeTest, PicksInStepWithTheSelection)
{
    // A click replaces the selection, Ctrl-click on an unselected item adds it, and Ctrl-click on
    // a selected one takes it out.
    Click(QStringLiteral("Memo5"));
    EXPECT_EQ(SelectedNames(), QStringList{QStringLiteral("Memo5")});
    Click(QStringLiteral("BarCode1"), Qt::ControlModifier);
    EXPECT_EQ(SelectedNames(), QStringList({QStringLiteral("Memo5"), QStringLiteral("BarCode1")}));
    Click(QStringLiteral("Memo5"), Qt::ControlModifier);
    EXPECT_EQ(SelectedNames(), QStringList{QStringLiteral("BarCode1")});

    // Picked on the page: the tree follows.
    selection.Set({&Object(QStringLiteral("Memo3")), &Object(QStringLiteral("MasterData1"))});
    EXPECT_TRUE(Item(QStringLiteral("Memo3"))->isSelected());
    EXPECT_TRUE(Item(QStringLiteral("MasterData1"))->isSelected());
    EXPECT_FALSE(Item(QStringLiteral("BarCode1"))->isSelected());
    // The first object of a selection set elsewhere becomes the tree's current item.
    EXPECT_EQ(tree.currentItem(), Item(QStringLiteral("Memo3")));
    selection.Clear();
    EXPECT_TRUE(tree.selectedItems().isEmpty());
}

TEST_F(ObjectTreeTest, FollowsChangesOfTheModel)
{
    selection.Select(&Object(QStringLiteral("Memo5")));
    // A rename through the document relabels the item.
    document.SetProperties({{&Object(QStringLiteral("Memo5")), QStringLiteral("Name"), QStringLiteral("Currency")}});
    Settle();
    EXPECT_EQ(Item(QStringLiteral("Currency"))->text(0), u"Currency");

    // With true the object ends up last among the band's children, as the last outline line shows
    // after Settle.
    document.MoveInOrder({&Object(QStringLiteral("Currency"))}, true);
    EXPECT_TRUE(Outline().isEmpty()) << "no item stands for a changed tree until it is read again";
    Settle();
    EXPECT_EQ(Outline().last(), u"    Currency (Text)");
    // The moved object is still selected after the rebuild.
    EXPECT_TRUE(Item(QStringLiteral("Currency"))->isSelected());

    document.RemoveObjects({&Object(QStringLiteral("Currency"))});
    Settle();
    // Five lines remain, for the page, the band and three objects, and the removed object's
    // selection is dropped.
    EXPECT_EQ(Outline().size(), 5);
    EXPECT_TRUE(tree.selectedItems().isEmpty());
    // Undo brings the object back to the same place, last in the band.
    document.UndoStack().undo();
    Settle();
    EXPECT_EQ(Outline().last(), u"    Currency (Text)");
}

// Open and New replace the report under the views: what was selected is
// gone, and the tree shows the new report.
TEST_F(ObjectTreeTest, ANewReportReplacesEverythingShown)
{
    // An inspector on the same selection, to show that a new report empties it as well.
    PropertyInspector inspector(document, selection);
    selection.Set({&Object(QStringLiteral("Memo3")), &Object(QStringLiteral("BarCode1"))});
    Settle();
    // New template bytes are loaded into the same TfrxReport, as Open and New do.
    report.LoadFromTemplateBytes(QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.4.17">
  <TfrxReportPage Name="Other">
    <TfrxPageHeader Name="PageHeader1" Height="40"/>
  </TfrxReportPage>
</TfrxReport>
)"));
    Settle();
    EXPECT_EQ(Outline(), QStringList({QStringLiteral("Other (Page)"), QStringLiteral("  PageHeader1 (Page header band)")}));
    EXPECT_TRUE(selection.IsEmpty());
    // With nothing selected, the Name editor is hidden.
    EXPECT_FALSE(inspector.Editor(QStringLiteral("Object"), QStringLiteral("Name"))->isVisibleTo(&inspector));

    // A click on the new tree selects through the shared selection, and the inspector shows that
    // object.
    Click(QStringLiteral("PageHeader1"));
    Settle();
    EXPECT_EQ(qobject_cast<QLineEdit *>(inspector.Editor(QStringLiteral("Object"), QStringLiteral("Name")))->text(),
              u"PageHeader1");
}

} // namespace
