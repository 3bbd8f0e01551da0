#pragma once

#include "platform/vcl/TControl.h"

#include <QDateTime>

// An analog clock face showing the time of day of Time; midnight until set.
class TcxClock : public TControl
{
    Q_OBJECT

public:
    explicit TcxClock(TControl *AParent);

    void SetTime(const QDateTime &value);
    QDateTime Time() const { return FTime; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QDateTime FTime;
};
