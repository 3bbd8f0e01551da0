#include "display/window/display_cuPricU.h"

#include "display/goods/GoodsFileReader.h"
#include "display/lookup/GoodsLookup.h"
#include "display/window/PriceRecord.h"
#include "platform/report/ui/TfrxPreview.h"
#include "platform/report/ui/TfrxReport.h"
#include "platform/vcl/TListBox.h"
#include "platform/vcl/TRzToolButton.h"
#include "platform/vcl/TcxTextEdit.h"
#include "program/ProgramState.h"

// The road of one scan: the scanner types the code and Enter into the
// barcode box, or the operator double-clicks a barcode of the list.

void Tdisplay_cuPFrm::LoadGoodsFiles()
{
    ListBox1->Items->Clear();
    ListBox1->Items->AddStrings(GoodsFileReader::Load(GoodsTable));
}

qint32 Tdisplay_cuPFrm::FindGoodsByBarcode(const QString &text)
{
    return GoodsLookup::Find(text, GoodsTable, FoundIndex);
}

void Tdisplay_cuPFrm::cxTextEdit1KeyPress(TObject *, QChar &Key)
{
    if (Key == QChar(13))
        ShowScannedGoods();
}

void Tdisplay_cuPFrm::ListBox1DblClick(TObject *)
{
    // With no item selected this raises the list's index error, and nothing
    // else happens.
    const QString text = ListBox1->Items->Strings(ListBox1->ItemIndex());
    cxTextEdit1->SetText(text);
    ShowScannedGoods();
}

void Tdisplay_cuPFrm::ShowScannedGoods()
{
    const QString text = cxTextEdit1->Text();
    if (FindGoodsByBarcode(text) != 0) {
        FillPriceTable(GoodsTable[FoundIndex].price);
        frxReport1->ShowReport(true);
        ExitTries = 0;
        if (gn_display_mode != 1)
            BtnRefresh->SetVisible(false);
    } else {
        FillPriceTable(NotFoundPriceRec());
        frxReport1->ShowReport(true);
        BtnRefresh->SetVisible(true);
    }
    // The scanner's next code replaces this one.
    cxTextEdit1->SetFocus();
    cxTextEdit1->SelectAll();
}

void Tdisplay_cuPFrm::FillPriceTable(const TPriceRec &rec)
{
    // The entries stay when a later load cannot open the goods file, so a miss
    // then shows the first barcode of their entry 0; entries that hold no goods
    // record (only the spare) give the empty text, as does no table at all.
    const char *firstBarcode = GoodsTable.Entries() ? GoodsTable[FoundIndex].goods.barcode[0] : nullptr;
    WritePriceRecord(*ABSTable1, TextConv, rec, firstBarcode);
}
