/*
 * Wraps a QTimer that runs only while Enabled is set and Interval is positive; each setter checks
 * that again through UpdateTimer, and each timeout runs OnTimer through CallGuarded.
 */
#include "platform/vcl/TTimer.h"

#include "platform/core/Guard.h"

TTimer::TTimer(QObject *AOwner)
    : QObject(AOwner)
{
    connect(&FTimer, &QTimer::timeout, this, [this] { CallGuarded([this] { OnTimer(this); }); });
    UpdateTimer();
}

void TTimer::SetEnabled(bool value)
{
    FEnabled = value;
    UpdateTimer();
}

void TTimer::SetInterval(int value)
{
    FInterval = value;
    UpdateTimer();
}

void TTimer::UpdateTimer()
{
    if (FEnabled && FInterval > 0)
        FTimer.start(FInterval);
    else
        FTimer.stop();
}
