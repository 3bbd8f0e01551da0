#include "platform/vcl/TApplication.h"

#include "platform/core/MessageSink.h"
#include "platform/vcl/Exception.h"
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

TApplication::~TApplication() = default;

void TApplication::Initialize()
{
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
