/*
 * Builds the price display and handles its settings-mode controls. The constructor creates the
 * components, loads the goods, opens the price table and the template, then fits the toolbar, list
 * and clock to gn_display_mode. The timer is started only for the settings display and keeps the
 * clock current and the barcode box focused.
 */
#include "display/window/display_cuPricU.h"

#include "display/template/TemplatePath.h"
#include "platform/data/TABSTable.h"
#include "platform/data/TfrxDBDataset.h"
#include "platform/report/template/TemplateFile.h"
#include "platform/report/ui/TfrxPreview.h"
#include "platform/report/ui/TfrxReport.h"
#include "platform/vcl/TRzToolButton.h"
#include "platform/vcl/TTimer.h"
#include "platform/vcl/TcxClock.h"
#include "platform/vcl/TcxTextEdit.h"
#include "platform/vcl/TListBox.h"
#include "program/ProgramState.h"

#include <QDateTime>

Tdisplay_cuPFrm::Tdisplay_cuPFrm(TComponent *AOwner)
    : TForm(AOwner)
    , frxDBDataset1(std::make_unique<TfrxDBDataset>())
    , FoundIndex(0)
    , ExitTries(0)
{
    CreateComponents();
    Timer1->SetEnabled(false);
    LoadGoodsFiles();
    // The in-memory database keeps the table, and its record, from one
    // display window to the next.
    if (!ABSTable1->Exists())
        ABSTable1->CreateTable();
    ABSTable1->SetActive(true);
    LoadTemplateFile();
    if (gn_display_mode != 1)
        BtnEdit->SetVisible(false);
    // Edit's visibility, already set by the mode, decides Exit, Refresh and the list, so the four
    // show together only in the settings display.
    BtnExit->SetVisible(BtnEdit->Visible());
    BtnRefresh->SetVisible(BtnEdit->Visible());
    ListBox1->SetVisible(BtnEdit->Visible());
    frxReport1->ShowReport(true);
    if (gn_display_mode == 1)
        Timer1->SetEnabled(true);
    else
        cxClock1->SetVisible(false);
}

Tdisplay_cuPFrm::~Tdisplay_cuPFrm() = default;

void Tdisplay_cuPFrm::LoadTemplateFile()
{
    const QString path = display::TemplatePath();
    frxReport1->SetFileName(path);
    // Without the file the report keeps the template it holds, though its file name still points
    // at the path.
    if (report::TemplateFileExists(path))
        frxReport1->LoadFromFile(path, false);
}

void Tdisplay_cuPFrm::FormDestroy(TObject *)
{
    GoodsTable.Free();
}

void Tdisplay_cuPFrm::Timer1Timer(TObject *)
{
    cxClock1->SetTime(QDateTime::currentDateTime());
    // A box that has the focus keeps its text and selection.
    if (!cxTextEdit1->IsFocused())
        cxTextEdit1->SetFocus();
}

void Tdisplay_cuPFrm::BtnRefreshClick(TObject *)
{
    LoadGoodsFiles();
    if (gn_display_mode != 1)
        BtnRefresh->SetVisible(false);
}

void Tdisplay_cuPFrm::BtnEditClick(TObject *)
{
    Timer1->SetEnabled(false);
    LoadTemplateFile();
    // The template is reloaded from disk before the designer opens, and the timer stays off
    // meanwhile so its ticks cannot pull focus back to the barcode box.
    frxReport1->DesignReport(true, false);
    Timer1->SetEnabled(true);
}

void Tdisplay_cuPFrm::BtnExitClick(TObject *)
{
    Close();
}

void Tdisplay_cuPFrm::FormClose(TObject *, TCloseAction &)
{
    Timer1->SetEnabled(false);
}
