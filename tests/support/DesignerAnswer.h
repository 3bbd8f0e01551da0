#pragma once

#include "platform/report/designer/DesignerWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Answers the report designer, which opens modally and so holds up a test
// that presses Edit: when the designer shows, runs whileOpen with it (to
// look at what holds while it is open, or to edit), then closes it as a
// person would and answers a question about unsaved changes with answer.
// Link report_designer to use it.
class DesignerAnswer
{
public:
    explicit DesignerAnswer(std::function<void(DesignerWindow &)> whileOpen = {},
                            QMessageBox::StandardButton answer = QMessageBox::No)
        : m_whileOpen(std::move(whileOpen)), m_answer(answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
        m_timer.start(10);
    }

    // How many times a designer showed.
    int Shown() const { return m_shown; }

private:
    void Look()
    {
        if (auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (QAbstractButton *button = question->button(m_answer))
                button->click();
            return;
        }
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *designer = qobject_cast<DesignerWindow *>(widget);
            if (!designer || !designer->isVisible() || designer == m_current)
                continue;
            // Each designer is answered once: after Cancel it stays open for
            // the test to go on with.
            m_current = designer;
            ++m_shown;
            // Keys go to the designer as they would once a person looks at it.
            // Waiting for the application's active window, not the window's
            // own isActive(): that counts a window whose transient parent (the
            // display) is active as active already, before the activation
            // queued on showing has arrived, and a shortcut pressed then
            // would go to the display.
            designer->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([designer] { return QApplication::activeWindow() == designer; }))
                << "The designer never became the active window.";
            if (m_whileOpen)
                m_whileOpen(*designer);
            // Closed after this tick, so that the tick after it can answer
            // the question (a timer does not fire inside its own tick).
            QTimer::singleShot(0, designer, [designer] { designer->close(); });
        }
    }

    std::function<void(DesignerWindow &)> m_whileOpen;
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
    QPointer<DesignerWindow> m_current;
    int m_shown = 0;
};
