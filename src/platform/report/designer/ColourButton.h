#pragma once

#include "platform/report/template/ReportColor.h"

#include <QToolButton>

// Shows a template colour as a swatch with its hex value, or "None" for no
// colour. A click asks for a colour; its menu offers "No colour" where the
// property allows it. A person's choice is announced by Chosen; Set shows a
// value without announcing it.
class ColourButton : public QToolButton
{
    Q_OBJECT

public:
    explicit ColourButton(bool allowsNone, QWidget *parent = nullptr);

    void Set(report::TColor colour);
    // Several objects with different colours: no swatch until one is chosen.
    void SetMixed();
    report::TColor Colour() const { return colour_; }

    // The stored form of a colour picked on screen: 0x00BBGGRR.
    static report::TColor FromQColor(const QColor &colour);

signals:
    void Chosen(report::TColor colour);

private:
    void AskForColour();
    void Choose(report::TColor colour);

    report::TColor colour_ = report::clNone;
};
