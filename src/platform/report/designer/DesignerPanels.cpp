/*
 * Builds the designer's three docks and opens the memo text editor when asked. The constructor
 * creates the object tree and the property inspector on the shared document and selection, and a
 * data tree filled with the host's datasets. It then docks them: objects above data on the left,
 * properties on the right. Each dock is created with the window as its parent.
 */
#include "platform/report/designer/DesignerPanels.h"

#include "platform/report/designer/DataTree.h"
#include "platform/report/designer/MemoTextEditor.h"
#include "platform/report/designer/ObjectTree.h"
#include "platform/report/designer/PropertyInspector.h"
#include "platform/report/designer/ReportDocument.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/ui/TfrxReport.h"

#include <QDockWidget>
#include <QMainWindow>

namespace {

QDockWidget *AddDock(QMainWindow &window, const QString &name, const QString &title, QWidget *content,
                     Qt::DockWidgetArea area)
{
    // Only movable and floatable: without the closable feature a dock shows no close button, so
    // the operator cannot close a panel away.
    auto *dock = new QDockWidget(title, &window);
    dock->setObjectName(name); // the window's saved layout finds it by name
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(content);
    window.addDockWidget(area, dock);
    return dock;
}

} // namespace

DesignerPanels::DesignerPanels(QMainWindow &window, ReportDocument &document, DesignSelection &selection)
    : QObject(&window), window_(window), document_(document),
      objects_(new ObjectTree(document, selection)),
      properties_(new PropertyInspector(document, selection)),
      data_(new DataTree)
{
    data_->SetDataSets(document.Host().DataSets());
    AddDock(window, QStringLiteral("ObjectsDock"), tr("Objects"), objects_, Qt::LeftDockWidgetArea);
    QDockWidget *data = AddDock(window, QStringLiteral("DataDock"), tr("Data"), data_, Qt::LeftDockWidgetArea);
    QDockWidget *properties =
        AddDock(window, QStringLiteral("PropertiesDock"), tr("Properties"), properties_, Qt::RightDockWidgetArea);
    // The objects dock is found again by its name because its AddDock result was not kept;
    // splitting puts the data dock under it in the left area.
    window.splitDockWidget(window.findChild<QDockWidget *>(QStringLiteral("ObjectsDock")), data, Qt::Vertical);
    // The properties dock starts 360 pixels wide.
    window.resizeDocks({properties}, {360}, Qt::Horizontal);
}

void DesignerPanels::EditText(report::Component *component)
{
    // A null component, or any object that is not a memo, falls through and nothing opens; the
    // editor runs modally over the window until it is closed.
    if (auto *memo = dynamic_cast<report::MemoView *>(component)) {
        MemoTextEditor editor(document_, *memo, &window_);
        editor.exec();
    }
}
