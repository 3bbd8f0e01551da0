/*
 * Tests the panels that dock an object tree, a data tree and a property inspector into a main
 * window, and that open a text editor for memos. The fixture builds the panels over the document
 * and selection inherited from DesignedReportTest and shows the window before each test. Modal
 * editors are answered from a zero-delay timer, so a test can call EditText and still go on. A
 * separate test destroys the document, the selection and then the window, in that order, around
 * live panels.
 */
#include "platform/report/designer/DesignerPanels.h"

#include "DesignerTestSupport.h"

#include "platform/report/designer/DataTree.h"
#include "platform/report/designer/MemoTextEditor.h"
#include "platform/report/designer/ObjectTree.h"
#include "platform/report/designer/PropertyInspector.h"

#include <QDockWidget>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

class DesignerPanelsTest : public DesignedReportTest
{
protected:
    void SetUp() override
    {
        window.resize(1000, 700);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Answers the next modal window: types text into a memo editor and
    // presses OK; names whatever showed.
    void AnswerNextModal(const QString &typed)
    {
        // A zero-delay timer fires from inside the modal's own event loop if one opens, or at the
        // next event processing if none does.
        QTimer::singleShot(0, [this, typed] {
            QWidget *modal = QApplication::activeModalWidget();
            // Clearing shown first and getting "nothing" here is how the tests tell that no editor
            // opened.
            shown = modal ? modal->metaObject()->className() : "nothing";
            if (auto *editor = qobject_cast<MemoTextEditor *>(modal)) {
                TypeText(editor->TextEdit(), typed);
                editor->accept();
            } else if (modal) {
                modal->close();
            }
        });
    }

    QMainWindow window;
    // Declared after window, so the panels are built once the window exists and are destroyed
    // before it; document and selection come from the base class and outlive both.
    DesignerPanels panels{window, document, selection};
    QString shown;
};

TEST_F(DesignerPanelsTest, DocksTheTreesAndTheInspector)
{
    const std::vector<std::pair<const char *, QWidget *>> docks{
        {"ObjectsDock", panels.Objects()}, {"DataDock", panels.Data()}, {"PropertiesDock", panels.Properties()}};
    for (const auto &[name, content] : docks) {
        auto *dock = window.findChild<QDockWidget *>(QString::fromLatin1(name));
        ASSERT_NE(dock, nullptr) << name;
        EXPECT_EQ(dock->widget(), content) << name;
        EXPECT_TRUE(dock->isVisible()) << name;
    }
    EXPECT_EQ(panels.Data()->topLevelItem(0)->childCount(), 3);

    // The tree picks, the inspector shows.
    QTreeWidgetItem *memo = panels.Objects()->ItemOf(&Object(QStringLiteral("Memo5")));
    // A real click at the centre of the item's rectangle selects it as a user would; Settle then
    // lets the inspector follow the selection.
    QTest::mouseClick(panels.Objects()->viewport(), Qt::LeftButton, {}, panels.Objects()->visualItemRect(memo).center());
    Settle();
    auto *name = qobject_cast<QLineEdit *>(panels.Properties()->Editor(QStringLiteral("Object"), QStringLiteral("Name")));
    EXPECT_EQ(name->text(), u"Memo5");
}

TEST_F(DesignerPanelsTest, OnlyAMemoOpensInTheTextEditor)
{
    // Memo5 holds "ریال", so typing "قیمت " in front of it is expected to give "قیمت ریال".
    AnswerNextModal(QStringLiteral("قیمت "));
    panels.EditText(&Object(QStringLiteral("Memo5")));
    EXPECT_EQ(shown, u"MemoTextEditor");
    EXPECT_EQ(Property(QStringLiteral("Memo5"), QStringLiteral("Text")), u"قیمت ریال");

    shown.clear();
    AnswerNextModal(QString());
    panels.EditText(&Object(QStringLiteral("BarCode1")));
    panels.EditText(nullptr);
    // The wait lets the pending timer fire; since neither call opened a modal, it records
    // "nothing".
    QTest::qWait(20);
    EXPECT_EQ(shown, u"nothing");
}

// A window lets its document and selection go before its children: the
// panels then go without touching them, an edit under way included.
TEST(DesignerPanelsLifetimeTest, PanelsOutlivingTheirDocumentGoQuietly)
{
    FieldList k = PriceFields();
    TfrxReport report;
    report.AddDataSet(&k);
    report.LoadFromTemplateBytes(QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.4.17">
  <TfrxReportPage Name="Page1">
    <TfrxMasterData Name="MasterData1" Height="100" Width="700">
      <TfrxMemoView Name="Memo1" Left="10" Top="10" Width="100" Height="20" Text="x"/>
    </TfrxMasterData>
  </TfrxReportPage>
</TfrxReport>
)"));
    auto window = std::make_unique<QMainWindow>();
    auto document = std::make_unique<ReportDocument>(report);
    auto selection = std::make_unique<DesignSelection>(report.Template());
    // Not deleted here: it goes with the window at the last reset.
    auto *panels = new DesignerPanels(*window, *document, *selection);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    selection->Select(report.Template().FindComponent(QStringLiteral("Memo1")));
    Settle();
    auto *name = qobject_cast<QLineEdit *>(panels->Properties()->Editor(QStringLiteral("Object"), QStringLiteral("Name")));
    name->setFocus();
    // Leaves a typed but uncommitted name edit, "Memo12", under way in the inspector.
    TypeText(name, QStringLiteral("2"));
    panels->Objects()->selectAll();
    document.reset();
    selection.reset();
    window.reset();
    // The pending rename was never applied, so the name is still Memo1.
    EXPECT_EQ(report.Template().FindComponent(QStringLiteral("Memo1"))->Name, u"Memo1");
    // The report no longer tells the views of its changes.
    report.LoadFromTemplateBytes(QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?><TfrxReport/>)"));
}

} // namespace
