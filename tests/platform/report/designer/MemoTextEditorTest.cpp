/*
 * Checks MemoTextEditor, the dialog that edits a memo's text beside a field list. Fields are
 * inserted at the cursor by double click and by button, and the whole edit is applied on OK as one
 * undo step. Cancel, or OK with the text unchanged, leaves both the memo and the undo stack alone.
 * Persian text opens right to left. The fixture opens an editor on a named memo of the shared
 * designed report and presses dialog buttons by clicking them.
 */
#include "platform/report/designer/MemoTextEditor.h"

#include "DesignerTestSupport.h"

#include "platform/report/designer/DataTree.h"
#include "platform/report/template/MemoView.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

namespace {

class MemoTextEditorTest : public DesignedReportTest
{
protected:
    std::unique_ptr<MemoTextEditor> Open(const QString &memo)
    {
        // A dynamic_cast to a reference throws when the named object is not a MemoView, which
        // fails the test.
        auto editor = std::make_unique<MemoTextEditor>(
            document, dynamic_cast<report::MemoView &>(Object(memo)));
        editor->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
        return editor;
    }

    static void Press(MemoTextEditor &editor, QDialogButtonBox::StandardButton which)
    {
        QPushButton *button = editor.findChild<QDialogButtonBox *>()->button(which);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static QTreeWidgetItem *Field(MemoTextEditor &editor, const QString &name)
    {
        // Matches the name in column 1; value(0) gives null when nothing matches.
        return editor.Fields()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 1).value(0);
    }
};

TEST_F(MemoTextEditorTest, InsertsAFieldAtTheCursorAndAppliesAsOneStep)
{
    const QByteArray before = Written();
    auto editor = Open(QStringLiteral("Memo3"));
    QPlainTextEdit *text = editor->TextEdit();
    EXPECT_EQ(text->toPlainText(), u"[K.\"nam_k\"]");
    // Ctrl+End followed by Return starts a new line after the existing field.
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Return);
    TypeText(text, QStringLiteral("قیمت: "));
    QTreeWidgetItem *price = Field(*editor, QStringLiteral("f_f1"));
    ASSERT_NE(price, nullptr);
    // The double click inserts the field at the cursor, between the two pieces of typed text.
    DoubleClick(editor->Fields()->viewport(), editor->Fields()->visualItemRect(price).center());
    TypeText(text, QStringLiteral(" ریال"));
    EXPECT_EQ(text->toPlainText(), u"[K.\"nam_k\"]\nقیمت: [K.\"f_f1\"] ریال");

    // The button inserts the field picked in the list.
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    editor->Fields()->setCurrentItem(Field(*editor, QStringLiteral("sort_cod")));
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("InsertField")), Qt::LeftButton);
    // Ctrl+Home put the cursor at the start, so the inserted field comes before the first one.
    EXPECT_TRUE(text->toPlainText().startsWith(u"[K.\"sort_cod\"][K.\"nam_k\"]"));

    EXPECT_EQ(Written(), before) << "nothing changes before OK";
    Press(*editor, QDialogButtonBox::Ok);
    // The editor's line break is stored as CR LF.
    EXPECT_EQ(Property(QStringLiteral("Memo3"), QStringLiteral("Text")),
              u"[K.\"sort_cod\"][K.\"nam_k\"]\r\nقیمت: [K.\"f_f1\"] ریال");
    // The typing, the insertions and OK together make exactly one undo step.
    ASSERT_EQ(document.UndoStack().count(), 1);
    document.UndoStack().undo();
    EXPECT_EQ(Written(), before);
}

TEST_F(MemoTextEditorTest, CancelOrAnUnchangedTextChangesNothing)
{
    // Cancel after typing, and OK with nothing typed, must both leave the text and the undo stack
    // untouched.
    for (const auto button : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        auto editor = Open(QStringLiteral("Memo5"));
        if (button == QDialogButtonBox::Cancel)
            TypeText(editor->TextEdit(), QStringLiteral("x"));
        Press(*editor, button);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(Property(QStringLiteral("Memo5"), QStringLiteral("Text")), u"ریال");
        // Each pass opens a new editor on the same report, so a count of 0 also shows that the
        // first pass added nothing.
        EXPECT_EQ(document.UndoStack().count(), 0);
    }
}

TEST_F(MemoTextEditorTest, PersianTextIsWrittenRightToLeft)
{
    auto persian = Open(QStringLiteral("Memo5"));
    EXPECT_TRUE(persian->RightToLeft()->isChecked());
    EXPECT_EQ(persian->TextEdit()->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
    const QFontMetrics metrics(persian->TextEdit()->font());
    // The editor's font must cover two Persian letters; the message names the family when it does
    // not.
    EXPECT_TRUE(metrics.inFontUcs4(U'ر') && metrics.inFontUcs4(U'ی')) << persian->TextEdit()->font().family().toStdString();
    // A click near the box's left edge unchecks it, and the document's text direction follows.
    QTest::mouseClick(persian->RightToLeft(), Qt::LeftButton, {}, QPoint(5, persian->RightToLeft()->height() / 2));
    EXPECT_EQ(persian->TextEdit()->document()->defaultTextOption().textDirection(), Qt::LeftToRight);

    auto latin = Open(QStringLiteral("Memo3"));
    // Memo3's text is a Latin field reference, so it opens left to right.
    EXPECT_FALSE(latin->RightToLeft()->isChecked());
}

} // namespace
