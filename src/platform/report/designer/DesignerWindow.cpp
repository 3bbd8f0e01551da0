/*
 * Hosts the report designer: a main window with the design surface at its centre, the docked
 * panels around it, and File, Edit, Insert and View menus, some of whose commands also sit on one
 * toolbar. The window owns the document and the selection that the surface and the panels share.
 * It loads the stored preferences before building them and saves the preferences when a close is
 * accepted. Exec shows the window application-modal inside its own event loop, and closeEvent
 * quits that loop. Menu commands go through AddCommand, which runs each handler through
 * CallGuarded.
 */
#include "platform/report/designer/DesignerWindow.h"

#include "platform/core/Guard.h"
#include "platform/report/designer/BlankReport.h"
#include "platform/report/designer/DataTree.h"
#include "platform/report/designer/DesignObjects.h"
#include "platform/report/designer/DesignSurface.h"
#include "platform/report/designer/DesignerPanels.h"
#include "platform/report/designer/FocusAfterDialogs.h"
#include "platform/report/designer/ReportPreviewDialog.h"
#include "platform/report/designer/TfrxDesigner.h"
#include "platform/report/render/ReportPreparer.h"
#include "platform/report/template/ModelEditing.h"
#include "platform/report/template/ReportUnits.h"
#include "platform/report/ui/TfrxReport.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <QWindow>

namespace {

// One command that inserts something: the class it creates and its menu text, marked for
// translation in the DesignerWindow context so that tr finds it later.
struct Kind
{
    const char *className;
    const char *text;
};

// The Insert menu and the toolbar show these in this order; each class name goes to InsertObject.
constexpr Kind kObjects[] = {
    {"TfrxMemoView", QT_TRANSLATE_NOOP("DesignerWindow", "&Text")},
    {"TfrxBarCodeView", QT_TRANSLATE_NOOP("DesignerWindow", "&Barcode")},
    {"TfrxPictureView", QT_TRANSLATE_NOOP("DesignerWindow", "&Picture...")},
    {"TfrxLineView", QT_TRANSLATE_NOOP("DesignerWindow", "&Line")},
    {"TfrxShapeView", QT_TRANSLATE_NOOP("DesignerWindow", "&Shape")},
    {"TfrxGradientView", QT_TRANSLATE_NOOP("DesignerWindow", "&Gradient")},
};

// Items of the Insert > Band submenu; InsertBand does nothing when NewBand gives no band for a
// class name.
constexpr Kind kBands[] = {
    {"TfrxReportTitle", QT_TRANSLATE_NOOP("DesignerWindow", "Report &title")},
    {"TfrxPageHeader", QT_TRANSLATE_NOOP("DesignerWindow", "Page &header")},
    {"TfrxHeader", QT_TRANSLATE_NOOP("DesignerWindow", "&Master header")},
    {"TfrxMasterData", QT_TRANSLATE_NOOP("DesignerWindow", "Master &data")},
    {"TfrxFooter", QT_TRANSLATE_NOOP("DesignerWindow", "Master &footer")},
    {"TfrxReportSummary", QT_TRANSLATE_NOOP("DesignerWindow", "Report &summary")},
    {"TfrxPageFooter", QT_TRANSLATE_NOOP("DesignerWindow", "Page f&ooter")},
};

} // namespace

// m_surface dereferences m_document and m_selection, so this works only if both are declared
// before m_surface in the class, since members are built in declaration order.
DesignerWindow::DesignerWindow(TfrxReport &report, const TfrxDesigner &settings, QWidget *parent)
    : QMainWindow(parent), m_report(report), m_settings(settings),
      m_document(std::make_unique<ReportDocument>(report)),
      m_selection(std::make_unique<DesignSelection>(report.Template())),
      m_preferences(DesignerPreferences::Load()),
      m_surface(new report::designer::DesignSurface(*m_document, *m_selection, settings, this))
{
    setObjectName(QStringLiteral("DesignerWindow"));
    if (m_settings.RTLLanguage)
        setLayoutDirection(Qt::RightToLeft);
    setCentralWidget(m_surface);
    m_panels = new DesignerPanels(*this, *m_document, *m_selection);
    // A double click on a memo opens its text editor; a field chosen in the data tree is placed on
    // the page.
    connect(m_surface, &report::designer::DesignSurface::ObjectActivated, m_panels, &DesignerPanels::EditText);
    connect(m_panels->Data(), &DataTree::FieldChosen, m_surface, &report::designer::DesignSurface::PlaceField);

    // The build functions add their buttons in the order File, Edit, Insert, View, with separators
    // between the groups.
    m_toolbar = addToolBar(tr("Commands"));
    m_toolbar->setObjectName(QStringLiteral("Commands"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BuildFileCommands();
    BuildEditCommands();
    BuildInsertCommands();
    BuildViewCommands();

    auto *position = new QLabel(this);
    statusBar()->addPermanentWidget(position);
    // One decimal each, for example "12.3 mm, 45.0 mm".
    connect(m_surface, &report::designer::DesignSurface::CursorPosition, position, [position](QPointF mm) {
        position->setText(tr("%1 mm, %2 mm").arg(mm.x(), 0, 'f', 1).arg(mm.y(), 0, 'f', 1));
    });
    // The hint that InsertObject put in the status bar goes when the insert ends.
    connect(m_surface, &report::designer::DesignSurface::InsertFinished, statusBar(), &QStatusBar::clearMessage);

    // The Grid and Snap actions were checked from these same preferences, so the menu agrees with
    // the surface.
    m_surface->SetZoom(m_preferences.Zoom);
    m_surface->SetGridVisible(m_preferences.GridVisible);
    m_surface->SetSnapToGrid(m_preferences.SnapToGrid);
    connect(m_document.get(), &ReportDocument::modifiedChanged, this, &DesignerWindow::ShowTitle);
    ShowTitle();

    // An empty or unrestorable geometry gives 90 % of the primary screen's available area, centred
    // on it; for example, a 1920×1040 area gives a 1728×936 window.
    if (m_preferences.Geometry.isEmpty() || !restoreGeometry(m_preferences.Geometry)) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        resize(screen.size() * 0.9);
        move(screen.center() - rect().center());
    }
    new FocusAfterDialogs(*this);
    // The page's shortcuts use the surface-and-children context, so focus here makes them work at
    // once.
    m_surface->setFocus();
}

DesignerWindow::~DesignerWindow()
{
    // The page and the panels watch the document and the selection, which
    // go before the window's children would.
    delete m_surface;
    // Only the window's own docks, which hold the panels' tree, inspector and data widgets.
    qDeleteAll(findChildren<QDockWidget *>(Qt::FindDirectChildrenOnly));
    // m_panels is also a QObject child of the window; deleting it here removes it from the
    // window's children, so the base destructor does not delete it again.
    delete m_panels;
}

// The action belongs to the window and carries name, which is how Command finds it; with an empty
// run the action stays unconnected, as for Grid and Snap, which are wired through toggled instead.
QAction *DesignerWindow::AddCommand(QMenu *menu, const QString &name, const QString &text,
                                    const QKeySequence &shortcut, std::function<void()> run)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    if (run)
        connect(action, &QAction::triggered, this, [run = std::move(run)] { CallGuarded(run); });
    menu->addAction(action);
    return action;
}

void DesignerWindow::BuildFileCommands()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    // New, Open, Save and Preview also get toolbar buttons; Save as and Close are in the menu
    // only.
    m_toolbar->addAction(AddCommand(file, QStringLiteral("New"), tr("&New"), QKeySequence::New, [this] { NewReport(); }));
    m_toolbar->addAction(AddCommand(file, QStringLiteral("Open"), tr("&Open..."), QKeySequence::Open,
                                    [this] { OpenReport(); }));
    m_toolbar->addAction(AddCommand(file, QStringLiteral("Save"), tr("&Save"), QKeySequence::Save,
                                    [this] { SaveReport(); }));
    AddCommand(file, QStringLiteral("SaveAs"), tr("Save &as..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
               [this] { SaveReportAs(); });
    file->addSeparator();
    m_toolbar->addAction(AddCommand(file, QStringLiteral("Preview"), tr("Pre&view"), QKeySequence(Qt::CTRL | Qt::Key_P),
                                    [this] { PreviewReport(); }));
    file->addSeparator();
    AddCommand(file, QStringLiteral("Close"), tr("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });
}

void DesignerWindow::BuildEditCommands()
{
    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    // The stack's own actions enable themselves and take the name of the step they would undo or
    // redo.
    QAction *undo = m_document->UndoStack().createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = m_document->UndoStack().createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("Redo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(undo);
    edit->addAction(redo);
    m_toolbar->addSeparator();
    // The menu names the step ("Undo Move"); the toolbar's buttons keep a
    // short name, so the buttons after them stay where the operator saw them.
    for (QAction *step : {undo, redo}) {
        auto *button = new QAction(step == undo ? tr("Undo") : tr("Redo"), this);
        // Copies the step's enabled state, and its full text such as "Undo Move" as the tooltip;
        // it runs once now and again on each change of the step.
        const auto follow = [button, step] {
            button->setEnabled(step->isEnabled());
            button->setToolTip(step->text());
        };
        follow();
        connect(step, &QAction::changed, button, follow);
        // The button only forwards to the stack's action, so undoing and redoing happen in one
        // place.
        connect(button, &QAction::triggered, step, &QAction::trigger);
        m_toolbar->addAction(button);
    }
    edit->addSeparator();

    // These act on the page's selection, so their keys belong to the page:
    // in a text box of the inspector they edit the text.
    using Surface = report::designer::DesignSurface;
    const struct
    {
        const char *name;
        const char *text;
        QKeySequence shortcut;
        void (Surface::*run)();
    } onPage[] = {
        {"Cut", QT_TR_NOOP("Cu&t"), QKeySequence::Cut, &Surface::Cut},
        {"Copy", QT_TR_NOOP("&Copy"), QKeySequence::Copy, &Surface::Copy},
        {"Paste", QT_TR_NOOP("&Paste"), QKeySequence::Paste, &Surface::Paste},
        {"Delete", QT_TR_NOOP("&Delete"), QKeySequence::Delete, &Surface::DeleteSelection},
        {"SelectAll", QT_TR_NOOP("Select &all"), QKeySequence::SelectAll, &Surface::SelectAll},
        {"BringToFront", QT_TR_NOOP("Bring to &front"), QKeySequence(Qt::CTRL | Qt::Key_BracketRight),
         &Surface::BringToFront},
        {"SendToBack", QT_TR_NOOP("Send to &back"), QKeySequence(Qt::CTRL | Qt::Key_BracketLeft),
         &Surface::SendToBack},
    };
    // Each action is also added to the surface with WidgetWithChildrenShortcut, so a key such as
    // Ctrl+C fires it only while focus is in the surface; the menu entry works from anywhere.
    for (const auto &command : onPage) {
        QAction *action = AddCommand(edit, QString::fromLatin1(command.name), tr(command.text), command.shortcut,
                                     [this, run = command.run] { (m_surface->*run)(); });
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_surface->addAction(action);
    }
}

void DesignerWindow::BuildInsertCommands()
{
    QMenu *insert = menuBar()->addMenu(tr("&Insert"));
    m_toolbar->addSeparator();
    for (const Kind &kind : kObjects) {
        const QString className = QString::fromLatin1(kind.className);
        // Named "Insert." plus the class, for example "Insert.TfrxMemoView", each with a menu item
        // and a toolbar button.
        m_toolbar->addAction(AddCommand(insert, QStringLiteral("Insert.") + className, tr(kind.text), {},
                                        [this, className] { InsertObject(className); }));
    }
    QMenu *bands = insert->addMenu(tr("&Band"));
    for (const Kind &kind : kBands) {
        const QString className = QString::fromLatin1(kind.className);
        // Bands get menu items only, with no toolbar buttons.
        AddCommand(bands, QStringLiteral("Insert.") + className, tr(kind.text), {},
                   [this, className] { InsertBand(className); });
    }
}

void DesignerWindow::BuildViewCommands()
{
    QMenu *view = menuBar()->addMenu(tr("&View"));
    m_toolbar->addSeparator();
    m_toolbar->addAction(AddCommand(view, QStringLiteral("ZoomIn"), tr("Zoom &in"), QKeySequence::ZoomIn,
                                    [this] { m_surface->SetZoom(m_surface->Zoom() * 1.25); }));
    m_toolbar->addAction(AddCommand(view, QStringLiteral("ZoomOut"), tr("Zoom &out"), QKeySequence::ZoomOut,
                                    [this] { m_surface->SetZoom(m_surface->Zoom() / 1.25); }));
    AddCommand(view, QStringLiteral("ActualSize"), tr("&Actual size"), QKeySequence(Qt::CTRL | Qt::Key_0),
               [this] { m_surface->SetZoom(1); });
    m_toolbar->addAction(AddCommand(view, QStringLiteral("FitWidth"), tr("&Fit width"), {},
                                    [this] { m_surface->FitToWidth(); }));
    view->addSeparator();
    // No handler: the toggled signal below goes straight to the surface.
    QAction *grid = AddCommand(view, QStringLiteral("Grid"), tr("Show &grid"), {}, {});
    grid->setCheckable(true);
    grid->setChecked(m_preferences.GridVisible);
    connect(grid, &QAction::toggled, m_surface, &report::designer::DesignSurface::SetGridVisible);
    QAction *snap = AddCommand(view, QStringLiteral("Snap"), tr("&Snap to grid"), {}, {});
    snap->setCheckable(true);
    snap->setChecked(m_preferences.SnapToGrid);
    connect(snap, &QAction::toggled, m_surface, &report::designer::DesignSurface::SetSnapToGrid);
}

void DesignerWindow::ShowTitle()
{
    // Qt shows its modified mark at [*] when setWindowModified is on; the title shows only the
    // file name, not its folder.
    setWindowTitle(tr("Report designer - %1[*]").arg(QFileInfo(m_document->FileName()).fileName()));
    setWindowModified(m_document->IsModified());
}

void DesignerWindow::Exec()
{
    // Blocks until closeEvent quits the loop; the scope guard hides the window and lifts the
    // modality on every way out, including an exception.
    setWindowModality(Qt::ApplicationModal);
    // The window that was in use stays behind the designer and is in use
    // again afterwards, also where no window manager hands activation back.
    const QPointer<QWidget> active = QApplication::activeWindow() != this ? QApplication::activeWindow() : nullptr;
    if (active) {
        // create makes the native window, so windowHandle is not null when the transient parent is
        // set.
        create();
        windowHandle()->setTransientParent(active->windowHandle());
    }
    QEventLoop loop;
    // Lets closeEvent end this loop; the guard, declared after loop, resets it before loop is
    // destroyed.
    m_loop = &loop;
    const auto end = qScopeGuard([this, active] {
        m_loop = nullptr;
        hide();
        setWindowModality(Qt::NonModal);
        // The QPointer is null if that window was deleted in the meantime, and a hidden window is
        // not activated.
        if (active && active->isVisible())
            active->activateWindow();
    });
    show();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
}

QAction *DesignerWindow::Command(const QString &name) const
{
    // Finds an action by the name AddCommand or BuildEditCommands gave it, such as "Undo" or
    // "Insert.TfrxLineView", and gives null when none has it; the toolbar's own Undo and Redo
    // buttons have no name.
    return findChild<QAction *>(name);
}

bool DesignerWindow::MaySetDesignAside()
{
    // True with nothing to save, or when the operator answers No, or answers Yes and the save
    // succeeds.
    if (!m_document->IsModified())
        return true;
    const auto answer = QMessageBox::question(
        this, tr("Report designer"),
        tr("The report has changed. Save the changes to \"%1\"?").arg(QDir::toNativeSeparators(m_document->FileName())),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Cancel)
        return false;
    // Because of the short circuit, SaveReport runs only on Yes; a failed save keeps the design as
    // it is.
    return answer == QMessageBox::No || SaveReport();
}

void DesignerWindow::NewReport()
{
    if (!MaySetDesignAside())
        return;
    // The blank design is built into the same model; NewReport itself leaves the document's file
    // name as it was.
    MakeBlankReport(m_document->Model(), m_settings);
    // A new design replaces what the report held: it counts as a change to save.
    m_document->MarkChanged();
    ShowTitle();
}

void DesignerWindow::OpenReport()
{
    if (!MaySetDesignAside())
        return;
    // Opens in the current file's folder and lists files with TemplatesExt or .dat; an empty path
    // means the operator cancelled, and nothing changes.
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open a report template"), QFileInfo(m_document->FileName()).absolutePath(),
        tr("Report templates (*.%1 *.dat);;All files (*)").arg(m_settings.TemplatesExt), nullptr,
        QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    m_report.LoadFromFile(path);
    // The new name is recorded and marked saved only after loading, so the title shows the new
    // file as unmodified.
    m_document->SetFileName(path);
    m_document->MarkSaved();
    ShowTitle();
}

bool DesignerWindow::SaveReport()
{
    // On failure the modified mark stays, and SaveReportAs puts the old name back.
    if (!m_report.Save())
        return false;
    m_document->MarkSaved();
    ShowTitle();
    return true;
}

bool DesignerWindow::SaveReportAs()
{
    QFileDialog dialog(this, tr("Save the report template as"), m_document->FileName(),
                       tr("Report templates (*.%1)").arg(m_settings.TemplatesExt));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets TemplatesExt.
    dialog.setDefaultSuffix(m_settings.TemplatesExt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // Kept so that a failed save does not leave the document named after a file that was never
    // written.
    const QString previous = m_document->FileName();
    m_document->SetFileName(dialog.selectedFiles().front());
    if (SaveReport())
        return true;
    m_document->SetFileName(previous);
    return false;
}

void DesignerWindow::PreviewReport()
{
    // Prepared from the current model and the report's datasets, so unsaved changes show in the
    // preview; the pages are handed to the dialog in a shared pointer.
    auto pages = std::make_shared<TfrxPreview::Pages>(
        report::render::ReportPreparer(m_document->Model(), m_report.DataSets()).Prepare().pages);
    ReportPreviewDialog preview(std::move(pages), this);
    // Opens at 80 % of the designer's size.
    preview.resize(size() * 0.8);
    preview.exec();
}

void DesignerWindow::InsertObject(const QString &className)
{
    m_surface->BeginInsert(className);
    statusBar()->showMessage(tr("Click on a band where the new object is to go; Esc cancels."));
}

void DesignerWindow::InsertBand(const QString &className)
{
    // Bands go on the report's first page, not the page shown on the surface; with no pages
    // nothing happens.
    const std::vector<report::ReportPage *> pages = m_document->Model().Pages();
    if (pages.empty())
        return;
    report::ReportPage &page = *pages.front();
    // Paper width less both margins, converted from millimetres to report units; for example, 210
    // mm paper with 10 mm margins gives a 190 mm band.
    const double width = report::MmToUnits(page.PaperWidth - page.LeftMargin - page.RightMargin);
    std::unique_ptr<report::Band> band = DesignObjects::NewBand(m_document->Model(), className, width);
    if (!band)
        return;
    // Below the bands already there.
    for (const report::Band *other : page.Bands())
        band->Top = std::max(band->Top, other->Top + other->Height + report::MmToUnits(6));
    // Top is now 6 mm below the lowest bottom edge among the page's bands, or stays where NewBand
    // put it if that is lower; bands ending at 40 mm and 75 mm put it at 81 mm. The pointer is
    // taken before band is moved into objects, which empties band.
    report::Component *placed = band.get();
    std::vector<std::unique_ptr<report::Component>> objects;
    objects.push_back(std::move(band));
    // One history step, named "Insert" and the band's name.
    m_document->InsertObjects(page, std::move(objects), -1, tr("Insert %1").arg(placed->Name));
    m_selection->Select(placed);
}

void DesignerWindow::closeEvent(QCloseEvent *event)
{
    // With CloseQuery off the window closes without asking, even with unsaved changes.
    if (m_settings.CloseQuery && !MaySetDesignAside()) {
        event->ignore();
        return;
    }
    // Saved on each accepted close, from the surface's state at that moment.
    m_preferences.Geometry = saveGeometry();
    m_preferences.Zoom = m_surface->Zoom();
    m_preferences.GridVisible = m_surface->GridVisible();
    m_preferences.SnapToGrid = m_surface->SnapToGrid();
    m_preferences.Save();
    event->accept();
    // Ends the loop Exec is running, if there is one.
    if (m_loop)
        m_loop->quit();
}
