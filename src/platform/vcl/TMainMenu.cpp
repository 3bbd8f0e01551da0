/*
 * A QMenuBar on the form; adding an item puts that item's action on the bar.
 */
#include "platform/vcl/TMainMenu.h"

#include "platform/vcl/TForm.h"
#include "platform/vcl/TMenuItem.h"

TMainMenu::TMainMenu(TForm *AOwner)
    : QMenuBar(AOwner)
{
}

void TMainMenu::Add(TMenuItem *item)
{
    addAction(item->Action());
}
