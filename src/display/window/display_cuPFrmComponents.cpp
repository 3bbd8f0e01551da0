/*
 * Builds the price display window in code. The image list is filled before CreateToolbar, because
 * the buttons index into it. The preview exists before CreateReport, because the report is handed
 * frxPreview1. ABSTable1 feeds the report through frxDBDataset1, and the form events are bound
 * last.
 */
#include "display/window/display_cuPricU.h"

#include "display/template/BuiltInTemplate.h"
#include "display/window/ToolbarPictures.h"
#include "display/pricetable/PriceTable.h"
#include "platform/data/TABSTable.h"
#include "platform/data/TfrxDBDataset.h"
#include "platform/report/ui/TfrxBarCodeObject.h"
#include "platform/report/ui/TfrxChartObject.h"
#include "platform/report/designer/TfrxDesigner.h"
#include "platform/report/ui/TfrxGradientObject.h"
#include "platform/report/ui/TfrxPreview.h"
#include "platform/report/ui/TfrxReport.h"
#include "platform/vcl/CreateNamed.h"
#include "platform/vcl/TImageList.h"
#include "platform/vcl/TLabel.h"
#include "platform/vcl/TListBox.h"
#include "platform/vcl/TRzBorder.h"
#include "platform/vcl/TRzPanel.h"
#include "platform/vcl/TRzToolButton.h"
#include "platform/vcl/TRzToolbar.h"
#include "platform/vcl/TTimer.h"
#include "platform/vcl/TcxClock.h"
#include "platform/vcl/TcxTextEdit.h"

// The window as its form designer laid it out: every component with its
// place, size, font and settings, and its events wired. Children are
// created in the order in which their parent aligns them.
void Tdisplay_cuPFrm::CreateComponents()
{
    setObjectName(QStringLiteral("display_cuPFrm"));
    SetBorderStyle(bsNone);
    // With no border the window has no title bar or close box, and it opens maximized.
    SetWindowState(wsMaximized);
    SetCaption(QStringLiteral("نمایش قیمت کالا"));
    SetClientWidth(918);
    SetClientHeight(673);
    SetColor(clBtnFace);
    SetFont(QStringLiteral("Tahoma"), -11);
    SetBiDiMode(bdLeftToRight);

    ImageList1 = CreateNamed<TImageList>(this, "ImageList1");
    for (const QPixmap &picture : DisplayToolbarPictures())
        ImageList1->Add(picture);

    // Both panels align to the top, so creating the toolbar first keeps it above RzPanel1.
    // RzPanel2, created next with alClient, takes the rest of the area.
    CreateToolbar();
    CreateTopPanel();

    RzPanel2 = CreateNamed<TRzPanel>(this, "RzPanel2");
    RzPanel2->SetAlign(alClient);
    RzPanel2->SetTabOrder(4);

    frxPreview1 = CreateNamed<TfrxPreview>(RzPanel2, "frxPreview1");
    frxPreview1->SetUseReportHints(true);

    Timer1 = CreateNamed<TTimer>(this, "Timer1");
    // Created stopped, so Timer1Timer cannot fire until the timer is enabled.
    Timer1->SetEnabled(false);
    Timer1->OnTimer.Bind(this, &Tdisplay_cuPFrm::Timer1Timer);

    CreateReport();

    OnClose.Bind(this, &Tdisplay_cuPFrm::FormClose);
    OnCloseQuery.Bind(this, &Tdisplay_cuPFrm::FormCloseQuery);
    OnDestroy.Bind(this, &Tdisplay_cuPFrm::FormDestroy);
}

void Tdisplay_cuPFrm::CreateToolbar()
{
    RzToolbar1 = CreateNamed<TRzToolbar>(this, "RzToolbar1");
    RzToolbar1->SetAlign(alTop);
    RzToolbar1->SetHeight(44);
    RzToolbar1->SetBiDiMode(bdRightToLeft);
    RzToolbar1->SetImages(ImageList1);
    RzToolbar1->SetButtonSize(60, 40);
    RzToolbar1->SetBorderOuter(fsGroove);
    RzToolbar1->SetBorderInner(fsNone);
    RzToolbar1->SetBorderSides(Qt::TopEdge);
    RzToolbar1->SetTabOrder(2);

    struct ButtonDesign {
        // A reference to the member pointer, so assigning design.button in the loop sets BtnExit,
        // BtnEdit and BtnRefresh themselves.
        TRzToolButton *&button;
        const char *name;
        const char *caption;
        // This is the enabled picture; the disabled one is taken at imageIndex + 1, matching the
        // pairs that DisplayToolbarPictures makes.
        int imageIndex;
        void (Tdisplay_cuPFrm::*click)(TObject *);
    };
    const ButtonDesign buttons[] = {
        {BtnExit, "BtnExit", "Exit", 0, &Tdisplay_cuPFrm::BtnExitClick},
        {BtnEdit, "BtnEdit", "Edit", 2, &Tdisplay_cuPFrm::BtnEditClick},
        {BtnRefresh, "BtnRefresh", "Refresh", 4, &Tdisplay_cuPFrm::BtnRefreshClick},
    };
    for (const ButtonDesign &design : buttons) {
        design.button = CreateNamed<TRzToolButton>(RzToolbar1, design.name);
        design.button->SetCaption(QLatin1String(design.caption));
        design.button->SetHint(QLatin1String(design.caption));
        design.button->SetImageIndex(design.imageIndex);
        design.button->SetDisabledIndex(design.imageIndex + 1);
        design.button->OnClick.Bind(this, design.click);
    }
}

void Tdisplay_cuPFrm::CreateTopPanel()
{
    RzPanel1 = CreateNamed<TRzPanel>(this, "RzPanel1");
    RzPanel1->SetAlign(alTop);
    RzPanel1->SetHeight(139);
    RzPanel1->SetTabOrder(3);

    RzBorder1 = CreateNamed<TRzBorder>(RzPanel1, "RzBorder1");
    // The border spans x 16 to 497 and y 6 to 129, framing the label and the text edit (x 32 to
    // 481).
    RzBorder1->SetBounds(16, 6, 481, 123);

    RzLabel1 = CreateNamed<TRzLabel>(RzPanel1, "RzLabel1");
    RzLabel1->SetFont(QStringLiteral("Tahoma"), -18);
    RzLabel1->SetCaption(QStringLiteral("بارکد کالا جهت مشاهده قیمت "));
    RzLabel1->SetBounds(56, 24, 234, 22);

    cxTextEdit1 = CreateNamed<TcxTextEdit>(RzPanel1, "cxTextEdit1");
    cxTextEdit1->SetFont(QStringLiteral("Tahoma"), -21);
    cxTextEdit1->SetLeft(32);
    cxTextEdit1->SetTop(64);
    // Only left, top and width are set here; the height stays whatever the component gives itself.
    cxTextEdit1->SetWidth(449);
    cxTextEdit1->SetTabOrder(1);
    cxTextEdit1->OnKeyPress.Bind(this, &Tdisplay_cuPFrm::cxTextEdit1KeyPress);

    cxClock1 = CreateNamed<TcxClock>(RzPanel1, "cxClock1");
    // 130 pixels tall from y 3, the clock ends at 133, inside the panel's 139.
    cxClock1->SetBounds(503, 3, 130, 130);

    ListBox1 = CreateNamed<TListBox>(RzPanel1, "ListBox1");
    ListBox1->SetAlign(alRight);
    ListBox1->SetWidth(165);
    ListBox1->SetItemHeight(13);
    // Tab order 0 puts the list first, before cxTextEdit1 at 1, the toolbar at 2 and the two
    // panels at 3 and 4.
    ListBox1->SetTabOrder(0);
    ListBox1->OnDblClick.Bind(this, &Tdisplay_cuPFrm::ListBox1DblClick);
}

void Tdisplay_cuPFrm::CreateReport()
{
    ABSTable1 = CreateNamed<TABSTable>(this, "ABSTable1");
    SetUpPriceTable(*ABSTable1);

    // "K" is the dataset name under which the price report reads the record.
    frxDBDataset1->SetUserName(QStringLiteral("K"));
    // frxDBDataset1 is held through a smart pointer (see .get() below) and is not made by
    // CreateNamed, so it must already exist when this runs.
    frxDBDataset1->SetDataSet(ABSTable1);
    frxDBDataset1->SetCloseDataSource(false);
    frxDBDataset1->SetBCDToCurrency(false);

    frxReport1 = CreateNamed<TfrxReport>(this, "frxReport1");
    // BuiltInPriceTemplate returns an empty byte array if the resource cannot be opened.
    frxReport1->LoadFromTemplateBytes(display::BuiltInPriceTemplate());
    // Needs frxPreview1, which CreateComponents made before calling here.
    frxReport1->SetPreview(frxPreview1);
    frxReport1->AddDataSet(frxDBDataset1.get());

    frxDesigner1 = CreateNamed<TfrxDesigner>(this, "frxDesigner1");
    frxBarCodeObject1 = CreateNamed<TfrxBarCodeObject>(this, "frxBarCodeObject1");
    frxChartObject1 = CreateNamed<TfrxChartObject>(this, "frxChartObject1");
    frxGradientObject1 = CreateNamed<TfrxGradientObject>(this, "frxGradientObject1");
}
