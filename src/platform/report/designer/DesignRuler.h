#pragma once

#include <QWidget>

namespace report::designer {

// A ruler in millimetres along one edge of the design surface, measured
// from the paper's edge, with a mark where the mouse is.
class DesignRuler : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kThickness = 20;

    explicit DesignRuler(Qt::Orientation orientation, QWidget *parent = nullptr);

    // origin: where the paper's edge lies, in the ruler's pixels; scale:
    // pixels per millimetre.
    void SetScale(double origin, double pixelsPerMm);
    // The mark, in the ruler's pixels; a negative value hides it.
    void SetMark(double at);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation m_orientation;
    double m_origin = 0;
    double m_pixelsPerMm = 1;
    double m_mark = -1;
};

} // namespace report::designer
