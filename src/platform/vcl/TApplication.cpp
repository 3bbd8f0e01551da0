#include "platform/vcl/TApplication.h"

#include "platform/core/MessageSink.h"
#include "platform/core/Exception.h"
#include "platform/vcl/TForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>

namespace {
TApplication TheApplication;
} // namespace

TApplication *Application = &TheApplication;

TApplication::TApplication()
    : TComponent(nullptr)
{
}

TApplication::~TApplication()
{
    // This runs as the process ends, also through exit() from inside a
    // handler, when Qt is already being torn down: forms still owned then are
    // left to the operating system.
    ReleaseComponents();
}

void TApplication::Initialize()
{
    // Only the main form's closing ends Run, not the closing of whichever
    // window happens to be the last one shown.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::SetMessageHandler([this](const QString &text) {
        QMessageBox::critical(QApplication::activeWindow(), QFileInfo(ExeName()).completeBaseName(), text);
    });
}

void TApplication::Run()
{
    if (FMainForm && !FTerminated) {
        FMainForm->Show();
        QEventLoop loop;
        FLoop = &loop;
        loop.exec();
        FLoop = nullptr;
    }
    FTerminated = false;
    DestroyComponents();
}

void TApplication::Terminate()
{
    FTerminated = true;
    if (FLoop)
        FLoop->quit();
}

void TApplication::ShowException(const Exception *E)
{
    platform::ShowMessageText(E->Message);
}

QString TApplication::ExeName() const
{
    return QCoreApplication::applicationFilePath();
}

void TApplication::FormDestroyed(const TForm *form)
{
    if (FMainForm == form)
        FMainForm = nullptr;
}

void TApplication::SetIcon(const QIcon &icon)
{
    QApplication::setWindowIcon(icon);
}
