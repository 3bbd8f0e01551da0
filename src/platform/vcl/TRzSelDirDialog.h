#pragma once

#include <QFont>
#include <QObject>
#include <QString>

#include <functional>

// The modal folder dialog: a folder name box, the folder tree of one drive
// (a mount point) and the choice of drive, with OK and Cancel. It opens at
// Directory (or the nearest folder above it that exists) and picks an
// existing folder only. The process's current directory stays as it is.
class TRzSelDirDialog : public QObject
{
    Q_OBJECT

public:
    explicit TRzSelDirDialog(QObject *AOwner);

    void SetCaption(const QString &value) { FCaption = value; }
    QString Caption() const { return FCaption; }
    // The titles of the folder name box, the folder tree and the drive choice.
    void SetPrompt(const QString &value) { FPrompt = value; }
    QString Prompt() const { return FPrompt; }
    void SetPromptFolders(const QString &value) { FPromptFolders = value; }
    QString PromptFolders() const { return FPromptFolders; }
    void SetPromptDrives(const QString &value) { FPromptDrives = value; }
    QString PromptDrives() const { return FPromptDrives; }
    void SetCaptionOK(const QString &value) { FCaptionOK = value; }
    QString CaptionOK() const { return FCaptionOK; }
    void SetCaptionCancel(const QString &value) { FCaptionCancel = value; }
    QString CaptionCancel() const { return FCaptionCancel; }
    // A Windows font: its family name and its height in pixels (negative for
    // the character height, as the forms give it).
    void SetFont(const QString &name, int height);
    QFont Font() const { return FFont; }

    void SetDirectory(const QString &value) { FDirectory = value; }
    QString Directory() const { return FDirectory; }

    // Shows the dialog; true when a folder was chosen with OK, which is then
    // in Directory as a full path.
    bool Execute();

    // Answers in place of the dialog while set (for tests): it gets the
    // directory, may change it, and returns whether OK was pressed.
    static std::function<bool(QString &directory)> ExecuteHook;

private:
    QString FCaption;
    QString FPrompt;
    QString FPromptFolders;
    QString FPromptDrives;
    QString FCaptionOK;
    QString FCaptionCancel;
    QFont FFont;
    QString FDirectory;
};
