#pragma once

#include <QMenuBar>

class TForm;
class TMenuItem;

// The menu bar of a form: its items drop their own items down.
class TMainMenu : public QMenuBar
{
    Q_OBJECT

public:
    // The menu lies on the form; TForm::SetMenu puts it above the client area.
    explicit TMainMenu(TForm *AOwner);

    void Add(TMenuItem *item);
};
