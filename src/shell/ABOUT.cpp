/*
 * Builds the About dialog entirely in code: a bevelled panel that holds the program icon and three
 * labels, with the OK button on the form below it. The icon and labels are children of the panel,
 * so their bounds count from the panel's corner rather than the form's, while the button's bounds
 * count from the form's.
 */
#include "shell/ABOUT.h"

#include "platform/vcl/CreateNamed.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TImage.h"
#include "platform/vcl/TLabel.h"
#include "platform/vcl/TPanel.h"
#include "shell/ShellPictures.h"

namespace {

// Form leaves the label's font alone; Tahoma sets the Tahoma face at the same -11 size that the
// form uses.
enum class LabelFont { Form, Tahoma };

// A wrapping label keeps its width and takes the height of its text.
TLabel *CreateLabel(TControl *parent, const char *name, const QRect &bounds, LabelFont font, bool wordWrap,
                    const QString &caption)
{
    auto *label = CreateNamed<TLabel>(parent, name);
    label->SetWordWrap(wordWrap);
    if (font == LabelFont::Tahoma)
        label->SetFont(QStringLiteral("Tahoma"), -11);
    label->SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
    label->SetCaption(caption);
    return label;
}

} // namespace

TAboutBox::TAboutBox(TComponent *AOwner)
    : TForm(AOwner)
{
    setObjectName(QStringLiteral("AboutBox"));
    SetCaption(QStringLiteral("درباره برنامه"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetBiDiMode(bdRightToLeft);
    SetColor(clBtnFace);
    SetFont(QStringLiteral("MS Sans Serif"), -11);
    // The 213 height leaves room under the panel, which ends at 169, for the button at 180 to 205,
    // with 8 to spare at the bottom.
    SetClientWidth(298);
    SetClientHeight(213);

    Panel1 = CreateNamed<TPanel>(this, "Panel1");
    Panel1->SetBounds(8, 8, 281, 161);
    Panel1->SetBevelInner(bvRaised);
    Panel1->SetBevelOuter(bvLowered);
    Panel1->SetTabOrder(0);

    ProgramIcon = CreateNamed<TImage>(Panel1, "ProgramIcon");
    ProgramIcon->SetBounds(8, 8, 33, 33);
    ProgramIcon->SetStretch(true);
    ProgramIcon->SetPicture(ShellPictures::ProgramIcon());

    ProductName = CreateLabel(Panel1, "ProductName", QRect(72, 21, 149, 13), LabelFont::Tahoma, false,
                              QStringLiteral("نمایشگر قیمت  حسابداری ژلو"));
    Version = CreateLabel(Panel1, "Version", QRect(88, 40, 56, 13), LabelFont::Form, false,
                          QStringLiteral("Version  1.0"));
    // Only Comments wraps, inside a 215-wide box that is 39 high, three times the 13 of the
    // one-line labels.
    Comments = CreateLabel(Panel1, "Comments", QRect(50, 99, 215, 39), LabelFont::Tahoma, true,
                           QStringLiteral("با استفاده از این نرم افزار میتوان بارکدها را برای مشتریان قابل "
                                          "دسترس نموده و از مشخصات و قیمت کالا مطلع شوند"));

    OKButton = CreateNamed<TButton>(this, "OKButton");
    OKButton->SetBounds(111, 180, 75, 25);
    OKButton->SetCaption(QStringLiteral("OK"));
    OKButton->SetDefault(true);
    // The button carries mrOk as its modal result and is the default button; no click handler is
    // bound to it.
    OKButton->SetModalResult(mrOk);
    OKButton->SetTabOrder(1);
}
