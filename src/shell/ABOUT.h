#pragma once

#include "platform/vcl/TForm.h"

class TButton;
class TImage;
class TLabel;
class TPanel;

// The small dialog of the Help menu: the program's name, its version and what
// it is for, beside its icon; OK or the close box ends it.
class TAboutBox : public TForm
{
    Q_OBJECT

public:
    explicit TAboutBox(TComponent *AOwner);

    TPanel *Panel1;
    TImage *ProgramIcon;
    TLabel *ProductName;
    TLabel *Version;
    TLabel *Comments;
    TButton *OKButton;
};
