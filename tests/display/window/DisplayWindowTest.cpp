/*
 * Drives the price display window end to end through the fixture. Each test opens a window in a
 * mode, scans codes into the barcode box and reads back two things: what the report template
 * printed and what the one-record price table now holds. Mode 1 gives the settings display with
 * toolbar buttons, list and clock; modes 2, 0 and 7 give the customer display. Scan waits for the
 * page, so PrintedText and Field read the result of that scan. Some tests change shared state
 * before a window opens, such as gn_display_mode, the memory database or the sample shop files,
 * and messages land in the fixture's list instead of on screen.
 */
#include "DisplayWindowFixture.h"

#include "display/window/ShowPriceDisplay.h"
#include "platform/data/EDatabaseError.h"
#include "display/pricetable/PriceTable.h"
#include "platform/data/TABSTable.h"
#include "platform/data/TField.h"
#include "platform/data/TMemoryDatabase.h"
#include "platform/report/ui/TfrxPreview.h"
#include "platform/report/ui/TfrxReport.h"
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
#include "program/ProgramState.h"
#include "support/DesignerAnswer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QTimer>

namespace {

using DisplayWindowTest = DisplayWindowFixture;

// Reads the rectangle from the TControl accessors rather than from the Qt geometry, so a check
// such as RzBorder1 against (16, 6, 481, 123) compares the control's own Left, Top, Width and
// Height.
QRect Bounds(const TControl *control)
{
    return {control->Left(), control->Top(), control->Width(), control->Height()};
}

// Copies the list box items in their order through Items->Count and Strings; it gives an empty
// list when the box holds nothing, as after a Refresh that finds no goods file.
QStringList ListTexts(Tdisplay_cuPFrm &window)
{
    QStringList texts;
    for (int i = 0; i < window.ListBox1->Items->Count(); ++i)
        texts << window.ListBox1->Items->Strings(i);
    return texts;
}

// Mode 1 is the settings display: frameless and full screen, with the buttons, list, clock,
// caption, border and box all showing and the timer ticking each 1000 ms.
TEST_F(DisplayWindowTest, SettingsDisplayShowsToolbarListAndClock)
{
    const auto window = Open(1);
    EXPECT_EQ(window->Caption(), QStringLiteral("نمایش قیمت کالا"));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);
    // The window stays left-to-right while the toolbar keeps its right-to-left mode, which is why
    // the buttons are checked from the toolbar's right edge below.
    EXPECT_EQ(window->RzToolbar1->BiDiMode(), bdRightToLeft);

    for (const TControl *control : std::initializer_list<const TControl *>{
             window->BtnExit, window->BtnEdit, window->BtnRefresh, window->ListBox1, window->cxClock1,
             window->RzLabel1, window->RzBorder1, window->cxTextEdit1})
        EXPECT_TRUE(control->Visible() && control->isVisible()) << control->objectName().toStdString();
    EXPECT_TRUE(window->frxPreview1->isVisible());
    EXPECT_TRUE(window->frxPreview1->UseReportHints());
    EXPECT_TRUE(window->Timer1->Enabled());
    EXPECT_EQ(window->Timer1->Interval(), 1000);
    // Before any tick the clock holds midnight; the tick test shows the timer setting it to the
    // current time.
    EXPECT_EQ(window->cxClock1->Time().time(), QTime(0, 0));

    // Exit, Edit and Refresh line up from the right edge.
    const int right = window->RzToolbar1->width();
    EXPECT_GT(window->BtnExit->x(), window->BtnEdit->x());
    EXPECT_GT(window->BtnEdit->x(), window->BtnRefresh->x());
    // Allows up to 3 pixels between Exit's right edge and the toolbar's width.
    EXPECT_GE(window->BtnExit->geometry().right(), right - 3);
    EXPECT_EQ(window->BtnExit->Caption(), QStringLiteral("Exit"));
    EXPECT_EQ(window->BtnEdit->Caption(), QStringLiteral("Edit"));
    EXPECT_EQ(window->BtnRefresh->Caption(), QStringLiteral("Refresh"));

    // The parts stack from the top: the toolbar is 44 high, RzPanel1 starts at 44 and is 139 high,
    // and RzPanel2 starts at 183 and takes the rest of the window's height.
    EXPECT_EQ(window->RzToolbar1->height(), 44);
    EXPECT_EQ(window->RzPanel1->height(), 139);
    EXPECT_EQ(window->RzPanel1->y(), 44);
    EXPECT_EQ(window->RzPanel2->y(), 44 + 139);
    EXPECT_EQ(window->RzPanel2->height(), window->height() - 44 - 139);
    EXPECT_EQ(Bounds(window->RzBorder1), QRect(16, 6, 481, 123));
    // The caption sizes itself to its text from its left edge, as in any
    // left-to-right window.
    EXPECT_EQ(window->RzLabel1->pos(), QPoint(56, 24));
    // The label's width is allowed to differ from the font's measured advance of its caption by up
    // to 2 pixels.
    EXPECT_NEAR(window->RzLabel1->width(),
                QFontMetrics(window->RzLabel1->font()).horizontalAdvance(window->RzLabel1->Caption()), 2);
    EXPECT_EQ(window->RzLabel1->Caption(), QStringLiteral("بارکد کالا جهت مشاهده قیمت "));
    EXPECT_EQ(window->cxTextEdit1->pos(), QPoint(32, 64));
    EXPECT_EQ(window->cxTextEdit1->width(), 449);
    EXPECT_EQ(window->cxTextEdit1->font().pixelSize(), 21);
    EXPECT_EQ(Bounds(window->cxClock1), QRect(503, 3, 130, 130));
    EXPECT_EQ(window->ListBox1->width(), 165);
    // The list ends flush with the right of the panel's contents rectangle.
    EXPECT_EQ(window->ListBox1->geometry().right(), window->RzPanel1->contentsRect().right());

    // The list takes the window's font; the caption and the box have their own.
    const QListWidget *list = window->ListBox1->findChild<QListWidget *>();
    for (const QWidget *widget : std::initializer_list<const QWidget *>{window.get(), list})
        EXPECT_EQ(widget->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(list->font().pixelSize(), 11);
    // With an 11-pixel font each list row is 13 pixels high.
    EXPECT_EQ(list->item(0)->sizeHint().height(), 13);
    EXPECT_EQ(window->RzLabel1->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(window->RzLabel1->font().pixelSize(), 18);
    EXPECT_EQ(window->cxTextEdit1->font().family(), QStringLiteral("Tahoma"));

    // Every goods with a code and a first barcode, in file order.
    EXPECT_EQ(ListTexts(*window), (QStringList{QStringLiteral("5550001"), QStringLiteral("6260100300014"),
                                                QStringLiteral("6261107000017"), QStringLiteral("6260000004321")}));
    // GoodsTable counts 5 entries while the list shows 4, so one entry is kept out of the list
    // under the rule above but still counts.
    EXPECT_EQ(window->GoodsTable.Count(), 5);
    // The list, not the barcode box, has the focus when the window opens; the first timer tick
    // moves it to the box.
    EXPECT_EQ(window->focusWidget(), list);
}

// Each tool button shows its hint and the pictures of its indices, normal
// and disabled; the buttons take no focus, so Tab goes between the list and
// the barcode box only.
TEST_F(DisplayWindowTest, ToolButtonsHintsPicturesAndTabOrder)
{
    const auto window = Open(1);
    // Pairs each button with its expected hint and the image list index of its normal picture; the
    // disabled picture is taken from the next index.
    struct Button {
        TRzToolButton *button;
        const char *hint;
        int picture;
    };
    const Button buttons[] = {
        {window->BtnExit, "Exit", 0},
        {window->BtnEdit, "Edit", 2},
        {window->BtnRefresh, "Refresh", 4},
    };
    for (const Button &b : buttons) {
        SCOPED_TRACE(b.hint);
        EXPECT_EQ(b.button->toolTip(), QLatin1String(b.hint));
        const QIcon icon = b.button->findChild<QToolButton *>()->icon();
        // Compares the rendered 16-pixel images, so the check is on pixels rather than on which
        // icon or pixmap object was set.
        EXPECT_EQ(icon.pixmap(16, QIcon::Normal).toImage(), window->ImageList1->Picture(b.picture).toImage());
        EXPECT_EQ(icon.pixmap(16, QIcon::Disabled).toImage(), window->ImageList1->Picture(b.picture + 1).toImage());
        EXPECT_FALSE(b.button->TabStop());
    }
    // TabOrderedChildren gives the children in tab order; the toolbar still lists its three
    // buttons though none of them takes the focus.
    std::vector<TControl *> inToolbar = window->RzToolbar1->TabOrderedChildren();
    EXPECT_EQ(inToolbar, (std::vector<TControl *>{window->BtnExit, window->BtnEdit, window->BtnRefresh}));
    EXPECT_EQ(window->TabOrderedChildren(),
              (std::vector<TControl *>{window->RzToolbar1, window->RzPanel1, window->RzPanel2}));

    // Starting from the list, three Tab presses go to the box, back to the list and to the box
    // again, because the buttons have TabStop off.
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        // ControlOf maps the focused inner Qt widget back to its owning TControl, so the names
        // compared are those of the controls.
        visited << TControl::ControlOf(window->focusWidget())->objectName();
    }
    EXPECT_EQ(visited, (QStringList{QStringLiteral("cxTextEdit1"), QStringLiteral("ListBox1"),
                                    QStringLiteral("cxTextEdit1")}));
}

// Modes 2, 0 and 7 all give the customer display: buttons, list and clock hidden, the timer off
// and the focus in the barcode box.
TEST_F(DisplayWindowTest, AnyOtherModeIsTheCustomerDisplay)
{
    for (const int mode : {2, 0, 7}) {
        SCOPED_TRACE(mode);
        const auto window = Open(mode);
        for (const TControl *control : std::initializer_list<const TControl *>{
                 window->BtnExit, window->BtnEdit, window->BtnRefresh, window->ListBox1, window->cxClock1})
            EXPECT_FALSE(control->Visible() || control->isVisible()) << control->objectName().toStdString();
        // The toolbar stays showing at its height of 44 even with all its buttons hidden.
        EXPECT_TRUE(window->RzToolbar1->isVisible());
        EXPECT_EQ(window->RzToolbar1->height(), 44);
        EXPECT_TRUE(window->cxTextEdit1->isVisible());
        EXPECT_TRUE(window->frxPreview1->isVisible());
        EXPECT_FALSE(window->Timer1->Enabled());
        EXPECT_EQ(window->focusWidget(), BarcodeBox(*window));
    }
}

// Mode 2 on a fresh memory database opens the price table active and empty: Memo3 prints nothing,
// yet the preview shows one page and no message is raised.
TEST_F(DisplayWindowTest, FirstWindowOfARunShowsTheTemplateOverAnEmptyTable)
{
    const auto window = Open(2);
    EXPECT_TRUE(window->ABSTable1->Active());
    EXPECT_EQ(window->ABSTable1->RecordCount(), 0);
    EXPECT_FALSE(PrintedText(*window, "Memo3"));
    ASSERT_NE(window->frxPreview1->ShownPages(), nullptr);
    EXPECT_EQ(window->frxPreview1->ShownPages()->size(), 1u);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DisplayWindowTest, FoundScanShowsNamePriceAndFirstBarcode)
{
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        // Resets the database on each pass so the second window does not open over the record the
        // first one wrote (see LaterWindowShowsTheLastRecordOfTheEarlierOne).
        TMemoryDatabase::Instance().ResetForTests();
        const auto window = Open(mode);
        // Sets ExitTries to 2 so the test can see a found scan put it back to 0.
        window->ExitTries = 2;
        Scan(*window, QStringLiteral("6260100300014"));

        EXPECT_EQ(PrintedText(*window, "Memo3"), QStringLiteral("شیر پاستوریزه کم چرب"));
        EXPECT_EQ(PrintedText(*window, "Memo1"), QStringLiteral("12,500"));
        EXPECT_EQ(PrintedText(*window, "Memo5"), QStringLiteral("ریال"));
        EXPECT_EQ(PrintedText(*window, "BarCode1"), QStringLiteral("6260100300014"));
        EXPECT_EQ(window->ABSTable1->RecordCount(), 1);
        EXPECT_EQ(Field(*window, "nam_k").toString(), QStringLiteral("شیر پاستوریزه کم چرب"));
        EXPECT_EQ(Field(*window, "f_f1").toDouble(), 12500.0);
        EXPECT_EQ(Field(*window, "f_f2").toDouble(), 12000.0);
        EXPECT_EQ(Field(*window, "f_f3").toDouble(), 11800.0);
        EXPECT_EQ(Field(*window, "f_f4").toDouble(), 11500.0);
        EXPECT_EQ(Field(*window, "Serial_Cod").toString(), QStringLiteral("S-1001"));
        EXPECT_EQ(Field(*window, "size_k").toString(), QStringLiteral("1 L"));
        // Counts the fields left null; apart from the eight fields the record writes, all stay
        // null, which gives 47 here.
        int nulls = 0;
        for (const TField *field : window->ABSTable1->Fields())
            nulls += field->IsNull();
        EXPECT_EQ(nulls, 47);

        EXPECT_EQ(window->FoundIndex, 1);
        EXPECT_EQ(window->ExitTries, 0);
        // On a hit, Refresh stays showing in mode 1 and is hidden in mode 2.
        EXPECT_EQ(window->BtnRefresh->Visible(), mode == 1);
        EXPECT_TRUE(BarcodeBox(*window)->hasFocus());
        EXPECT_EQ(BarcodeBox(*window)->text(), QStringLiteral("6260100300014"));
        // The box keeps the scanned text but has it all selected, so the next scan replaces it.
        EXPECT_EQ(BarcodeBox(*window)->selectedText(), QStringLiteral("6260100300014"));
    }
}

TEST_F(DisplayWindowTest, EveryWayOfFindingShowsTheFirstBarcode)
{
    struct Case {
        QString scanned;
        QString name;
        QString price;
        QString firstBarcode;
    };
    // Each case scans a code other than the goods' first barcode, yet Serial_Cod_b carries the
    // first barcode; 4,294,967,295 is the largest 32-bit unsigned price and prints grouped and
    // positive, while a price of 7 prints as " 7".
    const Case cases[] = {
        {QStringLiteral("ABC-77"), QStringLiteral("شیر پاستوریزه کم چرب"), QStringLiteral("12,500"),
         QStringLiteral("6260100300014")},
        {QStringLiteral("102"), QStringLiteral("چای سیاه ممتاز"), QStringLiteral("4,294,967,295"),
         QStringLiteral("6261107000017")},
        {QStringLiteral("884422"), QStringLiteral("پنیر سفید"), QStringLiteral(" 7"), QStringLiteral("6260000004321")},
    };
    const auto window = Open(2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scanned.toStdString());
        Scan(*window, c.scanned);
        EXPECT_EQ(PrintedText(*window, "Memo3"), c.name);
        EXPECT_EQ(PrintedText(*window, "Memo1"), c.price);
        EXPECT_EQ(Field(*window, "Serial_Cod_b").toString(), c.firstBarcode);
        EXPECT_EQ(BarcodeBox(*window)->selectedText(), c.scanned);
    }
    // After the loop the table holds the last case's price of 7; scanning the tea's first barcode
    // then writes 4294967295 back as a positive double.
    EXPECT_EQ(Field(*window, "f_f1").toDouble(), 7.0);
    Scan(*window, QStringLiteral("6261107000017"));
    EXPECT_EQ(Field(*window, "f_f1").toDouble(), 4294967295.0);
}

TEST_F(DisplayWindowTest, GoodsWithoutPriceRecordShowsAnEmptyName)
{
    const auto window = Open(1);
    // Enter in the empty box: the first goods with a blank barcode slot.
    Scan(*window, QString());
    // Enter in an empty box finds index 0, the goods whose first barcode is 5550001.
    EXPECT_EQ(window->FoundIndex, 0);
    EXPECT_EQ(Field(*window, "Serial_Cod_b").toString(), QStringLiteral("5550001"));
    Scan(*window, QStringLiteral("5550001"));
    EXPECT_EQ(window->FoundIndex, 0);
    // This goods has no price record, so a hit writes an empty name and zero price instead of the
    // Not Found record.
    EXPECT_EQ(Field(*window, "nam_k").toString(), QString());
    EXPECT_EQ(Field(*window, "f_f1").toDouble(), 0.0);
    EXPECT_EQ(Field(*window, "Serial_Cod_b").toString(), QStringLiteral("5550001"));
}

// Both "404" and a known barcode with a trailing space miss, so the lookup matches the text
// untrimmed.
TEST_F(DisplayWindowTest, MissShowsNotFoundAndTheRefreshButton)
{
    const auto window = Open(2);
    window->ExitTries = 2;
    for (const QString &code : {QStringLiteral("404"), QStringLiteral("6260100300014 ")}) {
        SCOPED_TRACE(code.toStdString());
        // Empties the box first so that, after Scan, it holds exactly the code of this pass.
        BarcodeBox(*window)->clear();
        Scan(*window, code);
        EXPECT_EQ(PrintedText(*window, "Memo3"), QStringLiteral("Not Found"));
        EXPECT_EQ(PrintedText(*window, "Memo1"), QStringLiteral(" 0"));
        // A miss prints the Not Found record with " 0" as its price, but the barcode is still
        // taken from the first goods, 5550001.
        EXPECT_EQ(PrintedText(*window, "BarCode1"), QStringLiteral("5550001"));
        EXPECT_EQ(Field(*window, "Serial_Cod").toString(), QString());
        EXPECT_EQ(Field(*window, "size_k").toString(), QString());
        EXPECT_EQ(window->FoundIndex, 0);
        // A miss keeps ExitTries and FoundIndex at 0, shows Refresh even in mode 2 and leaves Edit
        // hidden.
        EXPECT_EQ(window->ExitTries, 2);
        EXPECT_TRUE(window->BtnRefresh->Visible());
        EXPECT_TRUE(window->BtnRefresh->isVisible());
        EXPECT_FALSE(window->BtnEdit->Visible());
        EXPECT_EQ(BarcodeBox(*window)->text(), code);
        EXPECT_EQ(BarcodeBox(*window)->selectedText(), code);
    }

    // The next found scan hides the button again.
    Scan(*window, QStringLiteral("102"));
    EXPECT_FALSE(window->BtnRefresh->Visible());
    EXPECT_EQ(window->ExitTries, 0);
}

TEST_F(DisplayWindowTest, MissWithoutGoodsShowsAnEmptyBarcode)
{
    // With the goods file gone before the window opens, GoodsTable has no entries at all, so a
    // miss has no first barcode and Serial_Cod_b is written empty, without any message.
    shop.RemoveGoodsFile();
    const auto window = Open(2);
    EXPECT_EQ(window->GoodsTable.Entries(), nullptr);
    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(Field(*window, "nam_k").toString(), QStringLiteral("Not Found"));
    EXPECT_EQ(Field(*window, "Serial_Cod_b").toString(), QString());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// A Refresh that cannot open the goods file leaves no goods to find but keeps
// the entries of the load before: a miss shows the first barcode of their
// first goods, and the scan that found goods before now misses.
TEST_F(DisplayWindowTest, MissAfterARefreshWithoutGoodsFileShowsTheEarlierFirstBarcode)
{
    const auto window = Open(2);
    Scan(*window, QStringLiteral("6260100300014"));
    ASSERT_NE(window->FoundIndex, 0);
    shop.RemoveGoodsFile();
    // Calls the click handler directly, since after a hit in mode 2 the Refresh button is hidden.
    window->BtnRefresh->OnClick(window->BtnRefresh);
    ASSERT_EQ(window->GoodsTable.Count(), 0);
    // The failed reload drops the count to 0 but keeps Entries non-null, and that is where the
    // miss below takes its first barcode.
    ASSERT_NE(window->GoodsTable.Entries(), nullptr);
    EXPECT_TRUE(ListTexts(*window).isEmpty());

    Scan(*window, QStringLiteral("6260100300014"));
    EXPECT_EQ(window->FoundIndex, 0);
    EXPECT_EQ(Field(*window, "nam_k").toString(), QStringLiteral("Not Found"));
    EXPECT_EQ(Field(*window, "Serial_Cod_b").toString(), QStringLiteral("5550001"));
    EXPECT_EQ(PrintedText(*window, "BarCode1"), QStringLiteral("5550001"));
}

// Tab and Escape in the box neither start a report preparation nor write a record; the typed text
// stays as it was.
TEST_F(DisplayWindowTest, KeysOtherThanEnterOnlyType)
{
    const auto window = Open(2);
    QTest::keyClicks(BarcodeBox(*window), QStringLiteral("6260100300014"));
    QTest::keyClick(BarcodeBox(*window), Qt::Key_Tab);
    QTest::keyClick(BarcodeBox(*window), Qt::Key_Escape);
    EXPECT_FALSE(window->frxReport1->IsPreparationPending());
    EXPECT_EQ(window->ABSTable1->RecordCount(), 0);
    EXPECT_EQ(BarcodeBox(*window)->text(), QStringLiteral("6260100300014"));
}

// A double click on the list scans the selected item (index 2, 6261107000017) in place of what was
// typed, leaving it selected and the box focused.
TEST_F(DisplayWindowTest, DoubleClickScansTheListItem)
{
    const auto window = Open(1);
    BarcodeBox(*window)->setText(QStringLiteral("something typed"));
    window->ListBox1->SetItemIndex(2);
    QWidget *viewport = window->ListBox1->findChild<QListWidget *>()->viewport();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(5, 5));
    // The double click does not go through Scan, so the test waits for the page itself.
    WaitForPage(*window);
    EXPECT_EQ(BarcodeBox(*window)->text(), QStringLiteral("6261107000017"));
    EXPECT_EQ(BarcodeBox(*window)->selectedText(), QStringLiteral("6261107000017"));
    EXPECT_TRUE(BarcodeBox(*window)->hasFocus());
    EXPECT_EQ(Field(*window, "nam_k").toString(), QStringLiteral("چای سیاه ممتاز"));
}

TEST_F(DisplayWindowTest, DoubleClickWithoutSelectionOnlyReportsTheIndexError)
{
    const auto window = Open(1);
    // The miss leaves Not Found in the table, which the later check uses to show that the failed
    // double click wrote nothing.
    Scan(*window, QStringLiteral("404"));
    window->ExitTries = 1;
    window->ListBox1->SetItemIndex(-1);
    // Hides Refresh by hand so that a scan on the failed double click would show up as the button
    // reappearing.
    window->BtnRefresh->SetVisible(false);
    BarcodeBox(*window)->setText(QStringLiteral("typed"));

    // Below the last item, where a double click selects nothing.
    QWidget *viewport = window->ListBox1->findChild<QListWidget *>()->viewport();
    // A point 5 pixels above the viewport's bottom, below the last item, so the double click
    // leaves the item index at -1.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(5, viewport->height() - 5));
    ASSERT_EQ(window->ListBox1->ItemIndex(), -1);

    // The index error reaches the recorded messages, and nothing else changes: no preparation, the
    // typed text, the Not Found record, the hidden button and ExitTries 1 all stay.
    EXPECT_EQ(messages, QStringList{QStringLiteral("List index out of bounds (-1)")});
    EXPECT_FALSE(window->frxReport1->IsPreparationPending());
    EXPECT_EQ(BarcodeBox(*window)->text(), QStringLiteral("typed"));
    EXPECT_EQ(Field(*window, "nam_k").toString(), QStringLiteral("Not Found"));
    EXPECT_FALSE(window->BtnRefresh->Visible());
    EXPECT_EQ(window->ExitTries, 1);
}

TEST_F(DisplayWindowTest, TickSetsTheClockAndGivesTheBoxTheFocusBack)
{
    const auto window = Open(1);
    ASSERT_FALSE(BarcodeBox(*window)->hasFocus());
    const QDateTime before = QDateTime::currentDateTime();
    // Calls the tick handler directly; the clock must read a time between the moments taken just
    // before and just after the call.
    window->Timer1->OnTimer(window->Timer1);
    EXPECT_GE(window->cxClock1->Time(), before);
    EXPECT_LE(window->cxClock1->Time(), QDateTime::currentDateTime());
    EXPECT_TRUE(BarcodeBox(*window)->hasFocus());

    // A box that has the focus keeps its selection.
    BarcodeBox(*window)->setText(QStringLiteral("12345"));
    BarcodeBox(*window)->setSelection(1, 2);
    // A second tick while the box already has the focus leaves its selection of "23" in place.
    window->Timer1->OnTimer(window->Timer1);
    EXPECT_EQ(BarcodeBox(*window)->selectedText(), QStringLiteral("23"));
}

TEST_F(DisplayWindowTest, RefreshReadsTheFilesAgainAndKeepsThePage)
{
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        // Restores the sample files on each pass, since the pass before rewrote them.
        shop.Rewrite(SampleGoods::ShopGoods(), SampleGoods::ShopPrices());
        const auto window = Open(mode);
        Scan(*window, QStringLiteral("404"));
        window->ExitTries = 3;
        // Two goods, 55 and 56, with barcodes 111 and 222, and a price only for 56.
        shop.Rewrite({{55, {QStringLiteral("111")}}, {56, {QStringLiteral("222")}}},
                     {{56, {}, QStringLiteral("نان"), 3000, 0, 0, 0, {}}});

        // Refresh rereads both files: the list and count follow the new goods, while Refresh's
        // visibility and ExitTries stay as they were.
        window->BtnRefresh->OnClick(window->BtnRefresh);

        EXPECT_EQ(ListTexts(*window), (QStringList{QStringLiteral("111"), QStringLiteral("222")}));
        EXPECT_EQ(window->GoodsTable.Count(), 2);
        EXPECT_EQ(window->BtnRefresh->Visible(), mode == 1);
        EXPECT_EQ(window->ExitTries, 3);
        // No new page is prepared, so the earlier Not Found stays printed until the next scan
        // finds the new price.
        EXPECT_FALSE(window->frxReport1->IsPreparationPending());
        EXPECT_EQ(PrintedText(*window, "Memo3"), QStringLiteral("Not Found"));
        Scan(*window, QStringLiteral("222"));
        EXPECT_EQ(PrintedText(*window, "Memo3"), QStringLiteral("نان"));
    }
}

// The price table lives in the shared memory database, so a later window opens over the record an
// earlier one wrote, while its ExitTries, FoundIndex and box start fresh.
TEST_F(DisplayWindowTest, LaterWindowShowsTheLastRecordOfTheEarlierOne)
{
    {
        const auto first = Open(2);
        Scan(*first, QStringLiteral("6261107000017"));
    }
    const auto second = Open(1);
    EXPECT_EQ(second->ABSTable1->RecordCount(), 1);
    EXPECT_EQ(PrintedText(*second, "Memo3"), QStringLiteral("چای سیاه ممتاز"));
    EXPECT_EQ(second->ExitTries, 0);
    EXPECT_EQ(second->FoundIndex, 0);
    EXPECT_EQ(BarcodeBox(*second)->text(), QString());
}

TEST_F(DisplayWindowTest, ExitClosesTheSettingsDisplayWithoutAPassword)
{
    // ShowPriceDisplay reads the mode from gn_display_mode and returns once the window has closed,
    // so the zero-delay timer queued below runs while it waits and clicks Exit on the visible
    // window.
    gn_display_mode = 1;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = dynamic_cast<Tdisplay_cuPFrm *>(widget); window && window->isVisible()) {
                shown = true;
                window->BtnExit->OnClick(window->BtnExit);
            }
        }
    });
    ShowPriceDisplay();
    EXPECT_TRUE(shown);
    // Once ShowPriceDisplay returns, no Tdisplay_cuPFrm is left among the top-level widgets.
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<Tdisplay_cuPFrm *>(widget), nullptr);
}

TEST_F(DisplayWindowTest, CloseStopsTheTimer)
{
    const auto window = Open(1);
    // Closing hides the window and turns the timer off.
    window->Close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->Timer1->Enabled());
}

TEST_F(DisplayWindowTest, EditOpensTheDesignerOnTheReportWithTheTimerOffUntilItCloses)
{
    const auto window = Open(1);
    bool timerWhileOpen = true;
    QString fileWhileOpen;
    const report::Report *designed = nullptr;
    // The callback runs while the designer is shown, capturing the timer state, the report's file
    // name and the model being designed.
    const DesignerAnswer answer([&](DesignerWindow &designer) {
        timerWhileOpen = window->Timer1->Enabled();
        fileWhileOpen = window->frxReport1->FileName();
        designed = &designer.Document().Model();
    });
    window->BtnEdit->OnClick(window->BtnEdit);
    EXPECT_EQ(answer.Shown(), 1);
    EXPECT_FALSE(timerWhileOpen);
    EXPECT_TRUE(fileWhileOpen.endsWith(QStringLiteral("/cu_price_show.dat")));
    EXPECT_EQ(designed, &window->frxReport1->Template());
    // After the designer closes the timer runs again and no preparation is left pending.
    EXPECT_TRUE(window->Timer1->Enabled());
    EXPECT_FALSE(window->frxReport1->IsPreparationPending());
}

TEST_F(DisplayWindowTest, FailedCreationLeavesShowPriceDisplayWithTheError)
{
    // A table of that name with other columns cannot be opened as the price
    // table.
    TMemoryDatabase::Instance().CreateTable(QStringLiteral("K_Pri_m"), {PriceTableFieldDefs().front()});
    // The EDatabaseError from opening the table passes out of ShowPriceDisplay, and no half-built
    // window is left behind.
    gn_display_mode = 2;
    EXPECT_THROW(ShowPriceDisplay(), EDatabaseError);
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<Tdisplay_cuPFrm *>(widget), nullptr);
}

} // namespace
