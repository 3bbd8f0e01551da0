#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The modal folder dialog: it opens at Directory and picks an existing folder.
// The process's current directory stays as it is.
class TRzSelDirDialog : public QObject
{
    Q_OBJECT

public:
    explicit TRzSelDirDialog(QObject *AOwner);

    void SetCaption(const QString &value) { FCaption = value; }
    QString Caption() const { return FCaption; }
    void SetDirectory(const QString &value) { FDirectory = value; }
    QString Directory() const { return FDirectory; }

    // Shows the dialog; true when a folder was chosen with OK, which is then
    // in Directory.
    bool Execute();

    // Answers in place of the dialog while set (for tests): it gets the
    // directory, may change it, and returns whether OK was pressed.
    static std::function<bool(QString &directory)> ExecuteHook;

private:
    QString FCaption;
    QString FDirectory;
};
