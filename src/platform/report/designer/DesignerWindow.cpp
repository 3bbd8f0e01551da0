#include "platform/report/designer/DesignerWindow.h"

#include "platform/report/designer/TfrxDesigner.h"
#include "platform/report/ui/TfrxReport.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QWindow>

DesignerWindow::DesignerWindow(TfrxReport &report, const TfrxDesigner &settings, QWidget *parent)
    : QMainWindow(parent), m_report(report), m_settings(settings),
      m_document(std::make_unique<ReportDocument>(report)),
      m_selection(std::make_unique<DesignSelection>(report.Template()))
{
    setWindowTitle(tr("Report designer"));
    setCentralWidget(new QLabel(tr("The page is drawn here."), this));
}

DesignerWindow::~DesignerWindow() = default;

void DesignerWindow::Exec()
{
    setWindowModality(Qt::ApplicationModal);
    // The window that was in use stays behind the designer and is in use
    // again afterwards, also where no window manager hands activation back.
    const QPointer<QWidget> active = QApplication::activeWindow() != this ? QApplication::activeWindow() : nullptr;
    if (active) {
        create();
        windowHandle()->setTransientParent(active->windowHandle());
    }
    QEventLoop loop;
    m_loop = &loop;
    const auto end = qScopeGuard([this, active] {
        m_loop = nullptr;
        hide();
        setWindowModality(Qt::NonModal);
        if (active && active->isVisible())
            active->activateWindow();
    });
    show();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
}

QAction *DesignerWindow::Command(const QString &name) const
{
    return findChild<QAction *>(name);
}

void DesignerWindow::NewReport() {}
void DesignerWindow::OpenReport() {}

bool DesignerWindow::SaveReport()
{
    if (!m_report.Save())
        return false;
    m_document->MarkSaved();
    return true;
}

bool DesignerWindow::SaveReportAs()
{
    return false;
}

void DesignerWindow::PreviewReport() {}
void DesignerWindow::InsertObject(const QString &) {}
void DesignerWindow::InsertBand(const QString &) {}

void DesignerWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_loop)
        m_loop->quit();
}
