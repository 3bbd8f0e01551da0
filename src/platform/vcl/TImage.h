#pragma once

#include "platform/vcl/TControl.h"

#include <QIcon>

// A picture. With Stretch it fills the control, else it keeps its size at the
// top-left corner. An icon of several sizes draws from the image that fits.
class TImage : public TControl
{
    Q_OBJECT

public:
    explicit TImage(TControl *AParent);

    void SetPicture(const QIcon &value);
    void SetStretch(bool value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon FPicture;
    bool FStretch = false;
};
