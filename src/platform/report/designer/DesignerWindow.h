#pragma once

#include "platform/report/designer/DesignSelection.h"
#include "platform/report/designer/ReportDocument.h"

#include <QMainWindow>
#include <QString>

class QAction;
class QCloseEvent;
class QEventLoop;
class TfrxDesigner;
class TfrxReport;

// The designer's modal window on one report: the page in the centre, the
// panels in docks around it, and the commands in menus, a toolbar and the
// usual shortcuts. It edits the report object itself.
class DesignerWindow : public QMainWindow
{
    Q_OBJECT

public:
    DesignerWindow(TfrxReport &report, const TfrxDesigner &settings, QWidget *parent = nullptr);
    ~DesignerWindow() override;

    ReportDocument &Document() { return *m_document; }
    DesignSelection &Selection() { return *m_selection; }
    const TfrxDesigner &Settings() const { return m_settings; }

    // Shows the window modally and returns when it has closed.
    void Exec();

    // A command's action by its object name: "New", "Open", "Save", "SaveAs",
    // "Preview", "Undo", "Redo", "Close"; null for an unknown name.
    QAction *Command(const QString &name) const;

public slots:
    void NewReport();
    void OpenReport();
    // Writes the report to its FileName; an error is shown and false returned.
    bool SaveReport();
    bool SaveReportAs();
    void PreviewReport();
    // Places a new object of className on the selected band (or the one the
    // selected object is on, or the first band), selects it.
    void InsertObject(const QString &className);
    // Adds a band of className to the page shown, selects it.
    void InsertBand(const QString &className);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TfrxReport &m_report;
    const TfrxDesigner &m_settings;
    std::unique_ptr<ReportDocument> m_document;
    std::unique_ptr<DesignSelection> m_selection;
    QEventLoop *m_loop = nullptr;
};
