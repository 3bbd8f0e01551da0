/*
 * Draws a millimetre ruler along the top or left edge of the design surface, with a red line at
 * the mouse. SetScale gives the paper edge's pixel position and the pixels per millimetre, and
 * SetMark gives the mouse position; each repaints only when its value changes. paintEvent picks a
 * tick spacing that keeps ticks apart, then walks from the first multiple of that spacing at or
 * before the strip's start to its far end, with longer ticks and numbers at round values.
 */
#include "platform/report/designer/DesignRuler.h"

#include <QPainter>

#include <cmath>

namespace report::designer {

DesignRuler::DesignRuler(Qt::Orientation orientation, QWidget *parent) : QWidget(parent), m_orientation(orientation)
{
    // Labels sit on a baseline 9 pixels in, so a 9-pixel font keeps them inside the 20-pixel
    // strip.
    QFont small = font();
    small.setPixelSize(9);
    setFont(small);
}

void DesignRuler::SetScale(double origin, double pixelsPerMm)
{
    if (origin == m_origin && pixelsPerMm == m_pixelsPerMm)
        return;
    m_origin = origin;
    m_pixelsPerMm = pixelsPerMm;
    update();
}

void DesignRuler::SetMark(double at)
{
    if (at == m_mark)
        return;
    m_mark = at;
    update();
}

QSize DesignRuler::sizeHint() const
{
    return m_orientation == Qt::Horizontal ? QSize(100, kThickness) : QSize(kThickness, 100);
}

void DesignRuler::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const bool across = m_orientation == Qt::Horizontal;
    const double length = across ? width() : height();
    // Ticks every millimetre where they stand apart, else every 5 or 10.
    int step = 1;
    // Steps go 1, 5, 10, 20, 40 and so on. At 0.5 px/mm, 1 gives 0.5 and 5 gives 2.5, both under
    // 4, so the step becomes 10 (5 px).
    while (step * m_pixelsPerMm < 4)
        step = step == 1 ? 5 : step * 2;
    // At 1 px/mm with step 5, ten steps span 50 px, so labels fall every 10 mm; under 30 px they
    // thin to every 50.
    const int labelEvery = step * 10 * m_pixelsPerMm < 30 ? 50 : 10;
    // The first tick lies at or before pixel 0. With origin 37, 2 px/mm and step 1, floor(-18.5)
    // gives -19 mm, at pixel -1.
    const int first = static_cast<int>(std::floor(-m_origin / m_pixelsPerMm / step)) * step;
    p.setPen(palette().windowText().color());
    for (int mm = first; m_origin + mm * m_pixelsPerMm <= length; mm += step) {
        const double at = m_origin + mm * m_pixelsPerMm;
        const int tick = mm % labelEvery == 0 ? kThickness : mm % 5 == 0 ? kThickness / 2 : kThickness / 4;
        if (across)
            p.drawLine(QPointF(at, kThickness - tick), QPointF(at, kThickness));
        else
            p.drawLine(QPointF(kThickness - tick, at), QPointF(kThickness, at));
        // Ticks before the paper's edge have negative millimetres and get no number.
        if (mm % labelEvery == 0 && mm >= 0) {
            const QString label = QString::number(mm);
            if (across) {
                p.drawText(QPointF(at + 2, 9), label);
            } else {
                // save and restore keep the rotation from reaching later ticks.
                p.save();
                p.translate(9, at + 2);
                p.rotate(90);
                p.drawText(QPointF(0, 0), label);
                p.restore();
            }
        }
    }
    if (m_mark >= 0) {
        p.setPen(Qt::red);
        if (across)
            p.drawLine(QPointF(m_mark, 0), QPointF(m_mark, kThickness));
        else
            p.drawLine(QPointF(0, m_mark), QPointF(kThickness, m_mark));
    }
}

} // namespace report::designer
