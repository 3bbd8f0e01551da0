/*
 * Builds one sample form with a menu, a right-to-left toolbar fed from an image list, picture
 * buttons, a password box and a default button. It grabs the form as an image and saves it beside
 * the test binary for a person to look at. It then checks that each visible, enabled leaf control
 * put some ink inside its own rectangle. The disc helpers give controls a picture without any
 * image files, and DiscGlyph goes through GlyphIcon so each icon also has a disabled form.
 */
#include "platform/vcl/PictureDrawing.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TForm.h"
#include "platform/vcl/TImageList.h"
#include "platform/vcl/TMainMenu.h"
#include "platform/vcl/TMenuItem.h"
#include "platform/vcl/TPanel.h"
#include "platform/vcl/TRzBitBtn.h"
#include "platform/vcl/TRzToolButton.h"
#include "platform/vcl/TRzToolbar.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "support/Ink.h"

#include <gtest/gtest.h>

namespace {

// Where pictures for a person to look at go: beside the test binary.
QString OutputPath(const QString &name)
{
    // The path is absolute, so the saved picture lands beside the binary whatever the working
    // directory is.
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name);
}

// A plain picture for the controls that show one: a disc of that colour.
void DrawDisc(QPainter &painter, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The disc leaves a transparent margin of 2 units on each side of the 16-unit picture.
    painter.drawEllipse(QRectF(2, 2, 12, 12));
}

QIcon DiscGlyph(const QColor &colour)
{
    return PictureDrawing::GlyphIcon([colour](QPainter &painter) { DrawDisc(painter, colour); });
}

// A form with the menu, the toolbar, the buttons and the boxes, for a person to
// look at; the program's own windows are drawn and checked where they live.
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
        // Each colour adds its normal picture and then its disabled form. Colour i therefore sits
        // at index 2i and its disabled form at 2i + 1, and the toolbar buttons below depend on
        // that order.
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
            // Only the middle button (i = 1) is disabled, so the toolbar also draws from a
            // disabled slot, index 3.
            button->SetEnabled(i != 1);
        }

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
        // This picture button is disabled, so the grab also shows a greyed glyph. The ink check
        // below skips disabled controls.
        customer->SetEnabled(false);
        auto *password = new TEdit(bottom);
        password->SetBounds(350, 60, 217, 21);
        password->SetPasswordChar(QLatin1Char('*'));
        // The text is set so the box draws password characters rather than staying blank.
        password->SetText(QStringLiteral("secret"));
        auto *ok = new TButton(bottom);
        ok->SetBounds(350, 96, 75, 25);
        ok->SetCaption(QStringLiteral("OK"));
        ok->SetDefault(true);
    }
};

} // namespace

TEST(SampleRender, EveryControlDrawsOnOneForm)
{
    SampleForm form;
    // The form is shown first, so that isVisible() holds for the controls checked below.
    form.show();
    const QImage image = form.grab().toImage();
    EXPECT_TRUE(image.save(OutputPath(QStringLiteral("vcl-sample-form.png"))));
    // grab() covers the widget without a window frame, so the width equals the client width set in
    // the constructor.
    EXPECT_EQ(image.width(), 640);
    // Each enabled control draws something of its own (a caption, a picture,
    // the stars of a password) inside its place; disabled ones are greyed.
    for (const TControl *control : form.findChildren<TControl *>()) {
        // Controls that have control children, such as the panel and the toolbar, are skipped.
        // Their ink could come wholly from their children, so only leaves are checked.
        if (!control->isVisible() || !control->isEnabled() ||
            !control->findChildren<TControl *>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        SCOPED_TRACE(control->metaObject()->className());
        // mapTo puts the control's top-left corner in form coordinates, the same coordinates the
        // grab was taken in.
        const QRect place(control->mapTo(&form, QPoint()), control->size());
        EXPECT_FALSE(testsupport::InkIn(image, place).isEmpty());
    }
    form.hide();
}
