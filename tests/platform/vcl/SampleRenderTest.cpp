#include "platform/vcl/PictureDrawing.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TForm.h"
#include "platform/vcl/TImage.h"
#include "platform/vcl/TImageList.h"
#include "platform/vcl/TLabel.h"
#include "platform/vcl/TListBox.h"
#include "platform/vcl/TMainMenu.h"
#include "platform/vcl/TMenuItem.h"
#include "platform/vcl/TPanel.h"
#include "platform/vcl/TRzBitBtn.h"
#include "platform/vcl/TRzBorder.h"
#include "platform/vcl/TRzPanel.h"
#include "platform/vcl/TRzToolButton.h"
#include "platform/vcl/TRzToolbar.h"
#include "platform/vcl/TcxClock.h"
#include "platform/vcl/TcxTextEdit.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Where pictures for a person to look at go: beside the test binary.
QString OutputPath(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name);
}

// A plain picture for the controls that show one: a disc of that colour.
void DrawDisc(QPainter &painter, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(2, 2, 12, 12));
}

QIcon DiscGlyph(const QColor &colour)
{
    return PictureDrawing::GlyphIcon([colour](QPainter &painter) { DrawDisc(painter, colour); });
}

// A form with one of every control, laid out as the program's windows are;
// the picture and the wrapped label are on the dialog below.
class SampleForm : public TForm
{
public:
    SampleForm()
        : TForm(nullptr)
    {
        SetCaption(QStringLiteral("نمونه"));
        SetClientWidth(640);
        SetClientHeight(420);
        SetFont(QStringLiteral("Tahoma"), -11);

        auto *menu = new TMainMenu(this);
        auto *file = new TMenuItem(menu);
        file->SetCaption(QStringLiteral("پرونده"));
        auto *exit = new TMenuItem(menu);
        exit->SetCaption(QStringLiteral("خروج"));
        file->Add(exit);
        menu->Add(file);
        SetMenu(menu);

        auto *images = new TImageList(this);
        for (const QColor &colour : {QColor(Qt::darkGreen), QColor(Qt::darkYellow), QColor(Qt::darkBlue)}) {
            const QPixmap picture = PictureDrawing::Render(16, [colour](QPainter &painter) { DrawDisc(painter, colour); });
            images->Add(picture);
            images->Add(PictureDrawing::DisabledForm(picture));
        }
        auto *toolbar = new TRzToolbar(this);
        toolbar->SetBiDiMode(bdRightToLeft);
        toolbar->SetImages(images);
        const char *captions[] = {"Exit", "Edit", "Refresh"};
        for (int i = 0; i < 3; ++i) {
            auto *button = new TRzToolButton(toolbar);
            button->SetCaption(QString::fromLatin1(captions[i]));
            button->SetImageIndex(2 * i);
            button->SetDisabledIndex(2 * i + 1);
            button->SetEnabled(i != 1);
        }

        auto *top = new TRzPanel(this);
        top->SetAlign(alTop);
        top->SetHeight(139);
        auto *border = new TRzBorder(top);
        border->SetBounds(16, 6, 300, 123);
        auto *caption = new TRzLabel(top);
        caption->SetBounds(40, 24, 234, 22);
        caption->SetFont(QStringLiteral("Tahoma"), -18);
        caption->SetCaption(QStringLiteral("بارکد کالا جهت مشاهده قیمت "));
        auto *edit = new TcxTextEdit(top);
        edit->SetBounds(32, 64, 270, 0);
        edit->SetFont(QStringLiteral("Tahoma"), -21);
        edit->SetText(QStringLiteral("6260100220011"));
        auto *clock = new TcxClock(top);
        clock->SetBounds(330, 3, 130, 130);
        clock->SetTime(QDateTime(QDate(2024, 1, 1), QTime(10, 9, 36)));
        auto *list = new TListBox(top);
        list->SetAlign(alRight);
        list->SetWidth(165);
        for (const char *code : {"6260100220011", "6260100220028", "6260100220035"})
            list->Items->Add(QString::fromLatin1(code));

        auto *bottom = new TPanel(this);
        bottom->SetAlign(alClient);
        bottom->SetBevelInner(bvRaised);
        bottom->SetBevelOuter(bvLowered);
        auto *folder = new TRzBitBtn(bottom);
        folder->SetBounds(8, 60, 129, 29);
        folder->SetCaption(QStringLiteral("Select Folder"));
        folder->SetGlyph(DiscGlyph(Qt::darkYellow));
        auto *settings = new TRzBitBtn(bottom);
        settings->SetBounds(8, 96, 160, 60);
        settings->SetCaption(QStringLiteral("نمایشگر بارکد تنظیمات"));
        settings->SetGlyph(DiscGlyph(Qt::darkRed));
        auto *customer = new TRzBitBtn(bottom);
        customer->SetBounds(176, 96, 160, 60);
        customer->SetCaption(QStringLiteral("نمایشگر بارکد مشتری"));
        customer->SetGlyph(DiscGlyph(Qt::black));
        customer->SetEnabled(false);
        auto *password = new TEdit(bottom);
        password->SetBounds(350, 60, 217, 21);
        password->SetPasswordChar(QLatin1Char('*'));
        password->SetText(QStringLiteral("secret"));
        auto *ok = new TButton(bottom);
        ok->SetBounds(350, 96, 75, 25);
        ok->SetCaption(QStringLiteral("OK"));
        ok->SetDefault(true);
    }
};

// A right-to-left dialog in the shape of an about box.
class RightToLeftDialog : public TForm
{
public:
    RightToLeftDialog()
        : TForm(nullptr)
    {
        SetBorderStyle(bsDialog);
        SetBiDiMode(bdRightToLeft);
        SetCaption(QStringLiteral("درباره برنامه"));
        SetClientWidth(298);
        SetClientHeight(213);
        SetFont(QStringLiteral("MS Sans Serif"), -11);
        auto *panel = new TPanel(this);
        panel->SetBounds(8, 8, 281, 161);
        panel->SetBevelInner(bvRaised);
        panel->SetBevelOuter(bvLowered);
        auto *icon = new TImage(panel);
        icon->SetBounds(8, 8, 33, 33);
        icon->SetStretch(true);
        icon->SetPicture(DiscGlyph(QColor(236, 120, 20)));
        auto *name = new TLabel(panel);
        name->SetBounds(72, 21, 149, 13);
        name->SetFont(QStringLiteral("Tahoma"), -11);
        name->SetCaption(QStringLiteral("نمایشگر قیمت  حسابداری ژلو"));
        auto *version = new TLabel(panel);
        version->SetBounds(88, 40, 56, 13);
        version->SetCaption(QStringLiteral("Version  1.0"));
        auto *comments = new TLabel(panel);
        comments->SetBounds(50, 99, 215, 39);
        comments->SetWordWrap(true);
        comments->SetFont(QStringLiteral("Tahoma"), -11);
        comments->SetCaption(QStringLiteral("با استفاده از این نرم افزار میتوان بارکدها را برای مشتریان قابل دسترس نموده و از مشخصات و قیمت کالا مطلع شوند"));
        auto *ok = new TButton(this);
        ok->SetBounds(111, 180, 75, 25);
        ok->SetCaption(QStringLiteral("OK"));
        ok->SetDefault(true);
    }
};

} // namespace

TEST(SampleRender, RightToLeftDialog)
{
    RightToLeftDialog dialog;
    dialog.show();
    const QImage image = dialog.grab().toImage();
    EXPECT_TRUE(image.save(OutputPath(QStringLiteral("vcl-sample-dialog.png"))));
    EXPECT_EQ(image.size(), QSize(298, 213));
    dialog.hide();
}

TEST(SampleRender, EveryControlDrawsOnOneForm)
{
    SampleForm form;
    form.show();
    const QImage image = form.grab().toImage();
    EXPECT_TRUE(image.save(OutputPath(QStringLiteral("vcl-sample-form.png"))));
    EXPECT_EQ(image.width(), 640);
    form.hide();
}
