#pragma once

#include "conversion/LegacyConv.h"
#include "display/goods/GoodsTable.h"
#include "platform/vcl/TForm.h"

#include <QtGlobal>

#include <memory>

class TABSTable;
class TImageList;
class TListBox;
class TRzBorder;
class TRzPanel;
class TRzToolButton;
class TRzToolbar;
class TTimer;
class TcxClock;
class TcxTextEdit;
class TfrxBarCodeObject;
class TfrxChartObject;
class TfrxDBDataset;
class TfrxDesigner;
class TfrxGradientObject;
class TfrxPreview;
class TfrxReport;
class TLabel;
using TRzLabel = TLabel;

// The full-screen price display. In the settings display (gn_display_mode 1)
// it shows a toolbar with Exit, Edit and Refresh, the list of every goods'
// first barcode and a clock; any other mode is the customer display, which
// shows only the barcode box and the price report and closes only through
// the exit password.
class Tdisplay_cuPFrm : public TForm
{
public:
    explicit Tdisplay_cuPFrm(TComponent *AOwner);
    ~Tdisplay_cuPFrm() override;

    void FormDestroy(TObject *Sender);
    void cxTextEdit1KeyPress(TObject *Sender, QChar &Key);
    void ListBox1DblClick(TObject *Sender);
    void BtnRefreshClick(TObject *Sender);
    void BtnEditClick(TObject *Sender);
    void BtnExitClick(TObject *Sender);
    void Timer1Timer(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormCloseQuery(TObject *Sender, bool &CanClose);

    TcxTextEdit *cxTextEdit1;
    TfrxPreview *frxPreview1;
    TfrxReport *frxReport1;
    // Its 55 field components are its children, named as "ABSTable1nam_k".
    TABSTable *ABSTable1;
    const std::unique_ptr<TfrxDBDataset> frxDBDataset1;
    TfrxDesigner *frxDesigner1;
    TfrxBarCodeObject *frxBarCodeObject1;
    TfrxChartObject *frxChartObject1;
    TfrxGradientObject *frxGradientObject1;
    TListBox *ListBox1;
    TRzToolbar *RzToolbar1;
    TImageList *ImageList1;
    TRzToolButton *BtnExit;
    TRzToolButton *BtnEdit;
    TRzToolButton *BtnRefresh;
    TcxClock *cxClock1;
    TRzPanel *RzPanel1;
    TRzPanel *RzPanel2;
    TTimer *Timer1;
    TRzLabel *RzLabel1;
    TRzBorder *RzBorder1;

    // Rebuilds the goods table and the barcode list from the data folder.
    void LoadGoodsFiles();
    // The goods code of the goods that text names, 0 for none; FoundIndex
    // gets its index in GoodsTable (0 for none).
    qint32 FindGoodsByBarcode(const QString &text);
    // Shows rec in the price table, with the first barcode of the goods at
    // FoundIndex.
    void FillPriceTable(const TPriceRec &rec);
    // Looks the barcode box's text up and shows the goods or "Not Found".
    void ShowScannedGoods();

    qint32 FoundIndex;
    TLegacyConv TextConv;
    // The goods of the last load: GoodsTable.Entries() null until a load
    // opens the goods file, GoodsTable.Count() the goods of the last load (0
    // after one that could not open the goods file, which keeps the earlier
    // entries).
    ::GoodsTable GoodsTable;
    // Refused close requests since the window opened or the last scan that
    // found goods; the fourth ends the program.
    qint32 ExitTries;

private:
    void CreateComponents();
    void CreateToolbar();
    void CreateTopPanel();
    void CreateReport();
    // The template load rule: the file beside the program, when there is one,
    // replaces the template the report holds.
    void LoadTemplateFile();
};
