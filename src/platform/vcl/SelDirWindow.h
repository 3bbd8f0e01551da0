#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;
class TRzSelDirDialog;

// The window of TRzSelDirDialog: the folder name box, the folder tree of the
// chosen drive and the drive choice, with OK and Cancel, titled and set in
// the dialog's texts and font. The name box and the tree follow each other;
// OK takes only a name that is an existing folder. Its parts carry the
// object names FolderName, Folders, Drives, OK and Cancel.
class SelDirWindow : public QDialog
{
    Q_OBJECT

public:
    SelDirWindow(const TRzSelDirDialog &dialog, const QString &start, QWidget *parent);

    // The folder that the name box names, as a clean full path.
    QString Folder() const;

    // The roots of the mounted file systems, "/" always among them.
    static QStringList DriveRoots();

    void accept() override;

private:
    // Puts folder into the name box and follows it.
    void ShowFolder(const QString &folder);
    // Shows the tree of the drive at root; false when it is shown already.
    bool ShowDrive(const QString &root);
    // The tree and the drive follow a name box that names an existing
    // folder; OK is enabled only then.
    void FolderTyped();
    void FolderPicked();

    QLineEdit *name_;
    QTreeView *tree_;
    QComboBox *drives_;
    QPushButton *ok_;
    QFileSystemModel *model_;
    // The drives offered, read once when the window opens.
    QStringList roots_;
};
