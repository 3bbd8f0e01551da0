/*
 * Paints a frame of the chosen outer style around its own rectangle; the setter stores the style
 * and schedules a repaint.
 */
#include "platform/vcl/TRzBorder.h"

#include "platform/vcl/FramePainter.h"

#include <QPainter>

TRzBorder::TRzBorder(TControl *AParent)
    : TControl(AParent)
{
    // The frame lies behind the controls that it surrounds.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
    SetBounds(0, 0, 100, 100);
}

void TRzBorder::SetBorderOuter(TFrameStyle value)
{
    FOuter = value;
    update();
}

void TRzBorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FramePainter::DrawFrame(painter, rect(), FOuter);
}
