/*
 * Maps the plain panel's bevels to frame styles and hands them to SetFrames, keeping the other
 * bevel and the sides as they are.
 */
#include "platform/vcl/TPanel.h"

namespace {
TFrameStyle FrameOf(TPanelBevel bevel)
{
    switch (bevel) {
    case bvLowered:
        return fsLowered;
    case bvRaised:
        return fsRaised;
    case bvNone:
        break;
    }
    // bvNone, and any value outside the enum, gives fsNone.
    return fsNone;
}
} // namespace

TPanel::TPanel(TControl *AParent)
    : TCustomPanel(AParent)
{
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TPanelBevel value)
{
    SetFrames(FrameOf(value), InnerFrame(), FrameSides());
}

void TPanel::SetBevelInner(TPanelBevel value)
{
    SetFrames(OuterFrame(), FrameOf(value), FrameSides());
}
