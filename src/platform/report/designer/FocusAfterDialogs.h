#pragma once

#include <QObject>

class QWidget;

// Gives the keyboard back to a window when one of its dialogs closes. A
// window manager does that; without one the keyboard went nowhere, so a
// shortcut right after a question, a file dialog or the preview was lost
// until the operator clicked the window.
class FocusAfterDialogs : public QObject
{
public:
    // Watches the dialogs of window for as long as window lives.
    explicit FocusAfterDialogs(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void GiveBack();

    QWidget &m_window;
};
