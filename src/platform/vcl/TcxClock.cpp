/*
 * Paints an analog clock: a shaded rim and face, sixty tick marks, and hour, minute and second
 * hands for the time of day of Time. Drawing is scaled so that a face of radius 100 sits centred
 * in the control at any size; SetTime repaints only when the value changes.
 */
#include "platform/vcl/TcxClock.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// A hand from the centre, at an angle in degrees clockwise from twelve, as long
// as the given fraction of the face's radius.
void DrawHand(QPainter &painter, qreal degrees, qreal length, qreal tail, qreal width, const QColor &color)
{
    painter.save();
    painter.rotate(degrees);
    QPainterPath hand;
    // Before rotation the hand points up: it is width wide at the tail, which reaches tail units
    // past the centre, and half as wide at the tip.
    hand.moveTo(-width / 2, tail);
    hand.lineTo(-width / 4, -length);
    hand.lineTo(width / 4, -length);
    hand.lineTo(width / 2, tail);
    hand.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(hand);
    painter.restore();
}

} // namespace

TcxClock::TcxClock(TControl *AParent)
    : TControl(AParent)
    , FTime(QDate(1899, 12, 30), QTime(0, 0))
{
    SetBounds(0, 0, 130, 130);
}

void TcxClock::SetTime(const QDateTime &value)
{
    if (value == FTime)
        return;
    FTime = value;
    update();
}

void TcxClock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The smaller side sets the scale so the round face fits: a 130 by 100 control gives 0.5.
    const qreal side = std::min(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    // Everything below is drawn on a face of radius 100.
    painter.scale(side / 200.0, side / 200.0);

    QRadialGradient rim(QPointF(-30, -30), 140);
    rim.setColorAt(0, QColor(250, 250, 252));
    rim.setColorAt(1, QColor(170, 176, 186));
    painter.setPen(QPen(QColor(90, 96, 106), 2));
    painter.setBrush(rim);
    painter.drawEllipse(QPointF(0, 0), 97, 97);

    QRadialGradient face(QPointF(0, -20), 110);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(232, 236, 242));
    painter.setPen(QPen(QColor(150, 156, 166), 1));
    painter.setBrush(face);
    painter.drawEllipse(QPointF(0, 0), 86, 86);

    for (int mark = 0; mark < 60; ++mark) {
        painter.save();
        painter.rotate(mark * 6.0);
        // Every fifth mark is longer and thicker; marks 0, 15, 30 and 45 (twelve, three, six and
        // nine) are the longest and 5 wide.
        if (mark % 5 == 0) {
            painter.setPen(QPen(QColor(40, 44, 52), mark % 15 == 0 ? 5 : 3.5, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(0, -80), QPointF(0, mark % 15 == 0 ? -64 : -68));
        } else {
            painter.setPen(QPen(QColor(120, 126, 136), 1.2, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(0, -80), QPointF(0, -75));
        }
        painter.restore();
    }

    const QTime time = FTime.time();
    const qreal seconds = time.second() + time.msec() / 1000.0;
    const qreal minutes = time.minute() + seconds / 60.0;
    // Hour and minute hands move smoothly: 3:30 gives hours 3.5, which puts the hour hand at 105
    // degrees.
    const qreal hours = (time.hour() % 12) + minutes / 60.0;
    DrawHand(painter, hours * 30.0, 46, 12, 8, QColor(35, 40, 50));
    DrawHand(painter, minutes * 6.0, 68, 14, 6, QColor(35, 40, 50));
    // The second hand takes whole seconds, so it moves only in whole-second steps.
    DrawHand(painter, time.second() * 6.0, 74, 20, 2, QColor(200, 40, 40));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(QPointF(0, 0), 5, 5);
    painter.setBrush(QColor(35, 40, 50));
    painter.drawEllipse(QPointF(0, 0), 2, 2);
}
