#include "platform/vcl/Guard.h"
#include "platform/vcl/TRzBitBtn.h"

#include <QPushButton>

TRzBitBtn::TRzBitBtn(TControl *AParent)
    : TControl(AParent)
    , FButton(new QPushButton(this))
{
    SetInnerWidget(FButton);
    SetTabStop(true);
    FButton->setIconSize(QSize(16, 16));
    SetBounds(0, 0, 75, 25);
    connect(FButton, &QPushButton::clicked, this, [this] { CallGuarded([this] { OnClick(this); }); });
}

void TRzBitBtn::SetCaption(const QString &value)
{
    FButton->setText(value);
}

QString TRzBitBtn::Caption() const
{
    return FButton->text();
}

void TRzBitBtn::SetGlyph(const QIcon &value)
{
    FButton->setIcon(value);
}
