#pragma once

#include "platform/vcl/TComponent.h"

#include <QString>

class Exception;
class QIcon;
class QEventLoop;
class TForm;

// The application object. The program entry constructs the QApplication
// first; then, as on the original platform:
//     Application->Initialize();
//     Application->CreateForm(Main_Forms);
//     Application->Run();
class TApplication : public TComponent
{
public:
    TApplication();
    ~TApplication() override;

    // Shows every message of the program (ShowMessageText) in a message box.
    void Initialize();

    // Creates a form owned by the application; the first one becomes the main
    // form. Reference is null if the constructor fails, and the exception
    // passes on.
    template <class Form>
    void CreateForm(Form *&Reference)
    {
        Reference = nullptr;
        Form *form = new Form(this);
        Reference = form;
        if (!FMainForm)
            FMainForm = form;
    }

    // Shows the main form and dispatches events until it has closed, then frees
    // the forms that the application owns.
    void Run();

    // Ends Run once the current handler has returned.
    void Terminate();

    // Shows the exception's message through the program's message sink.
    void ShowException(const Exception *E);

    // The full path of the program file.
    QString ExeName() const;

    // The program's icon, which every window and message box shows.
    void SetIcon(const QIcon &icon);

    TForm *MainForm() const { return FMainForm; }

    // Every top-level window gets its own task bar button here, so this is
    // kept only as the setting that the entry makes.
    bool MainFormOnTaskBar = false;

private:
    friend class TForm;
    void FormDestroyed(const TForm *form);

    TForm *FMainForm = nullptr;
    QEventLoop *FLoop = nullptr;
    bool FTerminated = false;
};

extern TApplication *Application;
