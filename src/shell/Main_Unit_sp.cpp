/*
 * Builds and drives the operator's main window. The constructor creates every control, puts the
 * working directory into the folder box and then restores the stored box texts over it. Each
 * change of the folder box checks for the price file, enables or disables both display buttons
 * and, on success, sets the shared data path. The display buttons set the shared display mode, and
 * for the customer display the exit password, before they open the price display.
 */
#include "shell/Main_Unit_sp.h"

#include "display/window/ShowPriceDisplay.h"
#include "platform/text/Trim.h"
#include "platform/vcl/CreateNamed.h"
#include "platform/vcl/TLabel.h"
#include "platform/vcl/TMainMenu.h"
#include "platform/vcl/TMenuItem.h"
#include "platform/vcl/TRzBitBtn.h"
#include "platform/vcl/TRzPanel.h"
#include "platform/vcl/TRzSelDirDialog.h"
#include "platform/vcl/TcxTextEdit.h"
#include "program/DataPath.h"
#include "program/ProgramState.h"
#include "shell/ABOUT.h"
#include "shell/PriceFolder.h"
#include "shell/ShellPictures.h"

#include <QDir>

#include <memory>

// Handed to Application->CreateForm in RunPriceChecker; nullptr until that call.
TMain_Forms *Main_Forms = nullptr;

namespace {

TcxTextEdit *CreateTextBox(TControl *parent, const char *name, int left, int top, int tabOrder)
{
    auto *box = CreateNamed<TcxTextEdit>(parent, name);
    box->SetFont(QStringLiteral("Tahoma"), -14);
    box->SetLeft(left);
    box->SetTop(top);
    box->SetWidth(369);
    box->SetTabOrder(tabOrder);
    return box;
}

TRzBitBtn *CreateButton(TControl *parent, const char *name, const QRect &bounds, int tabOrder,
                        const QString &caption, const QIcon &glyph)
{
    auto *button = CreateNamed<TRzBitBtn>(parent, name);
    button->SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
    button->SetTabOrder(tabOrder);
    button->SetCaption(caption);
    button->SetGlyph(glyph);
    return button;
}

TcxLabel *CreateLabel(TControl *parent, const char *name, int left, int top, const QString &caption)
{
    auto *label = CreateNamed<TcxLabel>(parent, name);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(caption);
    return label;
}

TMenuItem *CreateMenuItem(QObject *owner, const char *name, const QString &caption)
{
    auto *item = CreateNamed<TMenuItem>(owner, name);
    item->SetCaption(caption);
    return item;
}

} // namespace

TMain_Forms::TMain_Forms(TComponent *Owner)
    : TForm(Owner)
{
    CreateComponents();
    // Set before RestoreFrom, so a restored folder text replaces the working directory.
    cxTextEdit1->SetText(QDir::currentPath());
    cxPropertiesStore1.RestoreFrom();
}

// Tab order inside the panel runs folder box 2, password box 3, Select Folder 4, customer display
// 5, settings display 6.
void TMain_Forms::CreateComponents()
{
    setObjectName(QStringLiteral("Main_Forms"));
    SetCaption(QStringLiteral("نمایشگر قیمت"));
    SetBorderStyle(bsSizeToolWin);
    SetPosition(poDesktopCenter);
    SetColor(clBtnFace);
    SetFont(QStringLiteral("Tahoma"), -11);
    SetClientWidth(627);
    SetClientHeight(310);

    RzPanel1 = CreateNamed<TRzPanel>(this, "RzPanel1");
    RzPanel1->SetBounds(24, 8, 577, 294);
    RzPanel1->SetTabOrder(0);
    RzPanel1->SetBorderInner(fsLowered);

    cxLabel1 = CreateLabel(RzPanel1, "cxLabel1", 63, 21, QStringLiteral("مسیر اطلاعات کالا"));
    cxTextEdit1 = CreateTextBox(RzPanel1, "cxTextEdit1", 198, 46, 2);
    cxTextEdit1->Properties.OnChange.Bind(this, &TMain_Forms::cxTextEdit1PropertiesChange);
    RzBitBtn1 = CreateButton(RzPanel1, "RzBitBtn1", QRect(55, 44, 129, 29), 4, QStringLiteral("Select Folder"),
                             ShellPictures::FolderGlyph());
    RzBitBtn1->OnClick.Bind(this, &TMain_Forms::RzBitBtn1Click);
    RzBitBtn2 = CreateButton(RzPanel1, "RzBitBtn2", QRect(55, 112, 129, 82), 6,
                             QStringLiteral("نمایشگر بارکد تنظیمات"), ShellPictures::PencilGlyph());
    RzBitBtn2->OnClick.Bind(this, &TMain_Forms::RzBitBtn2Click);
    RzBitBtn3 = CreateButton(RzPanel1, "RzBitBtn3", QRect(55, 200, 129, 81), 5,
                             QStringLiteral("نمایشگر بارکد مشتری"), ShellPictures::ChequeredFlagGlyph());
    RzBitBtn3->OnClick.Bind(this, &TMain_Forms::RzBitBtn3Click);
    cxLabel2 = CreateLabel(RzPanel1, "cxLabel2", 198, 208, QStringLiteral("کلمه عبور برای خروج"));
    cxTextEdit2 = CreateTextBox(RzPanel1, "cxTextEdit2", 198, 231, 3);
    cxTextEdit2->Properties.SetEchoMode(eemPassword);
    cxTextEdit2->Properties.SetPasswordChar(QLatin1Char('*'));

    // N1 and N3 are the two top menus; N2, which closes the window, goes under N1, and N4, which
    // shows the About box, goes under N3.
    N1 = CreateMenuItem(this, "N1", QStringLiteral("پرونده"));
    N2 = CreateMenuItem(this, "N2", QStringLiteral("خروج"));
    N2->OnClick.Bind(this, &TMain_Forms::N2Click);
    N3 = CreateMenuItem(this, "N3", QStringLiteral("راهنما"));
    N4 = CreateMenuItem(this, "N4", QStringLiteral("درباره برنامه"));
    N4->OnClick.Bind(this, &TMain_Forms::N4Click);
    N1->Add(N2);
    N3->Add(N4);
    MainMenu1 = CreateNamed<TMainMenu>(this, "MainMenu1");
    MainMenu1->Add(N1);
    MainMenu1->Add(N3);
    SetMenu(MainMenu1);

    RzSelDirDialog1 = CreateNamed<TRzSelDirDialog>(this, "RzSelDirDialog1");
    RzSelDirDialog1->SetCaption(QStringLiteral("Select a Folder"));
    RzSelDirDialog1->SetPrompt(QStringLiteral("Folder Name"));
    RzSelDirDialog1->SetPromptFolders(QStringLiteral("Folders"));
    RzSelDirDialog1->SetPromptDrives(QStringLiteral("Drives"));
    RzSelDirDialog1->SetCaptionOK(QStringLiteral("OK"));
    RzSelDirDialog1->SetCaptionCancel(QStringLiteral("Cancel"));
    RzSelDirDialog1->SetFont(QStringLiteral("Tahoma"), -11);

    // Both box texts, the folder and the exit password, are kept under each box's object name in
    // the set_pth_cf storage; the lambdas read and write the boxes directly, so RestoreFrom fills
    // them and StoreTo takes their current text.
    cxPropertiesStore1.StorageName = QStringLiteral("set_pth_cf");
    for (TcxTextEdit *box : {cxTextEdit1, cxTextEdit2}) {
        cxPropertiesStore1.AddProperty(
            box->objectName(), QStringLiteral("Text"), [box] { return box->Text(); },
            [box](const QString &text) { box->SetText(text); });
    }
}

void TMain_Forms::cxTextEdit1PropertiesChange(TObject *)
{
    const QString folder = cxTextEdit1->Text();
    const bool holdsPrices = FolderHoldsPriceFile(folder);
    RzBitBtn2->SetEnabled(holdsPrices);
    RzBitBtn3->SetEnabled(holdsPrices);
    if (holdsPrices)
        gs_data_path = folder + QLatin1Char('/');
}

void TMain_Forms::RzBitBtn1Click(TObject *)
{
    // The dialog opens at the box's folder; Cancel returns before anything changes.
    RzSelDirDialog1->SetDirectory(cxTextEdit1->Text());
    if (!RzSelDirDialog1->Execute())
        return;
    cxTextEdit1->SetText(RzSelDirDialog1->Directory());
    // Only a folder chosen here is saved; StoreTo writes both boxes, so the password text as it
    // stands at that moment is saved with it.
    cxPropertiesStore1.StoreTo();
}

// The settings display opens while the main window stays shown; gs_exit_pass keeps whatever value
// it last had.
void TMain_Forms::RzBitBtn2Click(TObject *)
{
    gn_display_mode = 1;
    ShowPriceDisplay();
}

void TMain_Forms::RzBitBtn3Click(TObject *)
{
    gn_display_mode = 2;
    // Taken once, trimmed, when the display opens; later edits to the box do not reach a display
    // that is already open.
    gs_exit_pass = platform::Trim(cxTextEdit2->Text());
    // Hidden only for the call: Show follows the return of ShowPriceDisplay, whether it returns
    // normally or by an exception.
    Hide();
    // A display that fails must not leave the operator without a window.
    try {
        ShowPriceDisplay();
    } catch (...) {
        Show();
        // The rethrow passes the same error on to the caller once the window is back.
        throw;
    }
    Show();
}

void TMain_Forms::N2Click(TObject *)
{
    Close();
}

void TMain_Forms::N4Click(TObject *)
{
    // The unique_ptr frees the box as soon as the handler leaves, whether ShowModal returns or
    // throws.
    const std::unique_ptr<TAboutBox> box(new TAboutBox(Owner()));
    box->ShowModal();
}
