#include "../DisplayWindowFixture.h"
#include "support/DesignerAnswer.h"

#include "display/template/BuiltInTemplate.h"
#include "display/template/TemplatePath.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/ui/TfrxPreview.h"
#include "platform/report/ui/TfrxReport.h"
#include "platform/vcl/TRzToolButton.h"

#include "platform/report/designer/DataTree.h"
#include "platform/report/designer/DesignSurface.h"
#include "platform/report/designer/DesignerPanels.h"
#include "platform/report/render/DesignPage.h"
#include "platform/report/template/BarCodeView.h"
#include "platform/report/render/PageItems.h"
#include "platform/report/template/MemoView.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollBar>
#include <QTreeWidgetItem>

// The template file beside the program (this test program, alone in its
// folder, so that no other test sees the file).
namespace {

class TemplateFileTest : public DisplayWindowFixture
{
protected:
    void TearDown() override
    {
        QFile::remove(display::TemplatePath());
        QDir().rmdir(display::TemplatePath());
        DisplayWindowFixture::TearDown();
    }

    // The built-in template with another currency word beside the price.
    static void WriteTemplateFile(const QString &currency)
    {
        QByteArray bytes = display::BuiltInPriceTemplate();
        const QByteArray rial = QStringLiteral("ریال").toUtf8();
        ASSERT_TRUE(bytes.contains(rial));
        bytes.replace(rial, currency.toUtf8());
        QSaveFile file(display::TemplatePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        ASSERT_TRUE(file.commit());
    }

    // The opening words of each line of the saved template file that differs
    // from the built-in template; the files must have as many lines.
    static QStringList ChangedLines()
    {
        QFile saved(display::TemplatePath());
        EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
        const QList<QByteArray> now = saved.readAll().split('\n');
        const QList<QByteArray> was = display::BuiltInPriceTemplate().split('\n');
        EXPECT_EQ(now.size(), was.size());
        QStringList differing;
        for (qsizetype line = 0; line < std::min(now.size(), was.size()); ++line)
            if (now[line] != was[line])
                differing << QString::fromUtf8(now[line]).trimmed().section(u' ', 0, 1);
        return differing;
    }

    // The attributes of the element named name in the saved template file
    // whose values differ from the built-in template's.
    static QStringList ChangedAttributes(const QString &name)
    {
        QFile saved(display::TemplatePath());
        EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
        const auto attributes = [&name](const QByteArray &bytes) {
            QMap<QString, QString> values;
            const QString marker = QStringLiteral("Name=\"%1\"").arg(name);
            for (const QString &line : QString::fromUtf8(bytes).split(u'\n'))
                if (line.contains(marker))
                    for (const auto &match : QRegularExpression(QStringLiteral(R"re(([\w.]+)="([^"]*)")re")).globalMatch(line))
                        values[match.captured(1)] = match.captured(2);
            return values;
        };
        const auto now = attributes(saved.readAll()), was = attributes(display::BuiltInPriceTemplate());
        QStringList changed;
        for (auto it = now.begin(); it != now.end(); ++it)
            if (was.value(it.key()) != it.value())
                changed << it.key();
        for (auto it = was.begin(); it != was.end(); ++it)
            if (!now.contains(it.key()))
                changed << it.key();
        return changed;
    }

    // Where an object of the open designer is drawn, in the page's viewport,
    // once the scroll bars have brought it to the middle as a person would.
    static QRect Box(DesignerWindow &designer, const char *name)
    {
        auto &surface = designer.Surface();
        const auto *view = dynamic_cast<const report::View *>(
            designer.Document().Model().FindComponent(QLatin1String(name)));
        const auto box = [&] {
            const QRectF rect = surface.Layout().FindObject(view)->rect;
            return QRectF(surface.ToViewport(rect.topLeft()), surface.ToViewport(rect.bottomRight())).toRect();
        };
        const QPoint off = box().center() - surface.viewport()->rect().center();
        surface.horizontalScrollBar()->setValue(surface.horizontalScrollBar()->value() + off.x());
        surface.verticalScrollBar()->setValue(surface.verticalScrollBar()->value() + off.y());
        return box();
    }

    // A person's drag on the page: press, a few steps of the way, release.
    static void Drag(DesignerWindow &designer, QPoint from, QPoint to)
    {
        QWidget *page = designer.Surface().viewport();
        ASSERT_TRUE(page->rect().contains(from) && page->rect().contains(to));
        QTest::mousePress(page, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(page, from + (to - from) * step / 4);
        QTest::mouseRelease(page, Qt::LeftButton, {}, to);
    }
};

TEST_F(TemplateFileTest, WithoutAFileTheBuiltInTemplateShows)
{
    const auto window = Open(1);
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("ریال"));
    EXPECT_EQ(window->frxReport1->FileName(), display::TemplatePath());
}

TEST_F(TemplateFileTest, AFolderOfThatNameIsNoFile)
{
    ASSERT_TRUE(QDir().mkdir(display::TemplatePath()));
    const auto window = Open(1);
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("ریال"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TemplateFileTest, TheFileReplacesTheBuiltInTemplateAndEditReadsItAgain)
{
    WriteTemplateFile(QStringLiteral("تومان"));
    const auto window = Open(1);
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("تومان"));

    // A scan does not read the file again; Edit does, and shows nothing new
    // until the next scan.
    WriteTemplateFile(QStringLiteral("دلار"));
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("تومان"));
    const DesignerAnswer answer;
    window->BtnEdit->OnClick(window->BtnEdit);
    EXPECT_EQ(answer.Shown(), 1);
    EXPECT_FALSE(window->frxReport1->IsPreparationPending());
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("تومان"));
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("دلار"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// Edit reads a file only where there is one: with the file gone, the
// designer opens on the template in memory, and the page keeps showing it.
TEST_F(TemplateFileTest, EditWithoutAFileKeepsTheTemplateInMemory)
{
    WriteTemplateFile(QStringLiteral("تومان"));
    const auto window = Open(1);
    ASSERT_TRUE(QFile::remove(display::TemplatePath()));
    QString designedCurrency;
    const DesignerAnswer answer([&](DesignerWindow &designer) {
        const auto *memo = dynamic_cast<const report::MemoView *>(
            designer.Document().Model().FindComponent(QStringLiteral("Memo5")));
        designedCurrency = memo ? memo->Text : QString();
    });
    window->BtnEdit->OnClick(window->BtnEdit);
    EXPECT_EQ(answer.Shown(), 1);
    EXPECT_EQ(designedCurrency, QStringLiteral("تومان"));
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("تومان"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// The operator's first design: no file yet, so the designer starts from
// the built-in template; Memo1 nudged right by the arrow keys and saved by Ctrl+S
// makes the file beside the program, which differs from the built-in
// template only in Memo1 and the last-change stamp, and the next scan in the
// same window shows the price box moved.
TEST_F(TemplateFileTest, WithoutAFileEditStartsFromTheBuiltInTemplateAndSaveCreatesTheFile)
{
    const auto window = Open(1);
    Scan(*window, QStringLiteral("6260100300014"));
    const QRectF before = Page(*window).Find<report::render::TextItem>(QStringLiteral("Memo1"))->rect;
    double leftWhileOpen = 0;
    const DesignerAnswer answer([&](DesignerWindow &designer) {
        report::Component *memo = designer.Document().Model().FindComponent(QStringLiteral("Memo1"));
        ASSERT_NE(memo, nullptr);
        designer.Selection().Select(memo);
        designer.Surface().setFocus();
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(&designer.Surface(), Qt::Key_Right);
        leftWhileOpen = static_cast<report::View *>(memo)->Left;
        QTest::keyClick(&designer.Surface(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(designer.Document().IsModified());
    });
    window->BtnEdit->OnClick(window->BtnEdit);
    ASSERT_EQ(answer.Shown(), 1);
    EXPECT_FALSE(window->frxReport1->IsPreparationPending());

    ASSERT_TRUE(QFileInfo(display::TemplatePath()).isFile());
    const QStringList differing = ChangedLines();
    EXPECT_EQ(differing, (QStringList{"<TfrxReport Version=\"6.4.17\"", "<TfrxMemoView Name=\"Memo1\""}))
        << differing.join(u'\n').toStdString();

    Scan(*window, QStringLiteral("6260100300014"));
    const QRectF after = Page(*window).Find<report::render::TextItem>(QStringLiteral("Memo1"))->rect;
    EXPECT_GT(leftWhileOpen, 117.16543);
    EXPECT_GT(after.left(), before.left());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// The price box dragged with the mouse and saved by Ctrl+S: the file
// differs from the built-in template only in Memo1's place and the
// last-change stamp, and the next scan shows the box where it was dropped.
TEST_F(TemplateFileTest, Memo1DraggedAndSavedMovesOnlyItsPlace)
{
    const auto window = Open(1);
    Scan(*window, QStringLiteral("6260100300014"));
    const QRectF before = Page(*window).Find<report::render::TextItem>(QStringLiteral("Memo1"))->rect;
    const DesignerAnswer answer([&](DesignerWindow &designer) {
        const QPoint centre = Box(designer, "Memo1").center();
        Drag(designer, centre, centre + QPoint(-30, 15));
        QTest::keyClick(&designer.Surface(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(designer.Document().IsModified());
    });
    window->BtnEdit->OnClick(window->BtnEdit);
    ASSERT_EQ(answer.Shown(), 1);

    const QStringList lines = ChangedLines();
    EXPECT_EQ(lines, (QStringList{"<TfrxReport Version=\"6.4.17\"", "<TfrxMemoView Name=\"Memo1\""}))
        << lines.join(u'\n').toStdString();
    EXPECT_EQ(ChangedAttributes(QStringLiteral("Memo1")), (QStringList{"Left", "Top"}));

    Scan(*window, QStringLiteral("6260100300014"));
    const QRectF after = Page(*window).Find<report::render::TextItem>(QStringLiteral("Memo1"))->rect;
    EXPECT_LT(after.left(), before.left());
    EXPECT_GT(after.top(), before.top());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// The barcode's box made taller by its bottom handle, and the goods' name
// placed from the data tree (Enter on the field, which is what runs where no
// window manager carries a drag between windows' widgets): the next scan
// fills the new memo with the name, and the barcode keeps its place.
TEST_F(TemplateFileTest, AResizedBarcodeAndAFieldFromTheDataTreeShowOnTheNextScan)
{
    const auto window = Open(1);
    Scan(*window, QStringLiteral("6260100300014"));
    const QRectF barsBefore = Page(*window).Find<report::render::BarsItem>(QStringLiteral("BarCode1"))->rect;
    QString placed;
    double heightBefore = 0;
    const DesignerAnswer answer([&](DesignerWindow &designer) {
        auto *barcode = dynamic_cast<report::BarCodeView *>(
            designer.Document().Model().FindComponent(QStringLiteral("BarCode1")));
        ASSERT_NE(barcode, nullptr);
        heightBefore = barcode->Height;
        const double left = barcode->Left, top = barcode->Top, width = barcode->Width;
        QTest::mouseClick(designer.Surface().viewport(), Qt::LeftButton, {}, Box(designer, "BarCode1").center());
        const QRect box = Box(designer, "BarCode1");
        const QPoint grip(box.center().x(), box.bottom() + 1);
        Drag(designer, grip, grip + QPoint(0, 20));
        EXPECT_GT(barcode->Height, heightBefore + 10);
        EXPECT_EQ(barcode->Left, left);
        EXPECT_EQ(barcode->Top, top);
        EXPECT_EQ(barcode->Width, width);

        DataTree &tree = *designer.Panels().Data();
        const QList<QTreeWidgetItem *> found =
            tree.findItems(QStringLiteral("nam_k"), Qt::MatchExactly | Qt::MatchRecursive, 1);
        ASSERT_EQ(found.size(), 1);
        tree.setFocus();
        tree.setCurrentItem(found.front());
        QTest::keyClick(&tree, Qt::Key_Return);
        const report::Component *memo = designer.Selection().Primary();
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->ClassName, QStringLiteral("TfrxMemoView"));
        placed = memo->Name;
    });
    window->BtnEdit->OnClick(window->BtnEdit);
    ASSERT_EQ(answer.Shown(), 1);
    ASSERT_FALSE(placed.isEmpty());

    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, placed.toLatin1().constData()), Field(*window, "nam_k").toString());
    const auto *bars = Page(*window).Find<report::render::BarsItem>(QStringLiteral("BarCode1"));
    ASSERT_NE(bars, nullptr);
    EXPECT_GT(bars->rect.height(), barsBefore.height());
    EXPECT_EQ(bars->rect.top(), barsBefore.top());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// With a template file, what the designer left unsaved stays in the report
// until the next Edit reads the file again.
TEST_F(TemplateFileTest, WithAFileUnsavedChangesAreGoneAfterTheNextEdit)
{
    WriteTemplateFile(QStringLiteral("تومان"));
    const auto window = Open(1);
    {
        const DesignerAnswer change(
            [](DesignerWindow &designer) {
                designer.Document().SetProperty(*designer.Document().Model().FindComponent(QStringLiteral("Memo5")),
                                                QStringLiteral("Text"), QStringLiteral("دلار"));
            },
            QMessageBox::No);
        window->BtnEdit->OnClick(window->BtnEdit);
    }
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("دلار"));

    QString textWhenOpenedAgain;
    const DesignerAnswer look([&](DesignerWindow &designer) {
        textWhenOpenedAgain = static_cast<report::MemoView *>(
                                  designer.Document().Model().FindComponent(QStringLiteral("Memo5")))->Text;
    });
    window->BtnEdit->OnClick(window->BtnEdit);
    EXPECT_EQ(textWhenOpenedAgain, QStringLiteral("تومان"));
}

// While the designer is open the display window takes no keys: a scan typed
// into it then does nothing.
TEST_F(TemplateFileTest, TheDisplayTakesNoScanWhileTheDesignerIsOpen)
{
    const auto window = Open(1);
    const DesignerAnswer answer([&](DesignerWindow &) {
        for (const char digit : std::string("6260100300014"))
            QTest::keyClick(window->windowHandle(), digit);
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        QCoreApplication::processEvents();
    });
    window->BtnEdit->OnClick(window->BtnEdit);
    EXPECT_EQ(answer.Shown(), 1);
    EXPECT_TRUE(BarcodeBox(*window)->text().isEmpty());
    EXPECT_FALSE(window->frxReport1->IsPreparationPending());
}

} // namespace
