/*
 * Registers itself as the report designer hook for its lifetime and, when asked, runs a modal
 * designer window on a report.
 */
#include "platform/report/designer/TfrxDesigner.h"

#include "platform/report/designer/DesignerWindow.h"

TfrxDesigner::TfrxDesigner(QObject *parent) : QObject(parent)
{
    ReportDesignerHook::Install(this);
}

TfrxDesigner::~TfrxDesigner()
{
    ReportDesignerHook::Remove(this);
}

void TfrxDesigner::DesignModal(TfrxReport &report)
{
    DesignerWindow window(report, *this);
    window.Exec();
}
