// The designer's panels following one drag step: the surface moves the
// selected objects of a template of 1,000 memos by one unit (one undo step
// of one gesture), and the inspector and the object tree catch up when
// control returns to the event loop. First arg: how many objects are
// selected.
// Run a Release or RelWithDebInfo build on the offscreen platform.
#include "platform/report/designer/DesignSelection.h"
#include "platform/report/designer/ObjectTree.h"
#include "platform/report/designer/PropertyInspector.h"
#include "platform/report/designer/ReportDocument.h"
#include "platform/report/template/ModelEditing.h"
#include "platform/report/template/TemplateText.h"
#include "platform/report/ui/TfrxReport.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kObjects = 1000;

QByteArray ManyMemos()
{
    QByteArray xml = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.4.17">
  <TfrxReportPage Name="Page1">
    <TfrxMasterData Name="MasterData1" Height="317.48052" Left="0" Top="83.14966" Width="718.1107">
)";
    for (int i = 0; i < kObjects; ++i)
        xml += QStringLiteral(R"(      <TfrxMemoView Name="Memo%1" Left="%2" Top="%3" Width="60" Height="20" Font.Height="-13" Font.Name="Tahoma" Text="[K.&#34;nam_k&#34;]"/>
)")
                   .arg(i)
                   .arg(i % 10 * 70)
                   .arg(i / 10 * 3)
                   .toUtf8();
    xml += "    </TfrxMasterData>\n  </TfrxReportPage>\n</TfrxReport>\n";
    return xml;
}

// Second arg: 1 with the panels, 0 without them, for the share of the
// document's own step.
void BM_DragStep(benchmark::State &state)
{
    TfrxReport report;
    report.LoadFromTemplateBytes(ManyMemos());
    ReportDocument document(report);
    DesignSelection selection(report.Template());
    std::unique_ptr<PropertyInspector> inspector;
    std::unique_ptr<ObjectTree> tree;
    if (state.range(1) != 0) {
        inspector = std::make_unique<PropertyInspector>(document, selection);
        tree = std::make_unique<ObjectTree>(document, selection);
        inspector->show();
        tree->show();
    }
    std::vector<report::Component *> picked;
    for (int i = 0; i < state.range(0); ++i)
        picked.push_back(report.Template().FindComponent(QStringLiteral("Memo%1").arg(i)));
    selection.Set(picked);
    QApplication::processEvents();
    const int gesture = document.NewGesture();
    double left = 0;
    for (auto _ : state) {
        left += 1;
        std::vector<PropertyChange> changes;
        for (report::Component *object : picked)
            changes.push_back({object, QStringLiteral("Left"), report::templatetext::FormatNumber(left)});
        document.SetProperties(changes, QStringLiteral("Move"), gesture);
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_DragStep)
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({kObjects, 1})
    ->Args({kObjects, 0})
    ->Unit(benchmark::kMillisecond);
