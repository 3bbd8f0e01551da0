#pragma once

#include "platform/vcl/TEvent.h"

#include <QObject>
#include <QTimer>

// A non-visual timer of the form: while Enabled, OnTimer runs every Interval
// milliseconds on the GUI thread, between handlers, never inside one.
class TTimer : public QObject
{
    Q_OBJECT

public:
    explicit TTimer(QObject *AOwner);

    void SetEnabled(bool value);
    bool Enabled() const { return FEnabled; }
    void SetInterval(int value);
    int Interval() const { return FInterval; }

    TNotifyEvent OnTimer;

private:
    void UpdateTimer();

    QTimer FTimer;
    bool FEnabled = true;
    int FInterval = 1000;
};
