#pragma once

#include "platform/core/MessageSink.h"
#include "program/DataPath.h"
#include "program/ProgramState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// A test of the shell: run in a fresh current directory (the previous one
// comes back afterwards), with messages recorded instead of shown and the
// program-wide values at their start-up state.
class ShellFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        m_previousHandler = platform::SetMessageHandler([this](const QString &text) { Messages << text; });
        gs_data_path.clear();
        gs_exit_pass.clear();
        gn_display_mode = 1;
    }

    void TearDown() override
    {
        platform::SetMessageHandler(std::move(m_previousHandler));
        QDir::setCurrent(m_previousDir);
        gs_data_path.clear();
        gs_exit_pass.clear();
        gn_display_mode = 1;
    }

    // The test's current directory, as the program sees it.
    QString Here() const { return QDir::currentPath(); }

    // A folder below the current directory, made with the files named.
    QString MakeFolder(const QString &name, const QStringList &files = {}) const
    {
        QDir().mkpath(name);
        for (const QString &file : files)
            Touch(name + QLatin1Char('/') + file);
        return QDir(name).absolutePath();
    }

    static void Touch(const QString &path, const QByteArray &content = {})
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }

    // Runs action once on the first visible top-level widget of that object
    // name, as soon as the event loop shows one (a modal window opens inside
    // the handler under test).
    void WhenShown(const QString &objectName, std::function<void(QWidget *)> action)
    {
        QTimer::singleShot(0, &m_context, [this, objectName, action] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == objectName && widget->isVisible()) {
                    action(widget);
                    return;
                }
            }
            WhenShown(objectName, action);
        });
    }

    QStringList Messages;

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
    platform::MessageHandler m_previousHandler;
    QObject m_context;
};
