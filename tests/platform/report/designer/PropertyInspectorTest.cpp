/*
 * Checks PropertyInspector, the scrolling panel of sectioned editor rows for the objects in a
 * DesignSelection. Each edit made through a spin box, combo box, check box or colour button
 * becomes one undo step on the document. The rows follow undo and changes made elsewhere, show
 * only for the kinds of object selected, and for several objects show shared values and change all
 * of them together. Editors are looked up by section and attribute; Type replaces a box's content
 * and presses Enter, and a colour dialog is answered by a timer that fires inside the dialog's own
 * loop. A separate test walks every sample template through an ObjectTree and an inspector and
 * checks that showing each object writes nothing.
 */
#include "platform/report/designer/PropertyInspector.h"

#include "DesignerTestSupport.h"

#include "platform/report/designer/ColourButton.h"
#include "platform/report/designer/FlagBoxes.h"
#include "platform/report/designer/ObjectTree.h"
#include "platform/report/render/ReportFonts.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/template/ReportUnits.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidgetItemIterator>

namespace {

class PropertyInspectorTest : public DesignedReportTest
{
protected:
    void SetUp() override
    {
        // The inspector is shown at a size where its rows can lay out, so visibility checks
        // through isVisibleTo mean something.
        inspector.resize(380, 900);
        inspector.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&inspector));
    }

    // Set replaces the whole selection, and Settle lets the inspector rebuild its rows before any
    // editor is read.
    void Select(const QStringList &names)
    {
        std::vector<report::Component *> items;
        for (const QString &name : names)
            items.push_back(&Object(name));
        selection.Set(items);
        Settle();
    }

    // The default type gives the plain widget; a wrong T makes qobject_cast return null, while the
    // EXPECT only reports an editor that is missing.
    template <typename T = QWidget>
    T *Editor(const char *section, const char *attribute)
    {
        QWidget *editor = inspector.Editor(QString::fromLatin1(section), QString::fromLatin1(attribute));
        EXPECT_NE(editor, nullptr) << section << "/" << attribute;
        return qobject_cast<T *>(editor);
    }

    bool Shown(const char *section, const char *attribute)
    {
        // Visibility is judged relative to the inspector, so it does not depend on whether a
        // parent window is exposed.
        return Editor(section, attribute)->isVisibleTo(&inspector);
    }

    // Replaces what the box holds as a person would: select all, type, Enter.
    static void Type(QWidget *box, const QString &text)
    {
        box->setFocus();
        // Ctrl+A selects everything in line edits and spin boxes, so the typing replaces the
        // content instead of appending to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        TypeText(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        Settle();
    }

    // Answers the colour dialog that the next click opens with colour.
    static void AnswerColourDialog(const QColor &colour)
    {
        // A zero-delay timer fires once the next event loop runs, which is the colour dialog's own
        // loop opened by the click; there it sets the colour and accepts the dialog.
        QTimer::singleShot(0, [colour] {
            auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentColor(colour);
            dialog->accept();
        });
    }

    PropertyInspector inspector{document, selection};
};

TEST_F(PropertyInspectorTest, FontEditsAreUndoStepsThatUndoRestores)
{
    const QByteArray before = Written();
    Select({QStringLiteral("Memo3")});
    auto *size = Editor<QSpinBox>("Font", "Font.Height");
    EXPECT_EQ(size->value(), 35);
    Type(size, QStringLiteral("40"));
    // Heights are stored negated, so a typed 40 becomes -40.
    EXPECT_EQ(Property(QStringLiteral("Memo3"), QStringLiteral("Font.Height")), u"-40");

    auto *family = Editor<QComboBox>("Font", "Font.Name");
    EXPECT_EQ(family->currentText(), u"Tahoma");
    Type(family->lineEdit(), QStringLiteral("Arial"));
    EXPECT_EQ(Property(QStringLiteral("Memo3"), QStringLiteral("Font.Name")), u"Arial");

    QCheckBox *bold = Editor<FlagBoxes>("Font", "Font.Style")->Box(report::ReportFont::Bold);
    QTest::mouseClick(bold, Qt::LeftButton, {}, QPoint(5, bold->height() / 2));
    // Bold alone stores a style of 1.
    EXPECT_EQ(Property(QStringLiteral("Memo3"), QStringLiteral("Font.Style")), u"1");

    auto *colour = Editor<ColourButton>("Font", "Font.Color");
    AnswerColourDialog(QColor(0x12, 0x34, 0x56));
    QTest::mouseClick(colour, Qt::LeftButton);
    // QColor(0x12, 0x34, 0x56) is stored with red in the low byte, giving 0x563412.
    EXPECT_EQ(Property(QStringLiteral("Memo3"), QStringLiteral("Font.Color")), QString::number(0x563412));

    // Size, family, style and colour make four steps.
    ASSERT_EQ(document.UndoStack().count(), 4);
    document.UndoStack().undo();
    Settle();
    // A single undo puts the colour back to 0, and the button shows that.
    EXPECT_EQ(colour->Colour(), 0) << "the inspector follows the undo";
    while (document.UndoStack().canUndo())
        document.UndoStack().undo();
    Settle();
    // Once everything is undone, the written bytes equal the start and each editor shows its first
    // value again.
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(size->value(), 35);
    EXPECT_EQ(family->currentText(), u"Tahoma");
    EXPECT_FALSE(bold->isChecked());
}

TEST_F(PropertyInspectorTest, AFontChosenForAMemoThatTakesItsBandsFontIsItsOwn)
{
    // Memo3 is first made to take its band's font.
    document.SetProperties({{&Object(QStringLiteral("Memo3")), QStringLiteral("ParentFont"), QStringLiteral("True")}});
    // With a barcode also selected, one height edit writes to both objects.
    Select({QStringLiteral("Memo3"), QStringLiteral("BarCode1")});
    Type(Editor<QSpinBox>("Font", "Font.Height"), QStringLiteral("30"));
    EXPECT_EQ(Property(QStringLiteral("Memo3"), QStringLiteral("Font.Height")), u"-30");
    EXPECT_EQ(Property(QStringLiteral("BarCode1"), QStringLiteral("Font.Height")), u"-30");
    // Choosing a font turns ParentFont off, so the chosen font belongs to the memo itself.
    EXPECT_EQ(Property(QStringLiteral("Memo3"), QStringLiteral("ParentFont")), u"False");
    // One undo takes back both the height and the ParentFont change, returning Memo3 to -35.
    document.UndoStack().undo();
    EXPECT_EQ(Property(QStringLiteral("Memo3"), QStringLiteral("ParentFont")), u"True");
    EXPECT_EQ(Property(QStringLiteral("Memo3"), QStringLiteral("Font.Height")), u"-35");
}

TEST_F(PropertyInspectorTest, LengthsShowInMillimetresAndStoreScreenUnits)
{
    Select({QStringLiteral("Memo3")});
    auto *left = Editor<QDoubleSpinBox>("Position and size", "Left");
    // Left shows as 2.0 millimetres.
    EXPECT_DOUBLE_EQ(left->value(), 2.0);
    Type(left, QStringLiteral("31.5"));
    // The stored value is in screen units: MmToUnits converts the typed 31.5 millimetres, checked
    // to within 1e-4.
    EXPECT_NEAR(Property(QStringLiteral("Memo3"), QStringLiteral("Left")).toDouble(), report::MmToUnits(31.5), 1e-4);
    // Showing the value again with its rounding writes nothing.
    Type(left, QStringLiteral("31.5"));
    EXPECT_EQ(document.UndoStack().count(), 1);

    Select({QStringLiteral("MasterData1")});
    auto *height = Editor<QDoubleSpinBox>("Position and size", "Height");
    // Band heights use the same millimetre display, here 84.0.
    EXPECT_DOUBLE_EQ(height->value(), 84.0);
}

TEST_F(PropertyInspectorTest, SeveralObjectsShowWhatTheyShareAndChangeTogether)
{
    Select({QStringLiteral("Memo3"), QStringLiteral("Memo5")});
    // A name belongs to one object, so the Name row hides when several are selected.
    EXPECT_FALSE(Shown("Object", "Name"));
    auto *size = Editor<QSpinBox>("Font", "Font.Height");
    // Differing font heights leave the spin box empty, with a placeholder shown instead.
    EXPECT_TRUE(size->text().isEmpty());
    EXPECT_EQ(size->findChild<QLineEdit *>()->placeholderText(), u"(several values)");
    // Both memos use the same family, so it shows as it is.
    EXPECT_EQ(Editor<QComboBox>("Font", "Font.Name")->currentText(), u"Tahoma");
    QCheckBox *bold = Editor<FlagBoxes>("Font", "Font.Style")->Box(report::ReportFont::Bold);
    // Bold set on one memo and not on the other shows as partly checked.
    EXPECT_EQ(bold->checkState(), Qt::PartiallyChecked);

    // A click on the partly checked box sets bold on both memos.
    QTest::mouseClick(bold, Qt::LeftButton, {}, QPoint(5, bold->height() / 2));
    EXPECT_EQ(Property(QStringLiteral("Memo3"), QStringLiteral("Font.Style")), u"1");
    EXPECT_EQ(Property(QStringLiteral("Memo5"), QStringLiteral("Font.Style")), u"1");
    Type(size, QStringLiteral("20"));
    EXPECT_EQ(Property(QStringLiteral("Memo3"), QStringLiteral("Font.Height")), u"-20");
    EXPECT_EQ(Property(QStringLiteral("Memo5"), QStringLiteral("Font.Height")), u"-20");
    // Style and height make two steps, one per edit, each covering both objects.
    EXPECT_EQ(document.UndoStack().count(), 2);
    document.UndoStack().undo();
    // Undo returns Memo5 to its own -37, not to Memo3's value.
    EXPECT_EQ(Property(QStringLiteral("Memo5"), QStringLiteral("Font.Height")), u"-37");

    // The arrows step from the first object's value.
    auto *left = Editor<QDoubleSpinBox>("Position and size", "Left");
    EXPECT_TRUE(left->text().isEmpty());
    left->setFocus();
    // With Left blank, Up steps from Memo3's 2 millimetres to 3 and writes 3 to both memos.
    QTest::keyClick(left, Qt::Key_Up);
    Settle();
    EXPECT_NEAR(Property(QStringLiteral("Memo3"), QStringLiteral("Left")).toDouble(), report::MmToUnits(3), 1e-4);
    EXPECT_NEAR(Property(QStringLiteral("Memo5"), QStringLiteral("Left")).toDouble(), report::MmToUnits(3), 1e-4);
    EXPECT_DOUBLE_EQ(left->value(), 3.0);

    // A memo and a barcode share the font but not the text's alignment.
    Select({QStringLiteral("Memo3"), QStringLiteral("BarCode1")});
    // Only rows that every selected kind has are shown: the font row is, the text alignment and
    // barcode type rows are not.
    EXPECT_TRUE(Shown("Font", "Font.Height"));
    EXPECT_FALSE(Shown("Text", "HAlign"));
    EXPECT_FALSE(Shown("Barcode", "BarType"));
}

TEST_F(PropertyInspectorTest, ShowsTheRowsOfEachKindOfObject)
{
    // For each object, the rows that must show and the rows that must stay hidden.
    struct Case
    {
        const char *object;
        std::vector<std::pair<const char *, const char *>> shown;
        std::vector<std::pair<const char *, const char *>> hidden;
    };
    const std::vector<Case> cases{
        {"Memo3",
         {{"Text", "Text"}, {"Text", "RTLReading"}, {"Display format", "DisplayFormat.Kind"}, {"Data", "DataField"},
          {"Fill and frame", "Frame.Typ"}, {"Object", "Visible"}},
         {{"Barcode", "BarType"}, {"Paper", "PaperSize"}, {"Data", "RowCount"}}},
        {"BarCode1",
         {{"Barcode", "BarType"}, {"Barcode", "Expression"}, {"Barcode", "ShowText"}, {"Barcode", "CalcCheckSum"},
          {"Barcode", "Zoom"}, {"Barcode", "Rotation"}},
         {{"Text", "Text"}, {"Text", "Rotation"}}},
        {"Gradient1",
         {{"Gradient", "Style"}, {"Gradient", "BeginColor"}, {"Gradient", "EndColor"}},
         {{"Fill and frame", "Fill.BackColor"}, {"Font", "Font.Name"}}},
        {"MasterData1",
         {{"Position and size", "Height"}, {"Data", "DataSetName"}, {"Data", "RowCount"}},
         {{"Position and size", "Left"}, {"Data", "DataField"}}},
        {"Page1",
         {{"Paper", "PaperSize"}, {"Paper", "Orientation"}, {"Margins", "LeftMargin"}, {"Margins", "BottomMargin"}},
         {{"Position and size", "Height"}, {"Object", "Visible"}}},
    };
    for (const Case &c : cases) {
        Select({QString::fromLatin1(c.object)});
        for (const auto &[section, attribute] : c.shown)
            EXPECT_TRUE(Shown(section, attribute)) << c.object << ": " << section << "/" << attribute;
        for (const auto &[section, attribute] : c.hidden)
            EXPECT_FALSE(Shown(section, attribute)) << c.object << ": " << section << "/" << attribute;
    }
    // An empty selection hides even the Name row.
    selection.Clear();
    Settle();
    EXPECT_FALSE(Shown("Object", "Name"));
}

TEST_F(PropertyInspectorTest, FollowsChangesMadeElsewhere)
{
    Select({QStringLiteral("Memo3")});
    auto *top = Editor<QDoubleSpinBox>("Position and size", "Top");
    // A change made through the document rather than the inspector: 37.7953 units shows as 10
    // millimetres.
    document.SetProperties({{&Object(QStringLiteral("Memo3")), QStringLiteral("Top"), QStringLiteral("37.7953")}});
    Settle();
    EXPECT_NEAR(top->value(), 10.0, 0.005);
    document.UndoStack().undo();
    Settle();
    // Undo brings back Memo3's former 17 millimetres.
    EXPECT_NEAR(top->value(), 17.0, 0.005);
}

TEST_F(PropertyInspectorTest, PaperSizeAndOrientationSetThePaper)
{
    Select({QStringLiteral("Page1")});
    auto *paper = Editor<QComboBox>("Paper", "PaperSize");
    // The sample page starts on size 256, the value a custom paper takes.
    EXPECT_EQ(paper->currentData().toString(), u"256");
    paper->setFocus();
    // Typing A4 into the combo picks the entry by its text.
    QTest::keyClicks(paper, QStringLiteral("A4"));
    // The page keeps its landscape orientation, so A4 sets a width of 297 and a height of 210.
    EXPECT_EQ(Property(QStringLiteral("Page1"), QStringLiteral("PaperSize")), u"9");
    EXPECT_EQ(Property(QStringLiteral("Page1"), QStringLiteral("PaperWidth")), u"297");
    EXPECT_EQ(Property(QStringLiteral("Page1"), QStringLiteral("PaperHeight")), u"210");

    auto *orientation = Editor<QComboBox>("Paper", "Orientation");
    orientation->setFocus();
    QTest::keyClicks(orientation, QStringLiteral("P"));
    // Portrait swaps the two lengths to 210 by 297.
    EXPECT_EQ(Property(QStringLiteral("Page1"), QStringLiteral("Orientation")), u"poPortrait");
    EXPECT_EQ(Property(QStringLiteral("Page1"), QStringLiteral("PaperWidth")), u"210");
    EXPECT_EQ(Property(QStringLiteral("Page1"), QStringLiteral("PaperHeight")), u"297");

    // A paper of another size is a custom one.
    Type(Editor<QDoubleSpinBox>("Paper", "PaperHeight"), QStringLiteral("150"));
    // A height that matches no listed paper switches the size back to 256.
    EXPECT_EQ(Property(QStringLiteral("Page1"), QStringLiteral("PaperSize")), u"256");
    Type(Editor<QDoubleSpinBox>("Margins", "TopMargin"), QStringLiteral("15"));
    EXPECT_EQ(Property(QStringLiteral("Page1"), QStringLiteral("TopMargin")), u"15");
    // Paper, orientation, height and margin make four steps.
    EXPECT_EQ(document.UndoStack().count(), 4);
}

TEST_F(PropertyInspectorTest, AFillIsChosenAndTakenAway)
{
    Select({QStringLiteral("Memo5")});
    auto *fill = Editor<ColourButton>("Fill and frame", "Fill.BackColor");
    // A memo without a fill shows None.
    EXPECT_EQ(fill->text(), u"None");
    AnswerColourDialog(QColor(0xF0, 0xF0, 0xF0));
    QTest::mouseClick(fill, Qt::LeftButton, {}, QPoint(10, fill->height() / 2));
    EXPECT_EQ(Property(QStringLiteral("Memo5"), QStringLiteral("Fill.BackColor")), QString::number(0xF0F0F0));
    Settle();
    // After Settle the button shows the colour in hex.
    EXPECT_EQ(fill->text(), u"#F0F0F0");

    // The button's menu: no colour at all.
    QAction *none = fill->menu()->actions().value(0);
    ASSERT_NE(none, nullptr);
    none->trigger();
    EXPECT_EQ(Property(QStringLiteral("Memo5"), QStringLiteral("Fill.BackColor")), QString::number(report::clNone));
    // Choosing the fill and taking it away make two steps.
    EXPECT_EQ(document.UndoStack().count(), 2);
}

TEST_F(PropertyInspectorTest, GradientEndsKeepTheirPlainColourBetweenThem)
{
    Select({QStringLiteral("Gradient1")});
    AnswerColourDialog(QColor(0, 0, 0));
    QTest::mouseClick(Editor<ColourButton>("Gradient", "BeginColor"), Qt::LeftButton);
    // A black begin colour is stored as 0.
    EXPECT_EQ(Property(QStringLiteral("Gradient1"), QStringLiteral("BeginColor")), u"0");
    // Half of #C0DCC0, rounded up, stored as 0x00BBGGRR.
    EXPECT_EQ(Property(QStringLiteral("Gradient1"), QStringLiteral("Color")), QString::number(0x606E60));
    // The begin colour and the derived Color change as one step; 0xC0 is 192 and halves to 96,
    // which is 0x60, and 0xDC is 220 and halves to 110, which is 0x6E.
    EXPECT_EQ(document.UndoStack().count(), 1);
}

TEST_F(PropertyInspectorTest, ChoosingADatasetNamesItBothWaysAndOffersItsFields)
{
    Select({QStringLiteral("BarCode1")});
    auto *dataset = Editor<QComboBox>("Data", "DataSetName");
    dataset->setFocus();
    // Typing K picks the dataset by its user name.
    QTest::keyClicks(dataset, QStringLiteral("K"));
    EXPECT_EQ(Property(QStringLiteral("BarCode1"), QStringLiteral("DataSetName")), u"K");
    // The stored DataSet names the component behind K, so both names are written.
    EXPECT_EQ(Property(QStringLiteral("BarCode1"), QStringLiteral("DataSet")), u"frxDBDataset1");
    EXPECT_EQ(document.UndoStack().count(), 1);

    // After Settle, the field combo lists K's fields with the name as item data, each shown with
    // its label in brackets.
    Settle();
    auto *field = Editor<QComboBox>("Data", "DataField");
    const int price = field->findData(QStringLiteral("f_f1"));
    ASSERT_GE(price, 0);
    EXPECT_EQ(field->itemText(price), u"f_f1 (فی فروش 1)");
}

TEST_F(PropertyInspectorTest, OneLineTextIsEditedInPlaceAndSeveralLinesOnlyInTheEditor)
{
    Select({QStringLiteral("Memo5")});
    // The Text row's line edit sits inside a wider editor widget.
    auto *line = Editor("Text", "Text")->findChild<QLineEdit *>();
    EXPECT_EQ(line->text(), u"ریال");
    Type(line, QStringLiteral("تومان"));
    EXPECT_EQ(Property(QStringLiteral("Memo5"), QStringLiteral("Text")), u"تومان");

    document.SetProperties({{&Object(QStringLiteral("Memo5")), QStringLiteral("Text"), QStringLiteral("one\r\ntwo")}});
    Settle();
    // Text with a line break makes the line read-only, so it can only be changed in the memo
    // editor.
    EXPECT_TRUE(line->isReadOnly());
    Type(line, QStringLiteral("lost"));
    // Typing into the read-only line changes nothing.
    EXPECT_EQ(Property(QStringLiteral("Memo5"), QStringLiteral("Text")), u"one\r\ntwo");
}

TEST_F(PropertyInspectorTest, ANameMustBeAnIdentifierThatNoOtherObjectHas)
{
    Select({QStringLiteral("Memo5")});
    auto *name = Editor<QLineEdit>("Object", "Name");
    auto *note = inspector.findChild<QLabel *>(QStringLiteral("Note"));
    // Each typed name, and whether it is kept. A name another object has, a leading digit, a space
    // and an empty name are all refused. The current name and a plain identifier are kept.
    const std::vector<std::pair<QString, bool>> cases{
        {QStringLiteral("Memo3"), false},
        {QStringLiteral("1Price"), false},
        {QStringLiteral("Unit price"), false},
        {QString(), false},
        {QStringLiteral("Memo5"), true},
        {QStringLiteral("Unit_price2"), true},
    };
    for (const auto &[typed, taken] : cases) {
        const QString before = Object(QStringLiteral("Memo5")).Name;
        Type(name, typed);
        // Read through the selection, so a rename shows on the selected object.
        const QString now = selection.Primary()->Name;
        EXPECT_EQ(now, taken ? typed : before) << typed.toStdString();
        // The Note label shows exactly when the typed name is refused.
        EXPECT_EQ(note->isVisibleTo(&inspector), !taken) << typed.toStdString();
        // After Enter the editor shows the object's actual name, which turns a refused entry back
        // into the old one.
        EXPECT_EQ(name->text(), now);
    }
}

TEST_F(PropertyInspectorTest, AnEditUnderWayWhenTheInspectorGoesChangesNothing)
{
    // A second inspector on the same document, which is destroyed while its Name edit holds text
    // that was never applied.
    auto doomed = std::make_unique<PropertyInspector>(document, selection);
    doomed->show();
    // Waiting for activation lets focus and key presses reach its editors.
    ASSERT_TRUE(QTest::qWaitForWindowActive(doomed.get()));
    Select({QStringLiteral("Memo3")});
    auto *name = qobject_cast<QLineEdit *>(doomed->Editor(QStringLiteral("Object"), QStringLiteral("Name")));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_End);
    TypeText(name, QStringLiteral("x"));
    // Destroying it while x is typed but not entered must neither rename Memo3 nor add a step.
    doomed.reset();
    EXPECT_EQ(Object(QStringLiteral("Memo3")).Name, u"Memo3");
    EXPECT_EQ(document.UndoStack().count(), 0);
}

// The inspector fits a narrow dock: no row needs sideways scrolling. The
// picture is kept for a person to look at.
TEST_F(PropertyInspectorTest, FitsANarrowDock)
{
    report::render::InstallFontSubstitutions();
    inspector.resize(360, 1100);
    QDir().mkpath(QStringLiteral("/tmp/pricechecker-png"));
    // One object of each kind, so every set of rows is measured at a width of 360.
    for (const char *name : {"Memo3", "BarCode1", "Gradient1", "MasterData1", "Page1"}) {
        Select({QString::fromLatin1(name)});
        EXPECT_FALSE(inspector.horizontalScrollBar()->isVisible()) << name;
        inspector.widget()->grab().save(QStringLiteral("/tmp/pricechecker-png/inspector-%1.png").arg(QString::fromLatin1(name)));
    }
}

// Users' templates from other projects hold objects, bands and values that
// the built-in one does not: each object shows in the tree and the
// inspector with its name, and showing it changes nothing.
TEST(PropertyInspectorSamplesTest, EveryObjectOfTheSampleTemplatesShows)
{
    report::render::InstallFontSubstitutions();
    // Every .fr3 sample, in name order; an empty folder fails the test instead of passing without
    // checking anything.
    const QFileInfoList files =
        QDir(testsupport::TemplateFixturesDir()).entryInfoList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo &file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        TfrxReport report;
        report.LoadFromFile(file.filePath());
        ReportDocument document(report);
        DesignSelection selection(report.Template());
        PropertyInspector inspector(document, selection);
        ObjectTree tree(document, selection);
        inspector.resize(360, 1100);
        inspector.show();
        // Bytes taken before any object is shown, to prove that showing writes nothing.
        const QByteArray before = report::TemplateWriter::Write(report.Template());
        auto *name = qobject_cast<QLineEdit *>(inspector.Editor(QStringLiteral("Object"), QStringLiteral("Name")));
        // Walks every item depth first; making an item current must select exactly its one object,
        // and the Name editor must show that object's name.
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
            tree.setCurrentItem(*it);
            Settle();
            ASSERT_EQ(selection.Items().size(), 1u);
            EXPECT_EQ(name->text(), selection.Primary()->Name);
            // A picture is saved only for memos of the sample whose file name starts with 11_.
            if (file.fileName().startsWith(u"11_") && dynamic_cast<report::MemoView *>(selection.Primary())) {
                Settle(); // the layout of the rows just shown
                inspector.widget()->grab().save(QStringLiteral("/tmp/pricechecker-png/inspector-arabic-table-memo.png"));
            }
        }
        // Showing every object leaves both the bytes and the undo stack unchanged.
        EXPECT_EQ(report::TemplateWriter::Write(report.Template()), before);
        EXPECT_EQ(document.UndoStack().count(), 0);
    }
}

} // namespace
