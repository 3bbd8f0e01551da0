#pragma once

#include "platform/report/designer/DesignSelection.h"
#include "platform/report/designer/DesignerPreferences.h"
#include "platform/report/designer/ReportDocument.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QCloseEvent;
class QEventLoop;
class QMenu;
class QToolBar;
class DesignerPanels;
class TfrxDesigner;
class TfrxReport;

namespace report::designer {
class DesignSurface;
}

// The designer's modal window on one report: the page in the centre, the
// panels in docks around it, and the commands in menus, a toolbar and the
// usual shortcuts. It edits the report object itself, so every change is in
// that report at once; Save writes it to the report's FileName.
class DesignerWindow : public QMainWindow
{
    Q_OBJECT

public:
    DesignerWindow(TfrxReport &report, const TfrxDesigner &settings, QWidget *parent = nullptr);
    ~DesignerWindow() override;

    ReportDocument &Document() { return *m_document; }
    DesignSelection &Selection() { return *m_selection; }
    const TfrxDesigner &Settings() const { return m_settings; }
    const DesignerPreferences &Preferences() const { return m_preferences; }
    report::designer::DesignSurface &Surface() { return *m_surface; }
    DesignerPanels &Panels() { return *m_panels; }

    // Shows the window modally and returns when it has closed.
    void Exec();

    // A command's action by its object name: "New", "Open", "Save", "SaveAs",
    // "Preview", "Close", "Undo", "Redo", "Insert.TfrxMemoView",
    // "Insert.TfrxMasterData", ...; null for an unknown name.
    QAction *Command(const QString &name) const;

public slots:
    void NewReport();
    void OpenReport();
    // Writes the whole report to its FileName without asking; an error is
    // shown, naming the file and the reason, and false returned.
    bool SaveReport();
    // Asks for a file name, which becomes the report's FileName once the
    // report is written there.
    bool SaveReportAs();
    void PreviewReport();
    // Places a new object of className (TfrxMemoView, TfrxBarCodeView, ...)
    // where the operator clicks next on the page.
    void InsertObject(const QString &className);
    // Adds a band of className to the page shown and selects it.
    void InsertBand(const QString &className);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // An action in menu; run, when given, runs guarded on a trigger.
    QAction *AddCommand(QMenu *menu, const QString &name, const QString &text, const QKeySequence &shortcut,
                        std::function<void()> run);
    void BuildFileCommands();
    void BuildEditCommands();
    void BuildViewCommands();
    void BuildInsertCommands();
    void ShowTitle();
    // Asks whether to save unsaved changes; false when the operator cancels
    // or the save fails.
    bool MaySetDesignAside();

    TfrxReport &m_report;
    const TfrxDesigner &m_settings;
    std::unique_ptr<ReportDocument> m_document;
    std::unique_ptr<DesignSelection> m_selection;
    DesignerPreferences m_preferences;
    report::designer::DesignSurface *m_surface;
    DesignerPanels *m_panels;
    QToolBar *m_toolbar = nullptr;
    QEventLoop *m_loop = nullptr;
};
