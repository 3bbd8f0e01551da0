/*
 * A string-list view onto a QListWidget: items live only in the widget, and each added item gets
 * the height that FItemHeight refers to at that moment.
 */
#include "platform/vcl/TStrings.h"

#include "platform/vcl/EListError.h"

#include <QListWidget>

TStrings::TStrings(QListWidget *list, const int &itemHeight)
    : FList(list)
    , FItemHeight(itemHeight)
{
}

int TStrings::Add(const QString &text)
{
    AddStrings(QStringList(text));
    return FList->count() - 1;
}

void TStrings::AddStrings(const QStringList &texts)
{
    // Only the rows appended now get the height; rows already in the list keep theirs.
    const int first = FList->count();
    FList->addItems(texts);
    for (int i = first; i < FList->count(); ++i)
        FList->item(i)->setSizeHint(QSize(0, FItemHeight));
}

void TStrings::Clear()
{
    FList->clear();
}

int TStrings::Count() const
{
    return FList->count();
}

QString TStrings::Strings(int index) const
{
    if (index < 0 || index >= FList->count())
        throw EListError(index);
    return FList->item(index)->text();
}
