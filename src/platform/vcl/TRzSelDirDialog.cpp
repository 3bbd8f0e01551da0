#include "platform/vcl/TRzSelDirDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

std::function<bool(QString &directory)> TRzSelDirDialog::ExecuteHook;

TRzSelDirDialog::TRzSelDirDialog(QObject *AOwner)
    : QObject(AOwner)
{
}

bool TRzSelDirDialog::Execute()
{
    if (ExecuteHook)
        return ExecuteHook(FDirectory);
    const QString chosen = QFileDialog::getExistingDirectory(QApplication::activeWindow(), FCaption, FDirectory,
                                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
    if (chosen.isEmpty())
        return false;
    FDirectory = QDir::cleanPath(chosen);
    return true;
}
