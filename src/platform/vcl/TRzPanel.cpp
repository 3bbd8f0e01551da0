/*
 * Each setter changes one of outer frame, inner frame or sides, and passes the other two to
 * SetFrames unchanged from their current values.
 */
#include "platform/vcl/TRzPanel.h"

TRzPanel::TRzPanel(TControl *AParent)
    : TCustomPanel(AParent)
{
    SetBounds(0, 0, 185, 41);
}

void TRzPanel::SetBorderOuter(TFrameStyle value)
{
    SetFrames(value, InnerFrame(), FrameSides());
}

void TRzPanel::SetBorderInner(TFrameStyle value)
{
    SetFrames(OuterFrame(), value, FrameSides());
}

void TRzPanel::SetBorderSides(Qt::Edges value)
{
    SetFrames(OuterFrame(), InnerFrame(), value);
}
