#pragma once

#include "platform/vcl/TEvent.h"

#include <QObject>

class QAction;
class QMenu;

// An item of a menu; one with items of its own opens them as a drop-down.
// Captions show exactly as written.
class TMenuItem : public QObject
{
    Q_OBJECT

public:
    explicit TMenuItem(QObject *AOwner);
    ~TMenuItem() override;

    void SetCaption(const QString &value);
    QString Caption() const;
    void Add(TMenuItem *item);

    // The action that stands for the item in its menu.
    QAction *Action() const { return FAction; }

    TNotifyEvent OnClick;

private:
    QAction *FAction;
    QMenu *FSubMenu = nullptr;
};
