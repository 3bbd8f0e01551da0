// The design surface on a page of 1,000 memos (ten bands of 100), on the
// offscreen platform at 1280 x 900: one step of a drag (the mouse moves, the
// object follows on the grid, the view repaints) against the end of the drag
// (one change of the model, the page laid out anew and repainted).

#include "platform/report/designer/DesignSelection.h"
#include "platform/report/designer/DesignSurface.h"
#include "platform/report/designer/ReportDocument.h"
#include "platform/report/designer/TfrxDesigner.h"
#include "platform/report/template/View.h"
#include "platform/report/ui/TfrxReport.h"

#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// Band k (counting from 0) has Top 20 + k * 105, so its 90-unit height leaves 15 units before the
// next band. Within a band, memo i sits on a 10-column grid: Left (i % 10) * 71, Top (i / 10) * 9.
// Memo names run from 1 to 1000 across all bands. For example, Memo455 has number 454, which puts
// it in band 4 with i = 54, at Left 284, Top 45. The field in its text cycles through f_f1 to f_f4
// by number % 4 + 1.
QByteArray ThousandMemos()
{
    QByteArray xml = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.4.17"><TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297">)";
    int number = 0;
    for (int band = 0; band < 10; ++band) {
        xml += QStringLiteral(R"(<TfrxMasterData Name="MasterData%1" Top="%2" Height="90" Width="718.1107">)")
                   .arg(band + 1)
                   .arg(20 + band * 105)
                   .toUtf8();
        for (int i = 0; i < 100; ++i, ++number) {
            xml += QStringLiteral(R"(<TfrxMemoView Name="Memo%1" Left="%2" Top="%3" Width="68" Height="16" )"
                                  R"(Font.Height="-11" Font.Name="Tahoma" ParentFont="False" Frame.Typ="15" )"
                                  R"(HAlign="haCenter" Text="[K.&#34;f_f%4&#34;]"/>)")
                       .arg(number + 1)
                       .arg((i % 10) * 71)
                       .arg((i / 10) * 9)
                       .arg(number % 4 + 1)
                       .toUtf8();
        }
        xml += "</TfrxMasterData>";
    }
    return xml + "</TfrxReportPage></TfrxReport>";
}

struct Surface
{
    // The order of setup matters: the document and the selection wrap the loaded report and its
    // template, and the surface is built over both.
    Surface()
    {
        report.LoadFromTemplateBytes(ThousandMemos());
        document = std::make_unique<ReportDocument>(report);
        selection = std::make_unique<DesignSelection>(report.Template());
        surface = std::make_unique<report::designer::DesignSurface>(*document, *selection, settings);
        surface->resize(1280, 900);
        surface->show();
        if (!QTest::qWaitForWindowExposed(surface.get()))
            qFatal("The design surface was never shown.");
        // This paints once before any timing, so the first timed step does not carry the first
        // paint.
        surface->viewport()->repaint();
    }

    // Where the memo of this name is drawn, in the viewport.
    QPoint Centre(const char *name)
    {
        const auto *view = dynamic_cast<const report::View *>(report.Template().FindComponent(name));
        // The laid-out rectangle is in surface coordinates. ToViewport maps its centre into the
        // viewport, and toPoint rounds it to whole pixels for the mouse events.
        return surface->ToViewport(surface->Layout().FindObject(view)->rect.center()).toPoint();
    }

    TfrxReport report;
    TfrxDesigner settings;
    std::unique_ptr<ReportDocument> document;
    std::unique_ptr<DesignSelection> selection;
    std::unique_ptr<report::designer::DesignSurface> surface;
};

void BM_DragStep(benchmark::State &state)
{
    Surface s;
    QWidget *view = s.surface->viewport();
    const QPoint from = s.Centre("Memo455");
    // The press and the first move happen before the loop, so each timed iteration is only a move
    // within the drag already begun, plus a repaint.
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, from + QPoint(10, 10));
    int step = 0;
    for (auto _ : state) {
        ++step;
        // The offsets cycle x through 10..49 and y through 10..34, so a position repeats only
        // every 200 steps. For example, step 39 gives (49, 24) and step 40 gives (10, 25).
        QTest::mouseMove(view, from + QPoint(10 + step % 40, 10 + step % 25));
        view->repaint();
    }
    // The release happens after timing has ended and returns to the press point.
    QTest::mouseRelease(view, Qt::LeftButton, {}, from);
}

void BM_DropAndRedraw(benchmark::State &state)
{
    Surface s;
    QWidget *view = s.surface->viewport();
    const QPoint from = s.Centre("Memo455");
    int step = 0;
    for (auto _ : state) {
        // Even steps press at from and drop 8 to the right. Odd steps press at that spot and drop
        // back at from. So the memo shuttles over 8 pixels and never drifts.
        const QPoint to = from + QPoint(step % 2 == 0 ? 8 : 0, 0);
        const QPoint back = from + QPoint(step % 2 == 0 ? 0 : 8, 0);
        ++step;
        // The press and both moves are untimed. The half-way move gives the drag an intermediate
        // point before the drop position.
        state.PauseTiming();
        QTest::mousePress(view, Qt::LeftButton, {}, back);
        QTest::mouseMove(view, back + (to - back) / 2);
        QTest::mouseMove(view, to);
        state.ResumeTiming();
        // Only the drop and the repaint that follows it are timed.
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        view->repaint();
    }
}

} // namespace

BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DropAndRedraw)->Unit(benchmark::kMillisecond);
