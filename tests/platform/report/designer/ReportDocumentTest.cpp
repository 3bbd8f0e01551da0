/*
 * Checks the designer's editing layer against a loaded order-system template. Each edit goes
 * through ReportDocument, and its effect is checked by serialising the whole template with
 * TemplateWriter before and after, so undo must restore the exact bytes. Other tests cover how the
 * undo stack groups gesture steps, skips edits that change nothing, and tracks the saved state.
 * The last test checks that DesignSelection follows removals and reloads made through the same
 * TfrxReport host.
 */
#include "platform/report/designer/DesignObjects.h"
#include "platform/report/designer/DesignSelection.h"
#include "platform/report/designer/ReportDocument.h"
#include "platform/report/designer/TfrxDesigner.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/template/ModelEditing.h"
#include "platform/report/template/TemplateWriter.h"
#include "platform/report/ui/TfrxReport.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

using report::Component;

// Each test gets a fresh host and document, so undo stacks and modified flags never carry over
// between tests.
class ReportDocumentTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // Every test uses component names from this fixture, such as Memo1, Memo11 and
        // MasterData1, so the load must succeed before anything else runs.
        ASSERT_TRUE(host.LoadFromFile(testsupport::TemplateFixturesDir() + QStringLiteral("/03_ordersystem_report.fr3")));
    }

    // Dereferences the lookup result without a check, so a name missing from the fixture is
    // undefined behaviour rather than a clean failure.
    Component &Find(const char *name) { return *host.Template().FindComponent(QString::fromLatin1(name)); }
    // The serialised template is the ground truth for "unchanged": two states are equal only if
    // they write the same bytes.
    QByteArray Written() const { return report::TemplateWriter::Write(host.Template()); }

    TfrxReport host;
    // Declared after host, so it is built from an already constructed report.
    ReportDocument document{host};
    const TfrxDesigner settings;
};

TEST_F(ReportDocumentTest, EveryCommandUndoesToTheExactBytesAndRedoesAgain)
{
    // Each entry is a label for SCOPED_TRACE and an edit to apply to the fixture; the loop below
    // runs them one after another on the same document.
    const struct
    {
        const char *what;
        std::function<void(ReportDocumentTest &)> run;
    } commands[] = {
        {"insert two memos on a band", [](ReportDocumentTest &t) {
             std::vector<std::unique_ptr<Component>> memos;
             for (const double left : {10.0, 60.0})
                 memos.push_back(DesignObjects::NewObject(t.host.Template(), QStringLiteral("TfrxMemoView"),
                                                          QRectF(left, 2, 40, 18), t.settings));
             // Only the last of the two new memos is renamed; the first keeps whatever name
             // NewObject gave it.
             memos.back()->Name = QStringLiteral("Second");
             t.document.InsertObjects(t.Find("MasterData1"), std::move(memos), 1);
         }},
        {"delete a band together with one of its objects, and an object elsewhere", [](ReportDocumentTest &t) {
             // Memo11 sits on MasterData1, so this removes a child together with its parent,
             // listed before it, plus an unrelated object.
             t.document.RemoveObjects({&t.Find("Memo11"), &t.Find("MasterData1"), &t.Find("Memo2")});
         }},
        {"move two objects in one step", [](ReportDocumentTest &t) {
             t.document.SetProperties({{&t.Find("Memo2"), QStringLiteral("Left"), QStringLiteral("100.5")},
                                       {&t.Find("Memo3"), QStringLiteral("Left"), QStringLiteral("7")},
                                       {&t.Find("Memo3"), QStringLiteral("Top"), QStringLiteral("3.25")}});
         }},
        {"change a font", [](ReportDocumentTest &t) {
             t.document.SetProperty(t.Find("Memo1"), QStringLiteral("Font.Name"), QStringLiteral("Tahoma"));
         }},
        {"bring to front", [](ReportDocumentTest &t) { t.document.MoveInOrder({&t.Find("Memo2")}, true); }},
        {"send to back", [](ReportDocumentTest &t) {
             t.document.MoveInOrder({&t.Find("Memo5"), &t.Find("Memo4")}, false);
         }},
    };
    // After each command the document is undone back to its starting bytes and the stack is
    // cleared, so every command starts from the same template.
    for (const auto &command : commands) {
        SCOPED_TRACE(command.what);
        const QByteArray before = Written();
        command.run(*this);
        const QByteArray after = Written();
        // Without this, a command that did nothing would pass every undo check below trivially.
        ASSERT_NE(after, before);
        EXPECT_TRUE(document.IsModified());
        // Even multi-object commands, such as three property changes, must form a single history
        // step.
        EXPECT_EQ(document.UndoStack().count(), 1);
        document.UndoStack().undo();
        EXPECT_EQ(Written(), before);
        // Undoing to the state the document started in counts as unmodified.
        EXPECT_FALSE(document.IsModified());
        document.UndoStack().redo();
        EXPECT_EQ(Written(), after);
        document.UndoStack().undo();
        EXPECT_EQ(Written(), before);
        // Clearing keeps the next command's count check at exactly 1.
        document.UndoStack().clear();
    }
}

TEST_F(ReportDocumentTest, TheStepsOfOneDragAreOneStepOfTheHistory)
{
    Component &memo = Find("Memo1");
    const QByteArray before = Written();
    const QString left = report::PropertyText(memo, QStringLiteral("Left"));
    // Edits that carry the same gesture id are merged into one undo step; a new id starts a new
    // step.
    const int drag = document.NewGesture();
    for (const char *step : {"20", "30", "40"})
        document.SetProperties({{&memo, QStringLiteral("Left"), QString::fromLatin1(step)}}, QStringLiteral("Move"),
                               drag);
    EXPECT_EQ(document.UndoStack().count(), 1);
    EXPECT_EQ(report::PropertyText(memo, QStringLiteral("Left")), u"40");

    // The next drag is a step of its own, as is a change outside a drag.
    const int next = document.NewGesture();
    document.SetProperties({{&memo, QStringLiteral("Left"), QStringLiteral("50")}}, QStringLiteral("Move"), next);
    document.SetProperty(memo, QStringLiteral("Left"), QStringLiteral("60"));
    document.SetProperty(memo, QStringLiteral("Left"), QStringLiteral("70"));
    // One merged drag, one second drag and two ungrouped SetProperty calls make 1 + 1 + 2 = 4
    // steps.
    EXPECT_EQ(document.UndoStack().count(), 4);

    while (document.UndoStack().canUndo())
        document.UndoStack().undo();
    EXPECT_EQ(report::PropertyText(memo, QStringLiteral("Left")), left);
    EXPECT_EQ(Written(), before);
}

TEST_F(ReportDocumentTest, ChangesThatChangeNothingAreNoStep)
{
    Component &memo = Find("Memo1");
    const QString left = report::PropertyText(memo, QStringLiteral("Left"));
    // Setting a value to its current text, naming an unknown property, or passing a null component
    // all return false and push nothing.
    EXPECT_FALSE(document.SetProperty(memo, QStringLiteral("Left"), left));
    EXPECT_FALSE(document.SetProperty(memo, QStringLiteral("NoSuchProperty"), QStringLiteral("1")));
    EXPECT_FALSE(document.SetProperties({{nullptr, QStringLiteral("Left"), QStringLiteral("1")}}));
    document.RemoveObjects({});
    document.MoveInOrder({&Find("Page1")}, true); // the only page is already in front of the data page
    document.InsertObjects(Find("MasterData1"), {});
    EXPECT_EQ(document.UndoStack().count(), 0);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ReportDocumentTest, SavedStateFollowsTheHistoryAndALoadStartsAfresh)
{
    // Counts every flip of the modified flag, not each edit.
    QSignalSpy modified(&document, &ReportDocument::modifiedChanged);
    document.SetProperty(Find("Memo1"), QStringLiteral("Left"), QStringLiteral("1"));
    document.MarkSaved();
    EXPECT_FALSE(document.IsModified());
    document.UndoStack().undo(); // back before the save: differs from the file
    EXPECT_TRUE(document.IsModified());
    // Three flips: the edit sets it to true, MarkSaved sets it to false, and undoing past the save
    // sets it to true again.
    EXPECT_EQ(modified.count(), 3);

    // Loading a different template resets the history and the modified flag on the same document
    // object.
    ASSERT_TRUE(host.LoadFromFile(testsupport::TemplateFixturesDir() + QStringLiteral("/12_atvlibrary_minimal_2021.fr3")));
    EXPECT_EQ(document.UndoStack().count(), 0);
    EXPECT_FALSE(document.IsModified());
    document.MarkChanged();
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ReportDocumentTest, SelectionLosesWhatLeavesTheReportAndTellsOnlyOfChanges)
{
    // The selection watches the template directly, so it can drop components that leave it.
    DesignSelection selection(host.Template());
    QSignalSpy changed(&selection, &DesignSelection::changed);
    Component &memo1 = Find("Memo11");
    Component &memo2 = Find("Memo12");
    Component &band = Find("MasterData1");
    selection.Set({&memo2, &memo1, &memo2, nullptr});
    // Duplicates and nulls are dropped, and first-seen order is kept; the first item becomes the
    // primary.
    EXPECT_EQ(selection.Items(), (std::vector<Component *>{&memo2, &memo1}));
    EXPECT_EQ(selection.Primary(), &memo2);
    selection.Set({&memo2, &memo1});
    selection.Toggle(&memo2);
    EXPECT_EQ(selection.Items(), (std::vector<Component *>{&memo1}));
    selection.Add(&band);
    // Re-setting the same items emits nothing, so only the first Set, the Toggle and the Add
    // count, giving 3.
    EXPECT_EQ(changed.count(), 3);

    // Deleting the band takes the objects on it out of the selection too.
    ASSERT_EQ(memo1.Parent(), &band);
    document.RemoveObjects({&band});
    // Removing the band also drops its child Memo11 from the selection, although only the band was
    // named.
    EXPECT_FALSE(selection.Contains(&memo1));
    EXPECT_FALSE(selection.Contains(&band));
    document.UndoStack().undo();
    selection.Select(&band);
    host.LoadFromFile(testsupport::TemplateFixturesDir() + QStringLiteral("/12_atvlibrary_minimal_2021.fr3"));
    // A reload empties the selection even though the band was restored by undo and selected again.
    EXPECT_TRUE(selection.IsEmpty());
}

} // namespace
