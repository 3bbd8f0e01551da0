#pragma once

#include <QStringList>

class QListWidget;

// The items of a list box as a string list.
class TStrings
{
public:
    TStrings(QListWidget *list, const int &itemHeight);

    int Add(const QString &text);
    // Appends many items in one step: a list of a shop's goods fills at once.
    void AddStrings(const QStringList &texts);
    void Clear();
    int Count() const;
    // Raises EListError for an index outside the list.
    QString Strings(int index) const;

private:
    QListWidget *FList;
    const int &FItemHeight;
};
