/*
 * Wraps a QLabel and keeps the bounds fitted to its text: the setters that can change the text's
 * size, and font changes, call FitToText, which passes the current bounds back through
 * UpdateBounds so they are worked out again.
 */
#include "platform/vcl/TLabel.h"

#include <QEvent>
#include <QLabel>

TLabel::TLabel(TControl *AParent)
    : TControl(AParent)
    , FLabel(new QLabel(this))
{
    SetInnerWidget(FLabel);
    FLabel->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    FitToText();
}

void TLabel::SetCaption(const QString &value)
{
    FLabel->setText(value);
    FitToText();
}

QString TLabel::Caption() const
{
    return FLabel->text();
}

void TLabel::SetWordWrap(bool value)
{
    FLabel->setWordWrap(value);
    FitToText();
}

void TLabel::SetAutoSize(bool value)
{
    FAutoSize = value;
    FitToText();
}

void TLabel::changeEvent(QEvent *event)
{
    TControl::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitToText();
}

void TLabel::FitToText()
{
    UpdateBounds(Left(), Top(), Width(), Height());
}

bool TLabel::CanAutoSize(int &width, int &height)
{
    if (!FAutoSize)
        return false;
    // Wrapped text keeps the width (at least 1) and takes only the matching height; unwrapped text
    // takes both from the size hint.
    if (FLabel->wordWrap()) {
        height = FLabel->heightForWidth(std::max(1, width));
    } else {
        width = FLabel->sizeHint().width();
        height = FLabel->sizeHint().height();
    }
    return true;
}
