#include "platform/vcl/TRzSelDirDialog.h"

#include "platform/vcl/SelDirWindow.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <cstdlib>

std::function<bool(QString &directory)> TRzSelDirDialog::ExecuteHook;

TRzSelDirDialog::TRzSelDirDialog(QObject *AOwner)
    : QObject(AOwner)
{
}

void TRzSelDirDialog::SetFont(const QString &name, int height)
{
    FFont = QFont(name);
    FFont.setPixelSize(std::max(1, std::abs(height)));
}

bool TRzSelDirDialog::Execute()
{
    if (ExecuteHook)
        return ExecuteHook(FDirectory);
    // The window in use stays behind the dialog and is in use again
    // afterwards, also where no window manager hands activation back.
    const QPointer<QWidget> active = QApplication::activeWindow();
    SelDirWindow window(*this, FDirectory, active);
    const bool chosen = window.exec() == QDialog::Accepted;
    if (active && active->isVisible())
        active->activateWindow();
    if (chosen)
        FDirectory = window.Folder();
    return chosen;
}
