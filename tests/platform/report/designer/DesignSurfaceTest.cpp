/*
 * Drives the report designer's drawing surface with real mouse, key, wheel and drop events on a
 * shown widget, and checks the model it edits. The Designer helper loads a template into a
 * TfrxReport, then builds a ReportDocument, a DesignSelection and a DesignSurface in that order,
 * each taking the earlier ones by reference. Tests find objects by name and place the mouse
 * through the surface's layout, converted to viewport pixels. Edits are judged by model
 * properties, the selection, the undo stack's count, and the template bytes written before an edit
 * and after its undo.
 */
#include "platform/report/designer/DesignSurface.h"

#include "display/template/BuiltInTemplate.h"
#include "platform/report/render/PngOutput.h"
#include "support/TestSupport.h"
#include "platform/core/MessageSink.h"
#include "platform/report/designer/DesignObjects.h"
#include "platform/report/designer/DesignSelection.h"
#include "platform/report/designer/FieldReference.h"
#include "platform/report/designer/ObjectClipboard.h"
#include "platform/report/designer/ReportDocument.h"
#include "platform/report/designer/TfrxDesigner.h"
#include "platform/report/template/BarCodeView.h"
#include "platform/report/template/ChartView.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/template/ModelEditing.h"
#include "platform/report/template/PictureView.h"
#include "platform/report/template/ReportUnits.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/report/template/TemplateWriter.h"
#include "platform/report/ui/TfrxReport.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace report::designer {
namespace {

using report::MmToUnits;

// One designer's parts on a report holding the built-in price page.
struct Designer
{
    // The surface is shown and waited on, so that the mouse events in each test reach a viewport
    // that is already laid out.
    explicit Designer(const QByteArray &xml = display::BuiltInPriceTemplate())
    {
        report.LoadFromTemplateBytes(xml);
        document = std::make_unique<ReportDocument>(report);
        selection = std::make_unique<DesignSelection>(report.Template());
        surface = std::make_unique<DesignSurface>(*document, *selection, settings);
        surface->resize(1000, 700);
        surface->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(surface.get()));
    }

    // Returns nullptr for an unknown name.
    Component *Find(const char *name) { return report.Template().FindComponent(QString::fromLatin1(name)); }
    // Throws runtime_error with the name when the component is missing or of another type, so the
    // test fails loudly instead of using a null reference.
    template <typename T>
    T &Get(const char *name)
    {
        auto *component = dynamic_cast<T *>(Find(name));
        if (!component)
            throw std::runtime_error(name);
        return *component;
    }
    // Serialised template; equal bytes before an edit and after its undo show that the undo
    // restored everything written.
    QByteArray Bytes() const { return TemplateWriter::Write(report.Template()); }
    QWidget *View() { return surface->viewport(); }

    // Where an object or band is drawn, in the viewport.
    QRectF Box(const char *name)
    {
        const Component *component = Find(name);
        const auto &layout = surface->Layout();
        // A view is found among the layout's objects and anything else as a band; both rects are
        // in page units and are converted corner by corner.
        if (const auto *view = dynamic_cast<const report::View *>(component))
            return ToViewport(layout.FindObject(view)->rect);
        return ToViewport(layout.FindBand(dynamic_cast<const Band *>(component))->rect);
    }
    QRectF ToViewport(const QRectF &page) const
    {
        return QRectF(surface->ToViewport(page.topLeft()), surface->ToViewport(page.bottomRight()));
    }
    QPoint Centre(const char *name) { return Box(name).center().toPoint(); }

    std::vector<QString> Selected() const
    {
        // Keeps the selection's own order, because tests compare whole vectors.
        std::vector<QString> names;
        for (const Component *component : selection->Items())
            names.push_back(component->Name);
        return names;
    }

    // A person's drag: press, a few steps of the way, release.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(View(), Qt::LeftButton, modifiers, from);
        // Quarter steps of the way: for a 40-pixel drag, the moves land at 10, 20, 30 and 40
        // pixels from the start.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(View(), from + (to - from) * step / 4);
        QTest::mouseRelease(View(), Qt::LeftButton, modifiers, to);
    }

    TfrxReport report;
    TfrxDesigner settings;
    std::unique_ptr<ReportDocument> document;
    std::unique_ptr<DesignSelection> selection;
    std::unique_ptr<DesignSurface> surface;
};

bool OnGrid(double units, double stepMm = 1)
{
    // Counts grid steps and accepts any value within 1e-4 of a whole step; with the default 1 mm
    // step, MmToUnits(3) gives 3.
    const double steps = units / MmToUnits(stepMm);
    return std::abs(steps - std::round(steps)) < 1e-4;
}

QByteArray PngFile(const QColor &colour, QSize size)
{
    // Builds PNG bytes of one colour in memory; the test writes them to a file and also expects
    // them back unchanged, so equal colour and size must give equal bytes.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(DesignSurface, DrawsThePageBandsAndCaptionsAsTheyStand)
{
    Designer d;
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("Memo1"));
    SavePng(d.surface->grab().toImage(), "designer-surface");
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, QPoint(2, 2));
    const QImage shot = d.View()->grab().toImage();
    // The paper is white at the printable area's corner, the data band's
    // gradient starts white and ends green in the middle, the price box is
    // black, and the data band's caption strip lies above the band.
    const QRectF band = d.Box("MasterData1");
    const QRectF price = d.Box("Memo1");
    // The sampled pixel lies 2 pixels inside the point 10 mm across and 10 mm down from the page
    // corner.
    EXPECT_EQ(shot.pixelColor(d.ToViewport(QRectF(QPointF(MmToUnits(10), MmToUnits(10)), QSizeF(1, 1))).center().toPoint() + QPoint(2, 2)),
              QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(price.topLeft().toPoint() + QPoint(3, 3)), QColor(Qt::black));
    const QColor caption = shot.pixelColor(band.topLeft().toPoint() + QPoint(band.width() - 5, -5));
    EXPECT_GT(caption.blue(), caption.red());
    const QColor middle = shot.pixelColor(band.center().toPoint() + QPoint(0, -5));
    EXPECT_GT(middle.green(), middle.red());
    // The data band's drawn top lies 17 mm below the report title's, within one unit.
    EXPECT_NEAR(band.top() - d.Box("ReportTitle1").top(), MmToUnits(17), 1);
}

// Real templates: each shows, and a click on any object picks the one drawn
// on top there.
TEST(DesignSurface, SampleTemplatesShowAndTheirObjectsArePicked)
{
    const QDir folder(testsupport::TemplateFixturesDir());
    const QStringList samples = folder.entryList({"*.fr3"}, QDir::Files);
    ASSERT_FALSE(samples.isEmpty());
    // Messages raised while the samples load are swallowed, and the previous handler is put back
    // after the loop.
    const auto quiet = platform::SetMessageHandler([](const QString &) {});
    for (const QString &sample : samples) {
        QFile file(folder.filePath(sample));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        Designer d(file.readAll());
        d.surface->FitToWidth();
        SavePng(d.surface->grab().toImage(), "designer-" + QFileInfo(sample).baseName());
        for (const auto &object : d.surface->Layout().Objects()) {
            // Objects under 2 units wide or high, or centred off the paper or outside the
            // viewport, are skipped because a click cannot be sure to reach them.
            const QRectF box = object.rect.normalized();
            if (box.width() < 2 || box.height() < 2 || !QRectF(QPointF(0, 0), d.surface->Layout().Page().Size()).contains(box.center()))
                continue;
            const QPoint at = d.surface->ToViewport(box.center()).toPoint();
            if (!d.View()->rect().contains(at))
                continue;
            QTest::mouseClick(d.View(), Qt::LeftButton, {}, at);
            // The expected pick is asked of the layout at the same page point, with a 3-pixel
            // tolerance made into page units by dividing by the zoom.
            const auto *top = d.surface->Layout().ObjectAt(d.surface->ToPage(at), 3 / d.surface->Zoom());
            ASSERT_NE(top, nullptr) << sample.toStdString();
            EXPECT_EQ(d.Selected(), std::vector<QString>{top->view->Name}) << sample.toStdString();
        }
    }
    platform::SetMessageHandler(quiet);
}

TEST(DesignSurface, ClickShiftClickRubberBandAndTabPick)
{
    Designer d;
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("Memo1"));
    EXPECT_EQ(d.Selected(), std::vector<QString>{"Memo1"});
    // Shift-click toggles: it adds Memo5 here and then removes Memo1.
    QTest::mouseClick(d.View(), Qt::LeftButton, Qt::ShiftModifier, d.Centre("Memo5"));
    EXPECT_EQ(d.Selected(), (std::vector<QString>{"Memo1", "Memo5"}));
    QTest::mouseClick(d.View(), Qt::LeftButton, Qt::ShiftModifier, d.Centre("Memo1"));
    EXPECT_EQ(d.Selected(), std::vector<QString>{"Memo5"});

    // A click on the caption picks the band; one on the paper outside every
    // band, the page.
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Box("MasterData1").topLeft().toPoint() + QPoint(20, -6));
    EXPECT_EQ(d.Selected(), std::vector<QString>{"MasterData1"});
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Box("MasterData1").bottomLeft().toPoint() + QPoint(20, 20));
    EXPECT_EQ(d.Selected(), std::vector<QString>{"Page1"});

    // A rubber band from below the band's lower left corner up over the
    // price and the word beside it; the gradient under them is caught too.
    const QRectF price = d.Box("Memo1");
    d.Drag(d.Box("MasterData1").bottomLeft().toPoint() + QPoint(2, 10), price.center().toPoint());
    EXPECT_EQ(d.Selected(), (std::vector<QString>{"Gradient1", "Memo1", "Memo5"}));

    // A right click picks what it is on for the menu's commands, and keeps
    // a selection that holds it.
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("Memo3"));
    // With Memo3 picked, a right click on Memo1 replaces the selection; later, a right click on
    // Memo5 inside a two-object selection keeps both.
    QTest::mouseClick(d.View(), Qt::RightButton, {}, d.Centre("Memo1"));
    EXPECT_EQ(d.Selected(), std::vector<QString>{"Memo1"});
    QTest::mouseClick(d.View(), Qt::LeftButton, Qt::ShiftModifier, d.Centre("Memo5"));
    QTest::mouseClick(d.View(), Qt::RightButton, {}, d.Centre("Memo5"));
    EXPECT_EQ(d.Selected(), (std::vector<QString>{"Memo1", "Memo5"}));

    // A double click on a picked object asks for its editor.
    QSignalSpy activated(d.surface.get(), &DesignSurface::ObjectActivated);
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("Memo3"));
    QTest::mouseDClick(d.View(), Qt::LeftButton, {}, d.Centre("Memo3"));
    ASSERT_EQ(activated.size(), 1);
    // The signal's first argument is the component pointer, read back from the spy as Component*.
    EXPECT_EQ(activated[0][0].value<Component *>(), d.Find("Memo3"));

    // Tab steps through the objects in drawing order and wraps around.
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("Memo5"));
    // From Memo5, Tab goes to BarCode1 and then wraps to Gradient1, so BarCode1 is drawn last and
    // Gradient1 first; Backtab steps back.
    QTest::keyClick(d.surface.get(), Qt::Key_Tab);
    EXPECT_EQ(d.Selected(), std::vector<QString>{"BarCode1"});
    QTest::keyClick(d.surface.get(), Qt::Key_Tab);
    EXPECT_EQ(d.Selected(), std::vector<QString>{"Gradient1"});
    QTest::keyClick(d.surface.get(), Qt::Key_Backtab);
    EXPECT_EQ(d.Selected(), std::vector<QString>{"BarCode1"});
}

TEST(DesignSurface, ADragMovesOnTheGridAsOneStepThatUndoesToTheSameBytes)
{
    Designer d;
    const QByteArray before = d.Bytes();
    auto &memo = d.Get<MemoView>("Memo1");
    const double left = memo.Left;
    const double top = memo.Top;
    // The 40 by 17 pixel drag snaps to the 1 mm grid, so each edge ends within half a millimetre
    // of the unsnapped place, and the whole drag is one undo step.
    d.Drag(d.Centre("Memo1"), d.Centre("Memo1") + QPoint(40, 17));
    EXPECT_TRUE(OnGrid(memo.Left)) << memo.Left;
    EXPECT_TRUE(OnGrid(memo.Top)) << memo.Top;
    EXPECT_NEAR(memo.Left, left + 40, MmToUnits(0.5));
    EXPECT_NEAR(memo.Top, top + 17, MmToUnits(0.5));
    EXPECT_EQ(d.document->UndoStack().count(), 1);
    // The surface followed the model: the box is drawn where it now lies.
    EXPECT_NEAR(d.Box("Memo1").left(), d.Box("MasterData1").left() + memo.Left, 0.01);

    d.document->UndoStack().undo();
    // Undo restores the written template byte for byte.
    EXPECT_EQ(d.Bytes(), before);

    // Without snapping the object follows the mouse exactly.
    d.surface->SetSnapToGrid(false);
    // At zoom 2 a pixel is half a unit, so a 30 by -10 pixel drag moves exactly 15 and -5 units
    // when nothing snaps.
    d.surface->SetZoom(2);
    d.Drag(d.Centre("Memo1"), d.Centre("Memo1") + QPoint(30, -10));
    EXPECT_NEAR(memo.Left, left + 15, 1e-6);
    EXPECT_NEAR(memo.Top, top - 5, 1e-6);
}

TEST(DesignSurface, AnObjectDraggedOntoAnotherBandMovesIntoIt)
{
    const QByteArray xml = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport><TfrxReportPage Name="Page1">
<TfrxPageHeader Name="PageHeader1" Top="20" Height="100" Width="700"><TfrxMemoView Name="Memo1" Left="37.7953" Top="18.89765" Width="100" Height="20" Text="a"/><TfrxMemoView Name="Memo2" Left="200" Top="80" Width="100" Height="20" Text="b"/></TfrxPageHeader>
<TfrxMasterData Name="MasterData1" Top="160" Height="100" Width="700"/>
</TfrxReportPage></TfrxReport>)";
    Designer d(xml);
    const QByteArray before = d.Bytes();
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("Memo1"));
    QTest::mouseClick(d.View(), Qt::LeftButton, Qt::ShiftModifier, d.Centre("Memo2"));
    // 170 pixels down: Memo1's corner lands on the data band, Memo2's below
    // it, on no band, so Memo2 stays in its own.
    d.Drag(d.Centre("Memo1"), d.Centre("Memo1") + QPoint(0, 170));
    auto &memo = d.Get<MemoView>("Memo1");
    EXPECT_EQ(memo.Parent(), d.Find("MasterData1"));
    EXPECT_EQ(memo.Text, "a");
    EXPECT_NEAR(memo.Left, 37.7953, 1e-3);
    // Top is now measured from the data band: 18.89765 plus the 170-pixel move, less the 140 units
    // between the bands' tops (160 minus 20), then snapped.
    EXPECT_NEAR(memo.Top, 18.89765 + 170 - 140, MmToUnits(0.5));
    EXPECT_TRUE(OnGrid(memo.Top));
    EXPECT_EQ(d.Find("Memo2")->Parent(), d.Find("PageHeader1"));
    // Memo2 keeps its band, and its Top grows by the full 170.
    EXPECT_NEAR(d.Get<MemoView>("Memo2").Top, 80 + 170, MmToUnits(0.5));
    EXPECT_EQ(d.Selected(), (std::vector<QString>{"Memo2", "Memo1"}));
    // Moving both objects and reparenting one is still a single undo step.
    EXPECT_EQ(d.document->UndoStack().count(), 1);
    d.document->UndoStack().undo();
    EXPECT_EQ(d.Bytes(), before);
}

TEST(DesignSurface, GripsResizeAndKeysNudge)
{
    Designer d;
    auto &barcode = d.Get<BarCodeView>("BarCode1");
    const double height = barcode.Height;
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("BarCode1"));
    const QRectF box = d.Box("BarCode1");
    // Over a grip the mouse shows which way it resizes.
    const struct
    {
        QPointF at;
        Qt::CursorShape shape;
    } grips[] = {{QPointF(box.center().x(), box.bottom()), Qt::SizeVerCursor},
                 {box.bottomRight(), Qt::SizeFDiagCursor},
                 {box.topRight(), Qt::SizeBDiagCursor},
                 {QPointF(box.left(), box.center().y()), Qt::SizeHorCursor},
                 {box.center(), Qt::ArrowCursor}};
    for (const auto &grip : grips) {
        QTest::mouseMove(d.View(), grip.at.toPoint());
        EXPECT_EQ(d.View()->cursor().shape(), grip.shape) << grip.at.x() << ',' << grip.at.y();
    }
    // The bottom grip, pulled 20 pixels down, lands the bottom edge on the grid.
    d.Drag(QPointF(box.center().x(), box.bottom()).toPoint(), QPointF(box.center().x(), box.bottom() + 20).toPoint());
    EXPECT_NEAR(barcode.Height, height + 20, MmToUnits(0.5));
    // What snaps is the bottom edge, Top plus Height, not the Height itself.
    EXPECT_TRUE(OnGrid(barcode.Top + barcode.Height));
    EXPECT_EQ(d.Selected(), std::vector<QString>{"BarCode1"});

    auto &memo = d.Get<MemoView>("Memo5");
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("Memo5"));
    const double left = memo.Left, top = memo.Top, width = memo.Width, tall = memo.Height;
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double dLeft, dTop, dWidth, dHeight;
    };
    // Deltas are cumulative from the start values, one unit per key: Right then Down gives (1, 1),
    // and Left and Up return to (0, 0). With Shift the same keys change Width and Height instead.
    const Case cases[] = {
        {Qt::Key_Right, {}, 1, 0, 0, 0},
        {Qt::Key_Down, {}, 1, 1, 0, 0},
        {Qt::Key_Left, {}, 0, 1, 0, 0},
        {Qt::Key_Up, {}, 0, 0, 0, 0},
        {Qt::Key_Right, Qt::ShiftModifier, 0, 0, 1, 0},
        {Qt::Key_Down, Qt::ShiftModifier, 0, 0, 1, 1},
        {Qt::Key_Left, Qt::ShiftModifier, 0, 0, 0, 1},
    };
    for (const Case &c : cases) {
        QTest::keyClick(d.surface.get(), c.key, c.modifiers);
        EXPECT_NEAR(memo.Left, left + c.dLeft, 1e-6) << c.key;
        EXPECT_NEAR(memo.Top, top + c.dTop, 1e-6) << c.key;
        EXPECT_NEAR(memo.Width, width + c.dWidth, 1e-6) << c.key;
        EXPECT_NEAR(memo.Height, tall + c.dHeight, 1e-6) << c.key;
    }
}

TEST(DesignSurface, ABandMovesByItsCaptionWithItsObjectsAndGrowsByItsGrip)
{
    Designer d;
    auto &band = d.Get<Band>("MasterData1");
    auto &memo = d.Get<MemoView>("Memo1");
    const double top = band.Top, height = band.Height, memoTop = memo.Top;
    const QPoint caption = d.Box("MasterData1").topLeft().toPoint() + QPoint(40, -6);
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("Memo1"));
    // Memo1 and the band's caption are picked together, and the drag starts on the caption, so the
    // band is what moves.
    QTest::mouseClick(d.View(), Qt::LeftButton, Qt::ShiftModifier, caption);
    d.Drag(caption, caption + QPoint(25, 30));
    // Only down: a band keeps its left edge. The memo goes with its band
    // and keeps its place in it.
    EXPECT_NEAR(band.Top, top + 30, MmToUnits(0.5));
    EXPECT_TRUE(OnGrid(band.Top));
    // The 25-pixel sideways part of the drag is dropped, and Left stays 0.
    EXPECT_DOUBLE_EQ(band.Left, 0);
    EXPECT_DOUBLE_EQ(memo.Top, memoTop);
    // Moving the band is one undo step.
    EXPECT_EQ(d.document->UndoStack().count(), 1);

    // The caption moved 30 pixels down with its band, so the click follows it to pick the band
    // alone.
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, caption + QPoint(0, 30));
    ASSERT_EQ(d.Selected(), std::vector<QString>{"MasterData1"});
    const QRectF box = d.Box("MasterData1");
    // Pulling the bottom grip 40 pixels grows Height by 40; Shift+Up then takes off one unit.
    d.Drag(QPointF(box.center().x(), box.bottom()).toPoint(), QPointF(box.center().x(), box.bottom() + 40).toPoint());
    EXPECT_NEAR(band.Height, height + 40, MmToUnits(0.5));
    QTest::keyClick(d.surface.get(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_NEAR(band.Height, height + 39, MmToUnits(0.5));
}

TEST(DesignSurface, ABandAddedThroughTheDocumentShowsWithItsCaption)
{
    Designer d;
    auto band = DesignObjects::NewBand(d.report.Template(), "TfrxPageFooter", MmToUnits(190));
    // Top is set before the band goes in through the document, so it is one insertion.
    band->Top = MmToUnits(100);
    std::vector<std::unique_ptr<Component>> bands;
    bands.push_back(std::move(band));
    d.document->InsertObjects(*d.Find("Page1"), std::move(bands));
    const QRectF box = d.Box("PageFooter1");
    // The footer's drawn top is expected 78 mm (100 minus 22) below the data band's drawn top, so
    // the new band is laid out as soon as it is inserted.
    EXPECT_NEAR(box.top() - d.Box("MasterData1").top(), MmToUnits(100 - 22), 1);
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, box.topLeft().toPoint() + QPoint(30, -6));
    EXPECT_EQ(d.Selected(), std::vector<QString>{"PageFooter1"});
    // In insert mode, the next click inside the new footer places a memo there; Memo2 is the first
    // free memo name.
    d.surface->BeginInsert("TfrxMemoView");
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, box.topLeft().toPoint() + QPoint(30, 10));
    EXPECT_EQ(d.Find("Memo2")->Parent(), d.Find("PageFooter1"));
}

TEST(DesignSurface, DeleteFrontBackAndSelectAllGoThroughTheHistory)
{
    Designer d;
    const QByteArray before = d.Bytes();
    auto *band = d.Find("MasterData1");
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("Memo5"));
    d.surface->BringToFront();
    // BringToFront makes Memo5 the band's last child, and SendToBack then makes it the first.
    EXPECT_EQ(band->ChildAt(band->ChildCount() - 1)->Name, "Memo5");
    d.surface->SendToBack();
    EXPECT_EQ(band->ChildAt(0)->Name, "Memo5");
    // The word is now under the gradient: a click there finds the gradient.
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("Memo5"));
    EXPECT_EQ(d.Selected(), std::vector<QString>{"Gradient1"});

    // Ctrl+A picks all five objects on the band.
    QTest::keyClick(d.surface.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(d.Selected().size(), 5u);
    QTest::keyClick(d.surface.get(), Qt::Key_Delete);
    EXPECT_EQ(band->ChildCount(), 0u);
    EXPECT_TRUE(d.Selected().empty());
    // Three undos reverse the delete, the send to back and the bring to front, and the original
    // bytes come back.
    d.document->UndoStack().undo();
    d.document->UndoStack().undo();
    d.document->UndoStack().undo();
    EXPECT_EQ(d.Bytes(), before);
}

TEST(DesignSurface, CopiedObjectsPasteIntoAnotherDesignerUnderFreeNames)
{
    Designer from;
    QTest::mouseClick(from.View(), Qt::LeftButton, {}, from.Centre("Memo1"));
    QTest::mouseClick(from.View(), Qt::LeftButton, Qt::ShiftModifier, from.Centre("BarCode1"));
    QTest::keyClick(from.surface.get(), Qt::Key_C, Qt::ControlModifier);
    // Copy puts the objects on the clipboard in their own MIME type, and also as plain text
    // holding the template markup.
    const QMimeData *data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(kObjectsMimeType));
    EXPECT_TRUE(data->text().contains("TfrxMemoView"));

    // Pasted beside the originals, the copies take the next free names and
    // keep every property, the foreign ones included.
    QTest::keyClick(from.surface.get(), Qt::Key_V, Qt::ControlModifier);
    // The copies take Memo2 and BarCode2, the first free names, and land in the same band as the
    // originals.
    EXPECT_EQ(from.Selected(), (std::vector<QString>{"Memo2", "BarCode2"}));
    EXPECT_EQ(from.Get<MemoView>("Memo2").Text, from.Get<MemoView>("Memo1").Text);
    EXPECT_EQ(from.Get<MemoView>("Memo2").FormatStr, "%2.0n");
    EXPECT_EQ(from.Get<BarCodeView>("BarCode2").Expression, from.Get<BarCodeView>("BarCode1").Expression);
    EXPECT_EQ(from.Find("Memo2")->Parent(), from.Find("MasterData1"));
    // Pasting two objects is one undo step.
    EXPECT_EQ(from.document->UndoStack().count(), 1);

    // In another designer, whose band is selected.
    const QByteArray other = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport><TfrxReportPage Name="Page1"><TfrxPageHeader Name="PageHeader1" Top="20" Height="100" Width="700"/></TfrxReportPage></TfrxReport>)";
    Designer to(other);
    QTest::mouseClick(to.View(), Qt::LeftButton, {}, to.Centre("PageHeader1"));
    QTest::keyClick(to.surface.get(), Qt::Key_V, Qt::ControlModifier);
    // The target template has no objects, so the copies keep their original names, and they go
    // into the band picked there.
    EXPECT_EQ(to.Selected(), (std::vector<QString>{"Memo1", "BarCode1"}));
    EXPECT_EQ(to.Find("Memo1")->Parent(), to.Find("PageHeader1"));
    EXPECT_EQ(to.Get<MemoView>("Memo1").Font.Height, -48);

    // Cut is a copy and a delete.
    QTest::keyClick(to.surface.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(to.Find("Memo1"), nullptr);
    QTest::keyClick(to.surface.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_NE(to.Find("Memo1"), nullptr);

    // A band travels with its objects, all of them under free names.
    QTest::mouseClick(from.View(), Qt::LeftButton, {}, from.Box("MasterData1").topLeft().toPoint() + QPoint(20, -6));
    QTest::keyClick(from.surface.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(from.surface.get(), Qt::Key_V, Qt::ControlModifier);
    // The pasted band has seven children: the five originals plus the Memo2 and BarCode2 pasted
    // earlier. Its first memo becomes Memo4, because Memo1, Memo2, Memo3 and Memo5 are taken, and
    // the children keep their order.
    EXPECT_EQ(from.Selected(), std::vector<QString>{"MasterData2"});
    const Component *band = from.Find("MasterData2");
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->Parent(), from.Find("Page1"));
    ASSERT_EQ(band->ChildCount(), 7u);
    EXPECT_EQ(band->ChildAt(0)->Name, "Gradient2");
    EXPECT_EQ(band->ChildAt(1)->Name, "Memo4");

    // Template text from elsewhere, as plain text, pastes too; other text
    // pastes nothing.
    auto *text = new QMimeData;
    // A template fragment put on the clipboard as plain text is parsed and pasted into the picked
    // band.
    text->setText(R"(<TfrxReport><TfrxReportPage Name="P"><TfrxShapeView Name="Shape1" Left="5" Top="5" Width="20" Height="20"/></TfrxReportPage></TfrxReport>)");
    QApplication::clipboard()->setMimeData(text);
    QTest::keyClick(to.surface.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(to.Find("Shape1")->Parent(), to.Find("PageHeader1"));
    const int steps = to.document->UndoStack().count();
    QApplication::clipboard()->setText("Shape1, 20 by 20");
    QTest::keyClick(to.surface.get(), Qt::Key_V, Qt::ControlModifier);
    // Text that does not parse as a template adds no undo step.
    EXPECT_EQ(to.document->UndoStack().count(), steps);
}

TEST(DesignSurface, AClickPlacesTheObjectAskedFor)
{
    Designer d;
    const QRectF band = d.Box("MasterData1");
    struct Case
    {
        const char *className;
        const char *name;
    };
    const Case cases[] = {{"TfrxMemoView", "Memo2"},     {"TfrxBarCodeView", "BarCode2"}, {"TfrxLineView", "Line1"},
                          {"TfrxShapeView", "Shape1"},   {"TfrxGradientView", "Gradient2"}, {"TfrxMemoView", "Memo4"}};
    // Memo3 exists, so the second new memo is Memo4.
    for (const Case &c : cases) {
        d.surface->BeginInsert(QString::fromLatin1(c.className));
        // The click falls 101 by 53 pixels from the band's top left; the object snaps to the grid
        // and its Left lands within half a millimetre of 101.
        QTest::mouseClick(d.View(), Qt::LeftButton, {}, band.topLeft().toPoint() + QPoint(101, 53));
        ASSERT_EQ(d.Selected(), std::vector<QString>{c.name}) << c.className;
        const auto &view = d.Get<report::View>(c.name);
        EXPECT_EQ(view.ClassName, c.className);
        EXPECT_EQ(view.Parent(), d.Find("MasterData1"));
        EXPECT_TRUE(OnGrid(view.Left) && OnGrid(view.Top)) << c.className;
        EXPECT_NEAR(view.Left, 101, MmToUnits(0.5));
        // Each placement ends insert mode, so every case calls BeginInsert again.
        EXPECT_FALSE(d.surface->IsInserting());
    }
    // A new memo takes the designer settings' default font.
    EXPECT_EQ(d.Get<MemoView>("Memo4").Font, d.settings.DefaultFont);
    // Six placements make six undo steps; the refused tries below add none.
    EXPECT_EQ(d.document->UndoStack().count(), 6);

    // Escape gives up; a click outside the printable area places nothing.
    d.surface->BeginInsert("TfrxMemoView");
    QTest::keyClick(d.surface.get(), Qt::Key_Escape);
    EXPECT_FALSE(d.surface->IsInserting());
    d.surface->BeginInsert("TfrxMemoView");
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(d.document->UndoStack().count(), 6);
}

TEST(DesignSurface, APictureIsStoredAsTheTemplatesStoreThem)
{
    Designer d;
    QTemporaryDir dir;
    const QString png = dir.filePath("red.png");
    const QString text = dir.filePath("notes.png");
    {
        QFile file(png);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PngFile(Qt::red, QSize(40, 20)));
        QFile notes(text);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture");
    }
    QStringList messages;
    const auto previous = platform::SetMessageHandler([&](const QString &m) { messages << m; });
    QString chosen = png;
    // The chooser returns whatever chosen holds, so the test decides the file for each insert, and
    // an empty string acts as a cancelled choice.
    d.surface->SetImageFileChooser([&] { return chosen; });
    const QPoint at = d.Box("MasterData1").topLeft().toPoint() + QPoint(30, 30);
    d.surface->BeginInsert("TfrxPictureView");
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, at);
    auto &picture = d.Get<PictureView>("Picture1");
    // The picture keeps the file's bytes exactly, and its size in units matches the image's 40 by
    // 20 pixels.
    EXPECT_EQ(picture.ImageBytes(), PngFile(Qt::red, QSize(40, 20)));
    // The stored PictureData begins with these six bytes, while ImageBytes gives the plain PNG, so
    // the stored form differs from the image bytes.
    EXPECT_TRUE(picture.PictureData.startsWith(QByteArray("\x04" "Data" "\x0a", 6)));
    EXPECT_DOUBLE_EQ(picture.Width, 40);
    EXPECT_DOUBLE_EQ(picture.Height, 20);
    // Written and read back, the picture is still there.
    report::Report copy;
    TemplateReader::Read(d.Bytes(), copy);
    EXPECT_EQ(dynamic_cast<PictureView *>(copy.FindComponent("Picture1"))->ImageBytes(), picture.ImageBytes());

    // A file that is no picture is named in a message; a cancelled choice
    // says nothing. Neither places anything.
    for (const QString &file : {text, QString()}) {
        chosen = file;
        d.surface->BeginInsert("TfrxPictureView");
        QTest::mouseClick(d.View(), Qt::LeftButton, {}, at);
        EXPECT_EQ(d.Find("Picture2"), nullptr);
    }
    // Only the file that is no picture raised a message, and the message names it.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("notes.png"));
    platform::SetMessageHandler(previous);
}

TEST(DesignSurface, AFieldDroppedOnABandBecomesABoundMemo)
{
    Designer d;
    // Sends enter, move and drop by hand with the field MIME type, and returns whether the move
    // was accepted, that is, whether the surface would take a drop there.
    auto drop = [&](const QByteArray &payload, QPoint at) {
        QMimeData data;
        data.setData(kFieldMimeType, payload);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(d.View(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(d.View(), &move);
        QDropEvent dropEvent(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(d.View(), &dropEvent);
        return move.isAccepted();
    };
    const QPoint onBand = d.Box("MasterData1").bottomLeft().toPoint() + QPoint(40, -20);
    EXPECT_TRUE(drop(R"(K."f_f2")", onBand));
    auto &memo = d.Get<MemoView>("Memo2");
    // The new memo shows the bracketed reference and is bound to a dataset: DataSetName is the
    // alias before the dot, DataField the quoted field name.
    EXPECT_EQ(memo.Text, R"([K."f_f2"])");
    EXPECT_EQ(memo.DataSetName, "K");
    EXPECT_EQ(memo.DataSet, "frxDBDataset1");
    EXPECT_EQ(memo.DataField, "f_f2");
    EXPECT_EQ(memo.Parent(), d.Find("MasterData1"));
    EXPECT_EQ(d.Selected(), std::vector<QString>{"Memo2"});

    // Not on a band, or no field: nothing.
    EXPECT_FALSE(drop(R"(K."f_f3")", d.Box("MasterData1").bottomLeft().toPoint() + QPoint(40, 30)));
    drop("nothing here", onBand);
    EXPECT_EQ(d.Find("Memo4"), nullptr);
}

TEST(DesignSurface, AnObjectPickedElsewhereOnAnotherPageBringsThatPage)
{
    const QByteArray xml = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport><TfrxReportPage Name="Page1"><TfrxPageHeader Name="PageHeader1" Top="20" Height="100" Width="700"><TfrxMemoView Name="Memo1" Left="10" Top="10" Width="100" Height="20"/></TfrxPageHeader></TfrxReportPage>
<TfrxReportPage Name="Page2"><TfrxPageHeader Name="PageHeader2" Top="20" Height="100" Width="700"><TfrxMemoView Name="Memo2" Left="300" Top="50" Width="100" Height="20"/></TfrxPageHeader></TfrxReportPage></TfrxReport>)";
    Designer d(xml);
    EXPECT_EQ(d.surface->PageIndex(), 0);
    // Picking through the selection object, not the surface, still makes the surface show the page
    // that holds Memo2.
    d.selection->Select(d.Find("Memo2"));
    EXPECT_EQ(d.surface->PageIndex(), 1);
    // The keys act on it there.
    QTest::keyClick(d.surface.get(), Qt::Key_Right);
    // Right moves it one unit, from 300 to 301.
    EXPECT_DOUBLE_EQ(d.Get<MemoView>("Memo2").Left, 301);
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("Memo2"));
    EXPECT_EQ(d.Selected(), std::vector<QString>{"Memo2"});
}

TEST(DesignSurface, ZoomStaysWithinItsRangeAndFitsTheWidth)
{
    Designer d;
    const struct
    {
        double asked, got;
    } cases[] = {{0.1, 0.5}, {0.5, 0.5}, {1.5, 1.5}, {4, 4}, {10, 4}};
    for (const auto &c : cases) {
        d.surface->SetZoom(c.asked);
        EXPECT_DOUBLE_EQ(d.surface->Zoom(), c.got);
    }
    // Ctrl and the wheel zoom in and out by a quarter a notch.
    d.surface->SetZoom(1);
    // An angle delta of 120 is one wheel notch; with Ctrl held it takes the zoom from 1 to 1.25.
    QWheelEvent wheel(QPointF(100, 100), d.View()->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(d.View(), &wheel);
    EXPECT_DOUBLE_EQ(d.surface->Zoom(), 1.25);

    d.surface->FitToWidth();
    const QRectF page = d.ToViewport(QRectF(QPointF(0, 0), d.surface->Layout().Page().Size()));
    // FitToWidth leaves about 20 pixels between the page and each side of the viewport.
    EXPECT_NEAR(page.left(), 20, 1);
    EXPECT_NEAR(page.right(), d.View()->width() - 20, 1);
    // The read-out of the mouse's place is in millimetres from the paper's
    // corner, whatever the zoom.
    QSignalSpy position(d.surface.get(), &DesignSurface::CursorPosition);
    QTest::mouseMove(d.View(), d.surface->ToViewport(QPointF(MmToUnits(40), MmToUnits(25))).toPoint());
    ASSERT_FALSE(position.isEmpty());
    // The signal gives millimetres; the point 40 by 25 mm comes back within 0.3 mm.
    const QPointF mm = position.last()[0].toPointF();
    EXPECT_NEAR(mm.x(), 40, 0.3);
    EXPECT_NEAR(mm.y(), 25, 0.3);

    // Clicks still find objects at the new zoom.
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("Memo5"));
    EXPECT_EQ(d.Selected(), std::vector<QString>{"Memo5"});
}

TEST(DesignSurface, ObjectsTheEngineCannotDrawAreMovedResizedAndDeleted)
{
    const QByteArray xml = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport><TfrxReportPage Name="Page1"><TfrxMasterData Name="MasterData1" Top="40" Height="300" Width="700">
<TfrxChartView Name="Chart1" Left="100" Top="40" Width="200" Height="120" PropData="0102" HighlightColor="0"/>
<TfrxTableObject Name="Table1" Left="400" Top="40" Width="150" Height="60"><TfrxTableColumn Name="C1" Width="75"/></TfrxTableObject>
</TfrxMasterData></TfrxReportPage></TfrxReport>)";
    Designer d(xml);
    // Both show as frames labelled with their name and kind.
    const QRectF table = d.Box("Table1");
    EXPECT_NEAR(table.width(), 150, 0.01);
    const QImage shot = d.View()->grab().toImage();
    const QPoint edge = table.topLeft().toPoint() + QPoint(40, 0);
    // The frame's top edge may fall on the box's top row or the row above it, so either row being
    // non-white passes.
    EXPECT_TRUE(shot.pixelColor(edge) != Qt::white || shot.pixelColor(edge - QPoint(0, 1)) != Qt::white);
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, table.center().toPoint());
    QTest::keyClick(d.surface.get(), Qt::Key_Down);
    // Down nudges Top from 40 to 41, and the table's column element is still written exactly as
    // loaded.
    EXPECT_DOUBLE_EQ(d.Get<report::View>("Table1").Top, 41);
    EXPECT_TRUE(d.Bytes().contains(R"(<TfrxTableColumn Name="C1" Width="75"/>)"));
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("Chart1"));
    auto &chart = d.Get<ChartView>("Chart1");
    d.Drag(d.Centre("Chart1"), d.Centre("Chart1") + QPoint(38, 0));
    EXPECT_NEAR(chart.Left, 100 + 38, MmToUnits(0.5));
    const QRectF box = d.Box("Chart1");
    d.Drag(box.bottomRight().toPoint(), box.bottomRight().toPoint() + QPoint(19, 19));
    // The resize is allowed a full millimetre, twice the tolerance used for moves.
    EXPECT_NEAR(chart.Width, 200 + 19, MmToUnits(1));
    const QByteArray written = d.Bytes();
    // Attributes the edits never touched, such as PropData and HighlightColor, are still written
    // out.
    EXPECT_TRUE(written.contains(R"(PropData="0102")"));
    EXPECT_TRUE(written.contains(R"(HighlightColor="0")"));
    QTest::keyClick(d.surface.get(), Qt::Key_Delete);
    EXPECT_EQ(d.Find("Chart1"), nullptr);
}

// A window may let its document and selection go before its child widgets.
TEST(DesignSurface, GoesQuietlyAfterItsDocumentAndSelection)
{
    Designer d;
    QTest::mouseClick(d.View(), Qt::LeftButton, {}, d.Centre("Memo1"));
    // The parts go in the reverse of build order, so the surface is the last one left, after its
    // document and selection are gone.
    d.selection.reset();
    d.document.reset();
    d.surface.reset();
    // The report no longer tells the surface of changes.
    d.report.LoadFromTemplateBytes(display::BuiltInPriceTemplate());
    EXPECT_NE(d.Find("Memo1"), nullptr);
}

TEST(DesignSurface, RedrawsWhenTheModelChangesElsewhere)
{
    Designer d;
    auto &memo = d.Get<MemoView>("Memo5");
    const QRectF before = d.Box("Memo5");
    // SetProperty takes the value as text. The surface redraws Memo5 200 units from its band's
    // left, and after undo it is drawn back in its old place.
    d.document->SetProperty(memo, "Left", "200");
    EXPECT_NEAR(d.Box("Memo5").left(), d.Box("MasterData1").left() + 200, 0.01);
    d.document->UndoStack().undo();
    EXPECT_NEAR(d.Box("Memo5").left(), before.left(), 0.01);
}

} // namespace report::designer
