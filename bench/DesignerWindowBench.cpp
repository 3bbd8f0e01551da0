// The designer opened on the built-in price template and drawn once, on the
// offscreen platform at 1280 x 800: the window with its page, panels and
// commands built, shown, and painted into a picture, then closed.

#include "display/template/BuiltInTemplate.h"
#include "platform/report/designer/DesignerWindow.h"
#include "platform/report/designer/TfrxDesigner.h"
#include "platform/report/ui/TfrxReport.h"

#include <QStandardPaths>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void BM_DesignerOpenAndDrawn(benchmark::State &state)
{
    QStandardPaths::setTestModeEnabled(true);
    TfrxReport report;
    report.LoadFromTemplateBytes(display::BuiltInPriceTemplate());
    const TfrxDesigner settings;
    for (auto _ : state) {
        DesignerWindow window(report, settings);
        window.setGeometry(0, 0, 1280, 800);
        window.show();
        benchmark::DoNotOptimize(window.grab());
        window.hide();
    }
}
BENCHMARK(BM_DesignerOpenAndDrawn)->Unit(benchmark::kMillisecond);

} // namespace
