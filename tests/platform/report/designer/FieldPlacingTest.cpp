#include "DesignerTestSupport.h"

#include "platform/report/designer/DataTree.h"
#include "platform/report/designer/DesignerPanels.h"
#include "platform/report/designer/DesignerWindow.h"
#include "platform/report/designer/TfrxDesigner.h"
#include "platform/report/template/Band.h"

#include <QTreeWidgetItem>

#include <ostream>

namespace {

// What the operator had picked on the page before choosing a field, and how
// the field was chosen in the data tree.
struct Placing
{
    const char *name;
    const char *picked; // an object's or band's name; empty: nothing
    bool byKey;         // Enter, else a double click
    const char *band;   // where the bound memo goes
};

void PrintTo(const Placing &placing, std::ostream *out)
{
    *out << placing.name;
}

class FieldPlacingTest : public DesignedReportTest, public ::testing::WithParamInterface<Placing>
{
};

// Where no window manager carries a drag from the data tree to the page, a
// double click or Enter on a field still puts it on the page: a memo bound
// to it in the band being worked in, or else in the data band, never in the
// band that merely comes first.
TEST_P(FieldPlacingTest, ChoosingAFieldPlacesABoundMemoInTheBandBeingWorkedIn)
{
    TfrxDesigner settings;
    DesignerWindow window(report, settings);
    window.show();
    window.InsertBand(QStringLiteral("TfrxReportTitle"));
    const QString picked = QString::fromLatin1(GetParam().picked);
    window.Selection().Select(picked.isEmpty() ? nullptr : window.Document().Model().FindComponent(picked));
    Settle();

    DataTree &tree = *window.Panels().Data();
    const QList<QTreeWidgetItem *> found =
        tree.findItems(QStringLiteral("f_f1"), Qt::MatchExactly | Qt::MatchRecursive, 1);
    ASSERT_EQ(found.size(), 1);
    tree.setCurrentItem(found.front());
    if (GetParam().byKey)
        QTest::keyClick(&tree, Qt::Key_Return);
    else
        DoubleClick(tree.viewport(), tree.visualItemRect(found.front()).center());
    Settle();

    report::Component *memo = window.Selection().Primary();
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->ClassName, QStringLiteral("TfrxMemoView"));
    ASSERT_NE(memo->Parent(), nullptr);
    EXPECT_EQ(memo->Parent()->Name, QString::fromLatin1(GetParam().band));
    EXPECT_EQ(report::PropertyText(*memo, QStringLiteral("DataField")), QStringLiteral("f_f1"));
    EXPECT_EQ(report::PropertyText(*memo, QStringLiteral("Text")), QStringLiteral("[K.\"f_f1\"]"));

    // One step of the undo history, like a drop.
    const QString name = memo->Name;
    window.Document().UndoStack().undo();
    EXPECT_EQ(window.Document().Model().FindComponent(name), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldPlacingTest,
                         ::testing::Values(Placing{"TheSelectedBand", "ReportTitle1", false, "ReportTitle1"},
                                           Placing{"TheBandOfTheSelectedObject", "Memo3", true, "MasterData1"},
                                           Placing{"NothingSelected", "", false, "MasterData1"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
