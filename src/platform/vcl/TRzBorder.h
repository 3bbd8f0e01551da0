#pragma once

#include "platform/vcl/TControl.h"

// A frame drawn around other controls, which it does not hold.
class TRzBorder : public TControl
{
    Q_OBJECT

public:
    explicit TRzBorder(TControl *AParent);

    void SetBorderOuter(TFrameStyle value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TFrameStyle FOuter = fsGroove;
};
