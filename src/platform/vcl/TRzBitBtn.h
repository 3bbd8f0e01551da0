#pragma once

#include "platform/vcl/TButton.h"

#include <QIcon>

// A push button with a picture beside its caption. The glyph is an icon whose
// Disabled form shows while the button is disabled.
class TRzBitBtn : public TButton
{
    Q_OBJECT

public:
    explicit TRzBitBtn(TControl *AParent);

    void SetGlyph(const QIcon &value);
};
