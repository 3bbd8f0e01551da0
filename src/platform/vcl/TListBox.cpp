#include "platform/vcl/TListBox.h"

#include "platform/core/Guard.h"

#include <QEvent>
#include <QListWidget>

TListBox::TListBox(TControl *AParent)
    : TControl(AParent)
    , FList(new QListWidget(this))
    , Items(std::make_unique<TStrings>(FList, FItemHeight))
{
    SetInnerWidget(FList);
    SetTabStop(true);
    SetColor(clWindow);
    FList->setUniformItemSizes(true);
    FList->viewport()->installEventFilter(this);
    SetBounds(0, 0, 121, 97);
}

int TListBox::ItemIndex() const
{
    // The selected item, not Qt's current one: a list that takes the focus
    // makes its first item current without selecting it.
    const QList<QListWidgetItem *> selected = FList->selectedItems();
    return selected.isEmpty() ? -1 : FList->row(selected.first());
}

void TListBox::SetItemIndex(int value)
{
    FList->setCurrentRow(value);
}

bool TListBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FList->viewport() && event->type() == QEvent::MouseButtonDblClick)
        CallGuarded([this] { OnDblClick(this); });
    return TControl::eventFilter(watched, event);
}
