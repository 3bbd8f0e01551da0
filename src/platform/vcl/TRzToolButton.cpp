/*
 * Wraps a QToolButton with its picture above its caption, raised on hover and never focused; a
 * click runs OnClick through CallGuarded. Changing either index rebuilds the icon through
 * UpdatePicture, which the toolbar also calls when its image list changes.
 */
#include "platform/vcl/TRzToolButton.h"

#include "platform/core/Guard.h"
#include "platform/vcl/TImageList.h"
#include "platform/vcl/TRzToolbar.h"

#include <QIcon>
#include <QToolButton>

TRzToolButton::TRzToolButton(TControl *AParent)
    : TControl(AParent)
    , FButton(new QToolButton(this))
{
    SetInnerWidget(FButton);
    FButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    FButton->setAutoRaise(true);
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setIconSize(QSize(16, 16));
    connect(FButton, &QToolButton::clicked, this, [this] { CallGuarded([this] { OnClick(this); }); });
}

void TRzToolButton::SetCaption(const QString &value)
{
    FButton->setText(value);
}

QString TRzToolButton::Caption() const
{
    return FButton->text();
}

void TRzToolButton::SetImageIndex(int value)
{
    FImageIndex = value;
    UpdatePicture();
}

void TRzToolButton::SetDisabledIndex(int value)
{
    FDisabledIndex = value;
    UpdatePicture();
}

void TRzToolButton::UpdatePicture()
{
    // Without a TRzToolbar parent that has images, the icon is cleared.
    const auto *toolbar = qobject_cast<const TRzToolbar *>(parentWidget());
    const TImageList *images = toolbar ? toolbar->Images() : nullptr;
    if (!images) {
        FButton->setIcon(QIcon());
        return;
    }
    QIcon icon(images->Picture(FImageIndex));
    // An index outside the list gives a null pixmap, so -1 means there is no separate disabled
    // picture.
    const QPixmap disabled = images->Picture(FDisabledIndex);
    if (!disabled.isNull())
        icon.addPixmap(disabled, QIcon::Disabled);
    FButton->setIcon(icon);
}
