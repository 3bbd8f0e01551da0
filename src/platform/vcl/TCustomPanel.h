#pragma once

#include "platform/vcl/TControl.h"

// A container with an outer and an inner 3-D frame; aligned children lie
// inside the frames. The work shared by the plain and the Raize panel.
class TCustomPanel : public TControl
{
    Q_OBJECT

public:
    explicit TCustomPanel(TControl *AParent);

protected:
    void SetFrames(TFrameStyle outer, TFrameStyle inner, Qt::Edges sides);
    TFrameStyle OuterFrame() const { return FOuter; }
    TFrameStyle InnerFrame() const { return FInner; }
    Qt::Edges FrameSides() const { return FSides; }

    void paintEvent(QPaintEvent *event) override;

private:
    TFrameStyle FOuter = fsRaised;
    TFrameStyle FInner = fsNone;
    Qt::Edges FSides = Qt::TopEdge | Qt::LeftEdge | Qt::BottomEdge | Qt::RightEdge;
};
