/*
 * Panel base that draws up to two 3-D frames on the chosen sides and sets its contents margins to
 * their total width, so aligned children lie inside the frames.
 */
#include "platform/vcl/TCustomPanel.h"

#include "platform/vcl/FramePainter.h"

#include <QPainter>

TCustomPanel::TCustomPanel(TControl *AParent)
    : TControl(AParent)
{
    SetFrames(FOuter, FInner, FSides);
}

void TCustomPanel::SetFrames(TFrameStyle outer, TFrameStyle inner, Qt::Edges sides)
{
    FOuter = outer;
    FInner = inner;
    FSides = sides;
    const int width = FramePainter::FrameWidth(outer) + FramePainter::FrameWidth(inner);
    setContentsMargins(sides & Qt::LeftEdge ? width : 0, sides & Qt::TopEdge ? width : 0,
                       sides & Qt::RightEdge ? width : 0, sides & Qt::BottomEdge ? width : 0);
    AlignControls();
    update();
}

void TCustomPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inside = FramePainter::DrawFrame(painter, rect(), FOuter, FSides);
    // The inner frame is drawn within the rect the outer one leaves.
    FramePainter::DrawFrame(painter, inside, FInner, FSides);
}
