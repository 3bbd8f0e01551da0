/*
 * Drives TRzSelDirDialog through its SelDirWindow the way a user would. The fixture builds a
 * temporary folder tree and sets every caption. Run queues a zero-delay timer before entering
 * Execute, so the answer callback acts on the window once it is the active modal widget. Parts of
 * the window are found by object name, so the tests depend on those names. One test reads back
 * what the window shows; the other walks a table of choices and checks Execute's result, the
 * resulting Directory, and that the process's current directory is unchanged.
 */
#include "platform/vcl/SelDirWindow.h"
#include "platform/vcl/TRzSelDirDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A folder with Data/Sub and a plain file in Data; the dialog set as the
// main window sets it.
class SelDirDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkpath creates Data and Data/Sub in one call. An ASSERT failure ends SetUp and skips the
        // test body.
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Data/Sub")));
        QFile file(Path(QStringLiteral("Data/file.txt")));
        // Opening the file for writing creates it empty, which is enough for the case that tries
        // to choose a file. It is closed when file goes out of scope.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        dialog.SetCaption(QStringLiteral("Select a Folder"));
        dialog.SetPrompt(QStringLiteral("Folder Name"));
        dialog.SetPromptFolders(QStringLiteral("Folders"));
        dialog.SetPromptDrives(QStringLiteral("Drives"));
        dialog.SetCaptionOK(QStringLiteral("OK"));
        dialog.SetCaptionCancel(QStringLiteral("Cancel"));
        dialog.SetFont(QStringLiteral("Tahoma"), -11);
    }

    // cleanPath collapses doubled separators and dot parts, so every expected path comes out in
    // one normal form.
    QString Path(const QString &relative) const { return QDir::cleanPath(root.path() + u'/' + relative); }

    // Runs the dialog from start; answer acts on its window once it is up.
    bool Run(const QString &start, std::function<void(SelDirWindow &)> answer)
    {
        dialog.SetDirectory(start);
        // Execute does not return until the window closes, so the timer must be queued first. It
        // then fires from inside the modal loop, after the window is up.
        QTimer::singleShot(0, [answer] {
            auto *window = qobject_cast<SelDirWindow *>(QApplication::activeModalWidget());
            // ASSERT_NE returns only from this lambda, not from the test that called Run.
            ASSERT_NE(window, nullptr);
            answer(*window);
            // Whatever the answer left open ends here.
            if (window->isVisible())
                window->reject();
        });
        return dialog.Execute();
    }

    template <class Part>
    static Part *Find(SelDirWindow &window, const char *name)
    {
        // findChild searches recursively and returns null when no child of that type carries the
        // name.
        return window.findChild<Part *>(QLatin1String(name));
    }

    static void Type(SelDirWindow &window, const QString &text)
    {
        QLineEdit *box = Find<QLineEdit>(window, "FolderName");
        // The text is selected first, so keyClicks replaces the whole text rather than appending
        // to it.
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    QTemporaryDir root;
    TRzSelDirDialog dialog{nullptr};
};

TEST_F(SelDirDialogTest, ShowsItsTextsAndOpensAtTheFolderText)
{
    QStringList titles;
    QString shownName;
    QString treeFolder;
    QString drive;
    QString buttons;
    QFont font;
    Run(Path(QStringLiteral("Data")), [&](SelDirWindow &window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Select a Folder"));
        // The labels are compared below in the order findChildren returns them.
        for (const QLabel *label : window.findChildren<QLabel *>())
            titles << label->text();
        buttons = Find<QPushButton>(window, "OK")->text() + u'|' + Find<QPushButton>(window, "Cancel")->text();
        font = window.font();
        shownName = Find<QLineEdit>(window, "FolderName")->text();
        QTreeView *tree = Find<QTreeView>(window, "Folders");
        // The tree's model is a QFileSystemModel. The file path of its current index shows which
        // folder the tree opened at.
        treeFolder = static_cast<QFileSystemModel *>(tree->model())->filePath(tree->currentIndex());
        // The drive box keeps a root path as item data. The test checks that it is one of
        // DriveRoots and a prefix of the start folder.
        drive = Find<QComboBox>(window, "Drives")->currentData().toString();
    });
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Folder Name"), QStringLiteral("Folders"), QStringLiteral("Drives")}));
    EXPECT_EQ(buttons, QStringLiteral("OK|Cancel"));
    EXPECT_EQ(font.family(), QStringLiteral("Tahoma"));
    // SetFont was given -11, and the window's font reports a pixel size of 11.
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_EQ(shownName, Path(QStringLiteral("Data")));
    EXPECT_EQ(treeFolder, Path(QStringLiteral("Data")));
    EXPECT_TRUE(SelDirWindow::DriveRoots().contains(drive));
    EXPECT_TRUE(Path(QStringLiteral("Data")).startsWith(drive));
}

struct ChoiceCase {
    const char *name;
    const char *start;
    std::function<void(SelDirWindow &, const std::function<QString(const char *)> &)> answer;
    bool chosen;
    const char *directory; // Directory afterwards, below the test folder
};

// Only an existing folder can be chosen, typed or picked in the tree; the
// dialog opens at the nearest folder that exists; the current directory
// never moves.
TEST_F(SelDirDialogTest, ChoosesExistingFoldersOnly)
{
    // This is a real mouse click, so a disabled OK button would ignore it.
    const auto ok = [](SelDirWindow &window) { QTest::mouseClick(Find<QPushButton>(window, "OK"), Qt::LeftButton); };
    // Each case starts at start and runs answer on the open window. It expects Execute to return
    // chosen and Directory to be directory; when nothing is chosen, Directory stays the full start
    // path, even one that does not exist.
    const ChoiceCase cases[] = {
        {"OK at once", "Data", [&](SelDirWindow &w, auto &) { ok(w); }, true, "Data"},
        {"Cancel", "Data",
         [](SelDirWindow &w, auto &) { QTest::mouseClick(Find<QPushButton>(w, "Cancel"), Qt::LeftButton); }, false,
         "Data"},
        {"Escape", "Data", [](SelDirWindow &w, auto &) { QTest::keyClick(&w, Qt::Key_Escape); }, false, "Data"},
        {"a typed folder and Enter", "Data",
         [](SelDirWindow &w, auto &path) {
             Type(w, path("Data/Sub"));
             QTest::keyClick(Find<QLineEdit>(w, "FolderName"), Qt::Key_Return);
         },
         true, "Data/Sub"},
        {"a folder picked in the tree", "Data",
         [&](SelDirWindow &w, auto &path) {
             QTreeView *tree = Find<QTreeView>(w, "Folders");
             tree->setCurrentIndex(static_cast<QFileSystemModel *>(tree->model())->index(path("Data/Sub")));
             EXPECT_EQ(Find<QLineEdit>(w, "FolderName")->text(), path("Data/Sub"));
             ok(w);
         },
         true, "Data/Sub"},
        {"a folder that does not exist", "Data",
         [&](SelDirWindow &w, auto &path) {
             Type(w, path("Data/Gone"));
             EXPECT_FALSE(Find<QPushButton>(w, "OK")->isEnabled());
             // Enter on a missing folder must leave the window open; Run's reject ends it
             // afterwards.
             QTest::keyClick(Find<QLineEdit>(w, "FolderName"), Qt::Key_Return);
             EXPECT_TRUE(w.isVisible());
         },
         false, "Data"},
        {"a file", "Data",
         [&](SelDirWindow &w, auto &path) {
             Type(w, path("Data/file.txt"));
             EXPECT_FALSE(Find<QPushButton>(w, "OK")->isEnabled());
             // Calling accept() directly bypasses the disabled button, yet the window stays open
             // for a path that names a file.
             w.accept();
             EXPECT_TRUE(w.isVisible());
         },
         false, "Data"},
        {"opened at a folder that is gone", "Data/Gone/Deeper",
         [&](SelDirWindow &w, auto &path) {
             // Neither Gone nor Deeper exists, so the window opens at Data, the nearest folder
             // that does.
             EXPECT_EQ(Find<QLineEdit>(w, "FolderName")->text(), path("Data"));
             ok(w);
         },
         true, "Data"},
    };
    // Read once, so each case can check that the dialog left the process's current directory where
    // it was.
    const QString cwd = QDir::currentPath();
    const std::function<QString(const char *)> path = [this](const char *relative) {
        return Path(QLatin1String(relative));
    };
    for (const ChoiceCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString start = Path(QLatin1String(c.start));
        const bool chosen = Run(start, [&](SelDirWindow &window) { c.answer(window, path); });
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(dialog.Directory(), c.chosen ? Path(QLatin1String(c.directory)) : start);
        EXPECT_EQ(QDir::currentPath(), cwd);
    }
}

} // namespace
