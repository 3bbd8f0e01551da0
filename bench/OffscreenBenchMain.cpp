#include "platform/report/render/ReportFonts.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The main of every benchmark that draws: one application on the offscreen
// platform (unless the caller names another), with the report fonts that the
// program installs, so that text measures as it does in the program.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    report::render::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
