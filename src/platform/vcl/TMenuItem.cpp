/*
 * Each item is a QAction whose trigger runs OnClick through CallGuarded; the first Add creates a
 * submenu and attaches it to the action.
 */
#include "platform/vcl/TMenuItem.h"

#include "platform/core/Guard.h"

#include <QAction>
#include <QMenu>

TMenuItem::TMenuItem(QObject *AOwner)
    : QObject(AOwner)
    , FAction(new QAction(this))
{
    connect(FAction, &QAction::triggered, this, [this] { CallGuarded([this] { OnClick(this); }); });
}

TMenuItem::~TMenuItem()
{
    // The submenu is made without a Qt parent, so the item deletes it itself.
    delete FSubMenu;
}

void TMenuItem::SetCaption(const QString &value)
{
    FAction->setText(value);
}

QString TMenuItem::Caption() const
{
    return FAction->text();
}

void TMenuItem::Add(TMenuItem *item)
{
    if (!FSubMenu) {
        FSubMenu = new QMenu;
        FAction->setMenu(FSubMenu);
    }
    FSubMenu->addAction(item->Action());
}
