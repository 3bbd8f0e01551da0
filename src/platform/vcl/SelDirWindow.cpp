/*
 * A folder chooser that keeps a typed path, a folder tree and a drive list in step. Typing runs
 * FolderTyped, which enables OK, switches the tree to the drive that holds the folder and selects
 * the folder. Picking in the tree runs FolderPicked, which writes the path back to the name box.
 * Current-index changes made by code happen under a QSignalBlocker, so the two handlers never
 * start each other. The drive roots are read once in the constructor, and accept closes the window
 * only on an existing folder.
 */
#include "platform/vcl/SelDirWindow.h"

#include "platform/vcl/TRzSelDirDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

bool IsFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The folder to open at: the text's own folder, else the nearest one above
// it that exists, else the current directory.
QString StartFolder(const QString &text)
{
    if (text.isEmpty())
        return QDir::currentPath();
    QString folder = QDir::cleanPath(QFileInfo(text).absoluteFilePath());
    // Walks up one level at a time: for a missing /home/u/missing/x it tries /home/u/missing, then
    // /home/u.
    while (!IsFolder(folder)) {
        const QString parent = QFileInfo(folder).path();
        // At the root, QFileInfo::path gives the root itself, so equality means that no folder on
        // the way up exists.
        if (parent == folder)
            return QDir::currentPath();
        folder = parent;
    }
    return folder;
}

// Whether path lies inside the folder ancestor, at any depth.
bool IsBelow(const QString &path, const QString &ancestor)
{
    // The added slash stops a sibling with a longer name from counting as inside: /mnt/a2 is not
    // below /mnt/a. A root "/" is used as it is.
    return path.startsWith(ancestor.endsWith(u'/') ? ancestor : ancestor + u'/');
}

// The drive that holds folder: the longest root that contains it.
QString DriveOf(const QString &folder, const QStringList &roots)
{
    QString best = QStringLiteral("/");
    for (const QString &root : roots) {
        // The longest containing root wins, so /mnt/usb/docs picks /mnt/usb over "/". "/" is the
        // answer when no root contains the folder.
        if ((folder == root || IsBelow(folder, root)) && root.size() > best.size())
            best = root;
    }
    return best;
}

QLabel *Title(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// All widgets and the model are children of the dialog, so Qt deletes them with it.
SelDirWindow::SelDirWindow(const TRzSelDirDialog &dialog, const QString &start, QWidget *parent)
    : QDialog(parent)
    , name_(new QLineEdit(this))
    , tree_(new QTreeView(this))
    , drives_(new QComboBox(this))
    , ok_(new QPushButton(dialog.CaptionOK(), this))
    , model_(new QFileSystemModel(this))
    , roots_(DriveRoots())
{
    setWindowTitle(dialog.Caption());
    setFont(dialog.Font());
    name_->setObjectName(QStringLiteral("FolderName"));
    tree_->setObjectName(QStringLiteral("Folders"));
    drives_->setObjectName(QStringLiteral("Drives"));
    ok_->setObjectName(QStringLiteral("OK"));
    auto *cancel = new QPushButton(dialog.CaptionCancel(), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    ok_->setDefault(true);

    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setReadOnly(true);
    tree_->setModel(model_);
    tree_->setHeaderHidden(true);
    // Only the name column stays; the model's other columns are hidden.
    for (int column = 1; column < model_->columnCount(); ++column)
        tree_->hideColumn(column);
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    for (const QString &root : roots_)
        drives_->addItem(QDir::toNativeSeparators(root), root);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Title(dialog.Prompt(), name_, this), 0, 0);
    layout->addWidget(name_, 1, 0);
    layout->addWidget(Title(dialog.PromptFolders(), tree_, this), 2, 0);
    layout->addWidget(tree_, 3, 0);
    layout->addWidget(Title(dialog.PromptDrives(), drives_, this), 4, 0);
    layout->addWidget(drives_, 5, 0);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    buttons->addStretch();
    // The button column spans rows 1 to 5 beside the name box, tree and drive list, and row 3 (the
    // tree) takes any spare height.
    layout->addLayout(buttons, 1, 1, 5, 1);
    layout->setRowStretch(3, 1);
    resize(400, 360);

    connect(ok_, &QPushButton::clicked, this, &SelDirWindow::accept);
    connect(cancel, &QPushButton::clicked, this, &SelDirWindow::reject);
    connect(name_, &QLineEdit::textEdited, this, &SelDirWindow::FolderTyped);
    // This reaches FolderPicked only for changes made in the tree, because code that sets the
    // current index blocks these signals.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, &SelDirWindow::FolderPicked);
    // The tree reads folders in the background: as each folder on the way
    // to the chosen one arrives, the chosen one is brought into view again.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString &loaded) {
        const QModelIndex current = tree_->currentIndex();
        // Only a folder loaded above the current item can change where that item lies, so only
        // then is it centred again.
        if (current.isValid() && IsBelow(model_->filePath(current), loaded))
            tree_->scrollTo(current, QAbstractItemView::PositionAtCenter);
    });
    connect(drives_, &QComboBox::activated, this, [this] {
        const QString root = drives_->currentData().toString();
        // Choosing the drive already shown leaves the name box alone. Only a switch puts the new
        // drive's root into the name box.
        if (ShowDrive(root))
            ShowFolder(root);
    });

    // ShowFolder runs FolderTyped, so OK, the drive and the tree start in step with the start
    // path.
    ShowFolder(StartFolder(start));
    name_->setFocus();
}

QString SelDirWindow::Folder() const
{
    const QString text = name_->text();
    // Relative text resolves against the current directory. Empty text stays empty, so IsFolder
    // turns it down.
    return text.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(text).absoluteFilePath());
}

QStringList SelDirWindow::DriveRoots()
{
    // "/" is seeded so that it is listed even when no mounted volume reports it.
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            roots << QDir::cleanPath(volume.rootPath());
    }
    std::sort(roots.begin(), roots.end());
    // Sorting first lets unique drop repeated roots, including a second "/".
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return roots;
}

void SelDirWindow::accept()
{
    // Only an existing folder can be chosen.
    if (IsFolder(Folder()))
        QDialog::accept();
}

void SelDirWindow::ShowFolder(const QString &folder)
{
    name_->setText(QDir::toNativeSeparators(folder));
    FolderTyped();
}

bool SelDirWindow::ShowDrive(const QString &root)
{
    // findData gives -1 for a root that is not listed, which leaves the combo with no choice.
    drives_->setCurrentIndex(drives_->findData(root));
    // An unchanged root keeps the tree and its current item as they are.
    if (model_->rootPath() == root)
        return false;
    tree_->setRootIndex(model_->setRootPath(root));
    // Clearing the old drive's current item happens under the blocker, so it does not reach
    // FolderPicked.
    const QSignalBlocker blocker(tree_->selectionModel());
    tree_->setCurrentIndex(QModelIndex());
    return true;
}

void SelDirWindow::FolderTyped()
{
    const QString folder = Folder();
    const bool exists = IsFolder(folder);
    ok_->setEnabled(exists);
    if (!exists)
        return;
    // The tree moves only when the folder lies on a drive other than the one shown.
    ShowDrive(DriveOf(folder, roots_));
    const QModelIndex index = model_->index(folder);
    // A drive root is the tree's root index and not an item in it, so a root folder is never
    // selected.
    if (index.isValid() && index != tree_->rootIndex()) {
        // The blocker keeps FolderPicked from rewriting the name box while the user types in it.
        const QSignalBlocker blocker(tree_->selectionModel());
        tree_->setCurrentIndex(index);
        tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
}

void SelDirWindow::FolderPicked()
{
    const QModelIndex index = tree_->currentIndex();
    if (!index.isValid())
        return;
    // The model lists only directories, so any valid tree item is a folder and OK can be enabled
    // without a check.
    name_->setText(QDir::toNativeSeparators(model_->filePath(index)));
    ok_->setEnabled(true);
}
