#pragma once

#include "platform/settings/TcxPropertiesStore.h"
#include "platform/vcl/TForm.h"

class TMainMenu;
class TMenuItem;
class TRzBitBtn;
class TRzPanel;
class TRzSelDirDialog;
class TcxTextEdit;
class TLabel;
using TcxLabel = TLabel;

// The operator's window: the data folder with its "Select Folder" button, the
// exit password, the two buttons that open the price display as the settings
// display or the customer display, and the menu with Exit and About. Creating
// it puts the current directory into the folder box and then restores the
// stored folder and password; a settings file that cannot be read makes the
// constructor throw.
class TMain_Forms : public TForm
{
    Q_OBJECT

public:
    explicit TMain_Forms(TComponent *Owner);

    TcxPropertiesStore cxPropertiesStore1;
    TcxLabel *cxLabel1;
    TcxTextEdit *cxTextEdit1;
    TRzSelDirDialog *RzSelDirDialog1;
    TRzBitBtn *RzBitBtn1;
    TRzBitBtn *RzBitBtn2;
    TRzBitBtn *RzBitBtn3;
    TcxTextEdit *cxTextEdit2;
    TcxLabel *cxLabel2;
    TMainMenu *MainMenu1;
    TMenuItem *N1;
    TMenuItem *N2;
    TMenuItem *N3;
    TMenuItem *N4;
    TRzPanel *RzPanel1;

    void RzBitBtn1Click(TObject *Sender);
    void RzBitBtn2Click(TObject *Sender);
    void RzBitBtn3Click(TObject *Sender);
    void N2Click(TObject *Sender);
    void N4Click(TObject *Sender);
    void cxTextEdit1PropertiesChange(TObject *Sender);

private:
    void CreateComponents();
};

extern TMain_Forms *Main_Forms;
