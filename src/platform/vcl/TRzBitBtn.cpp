/*
 * A TButton whose push button shows the glyph icon at 16 by 16 pixels.
 */
#include "platform/vcl/TRzBitBtn.h"

#include <QPushButton>

TRzBitBtn::TRzBitBtn(TControl *AParent)
    : TButton(AParent)
{
    PushButton()->setIconSize(QSize(16, 16));
}

void TRzBitBtn::SetGlyph(const QIcon &value)
{
    PushButton()->setIcon(value);
}
