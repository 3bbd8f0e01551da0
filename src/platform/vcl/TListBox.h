#pragma once

#include "platform/vcl/TControl.h"
#include "platform/vcl/TEvent.h"
#include "platform/vcl/TStrings.h"

#include <memory>

class QListWidget;

// A list of strings. OnDblClick fires for a double click anywhere in the list,
// also where no item is.
class TListBox : public TControl
{
    Q_OBJECT

public:
    explicit TListBox(TControl *AParent);

    // -1 when no item is selected.
    int ItemIndex() const;
    void SetItemIndex(int value);
    void SetItemHeight(int value) { FItemHeight = value; }

    TNotifyEvent OnDblClick;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QListWidget *FList;
    int FItemHeight = 13;

public:
    const std::unique_ptr<TStrings> Items;
};
