#include "platform/report/designer/FocusAfterDialogs.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FocusAfterDialogs::FocusAfterDialogs(QWidget &window) : QObject(&window), m_window(window)
{
    qApp->installEventFilter(this);
}

bool FocusAfterDialogs::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
        return false;
    const auto *closed = static_cast<QWidget *>(watched);
    // Menus and lists that drop down never take the keyboard.
    const bool dialog = closed->isWindow() && closed != &m_window && closed->windowType() != Qt::Popup &&
                        closed->windowType() != Qt::ToolTip && closed->parentWidget() &&
                        closed->parentWidget()->window() == &m_window;
    // Once the dialog has gone: another dialog may be opening in its place.
    if (dialog)
        QTimer::singleShot(0, this, [this] { GiveBack(); });
    return false;
}

void FocusAfterDialogs::GiveBack()
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (m_window.isVisible() && (!modal || modal == &m_window) && !QApplication::activePopupWidget() &&
        QApplication::activeWindow() != &m_window)
        m_window.activateWindow();
}
