#pragma once

#include "platform/vcl/TControl.h"
#include "platform/vcl/TEvent.h"

#include <QIcon>

class QPushButton;

// A button with a picture beside its caption. The glyph is an icon whose
// Disabled form shows while the button is disabled.
class TRzBitBtn : public TControl
{
    Q_OBJECT

public:
    explicit TRzBitBtn(TControl *AParent);

    void SetCaption(const QString &value);
    QString Caption() const;
    void SetGlyph(const QIcon &value);

    TNotifyEvent OnClick;

private:
    QPushButton *FButton;
};
