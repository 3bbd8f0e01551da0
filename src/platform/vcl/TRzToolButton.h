#pragma once

#include "platform/vcl/TControl.h"
#include "platform/vcl/TEvent.h"

class QToolButton;

// A button of a toolbar: its picture, from the toolbar's image list, above its
// caption; DisabledIndex names the picture shown while it is disabled.
class TRzToolButton : public TControl
{
    Q_OBJECT

public:
    // The parent is the toolbar.
    explicit TRzToolButton(TControl *AParent);

    void SetCaption(const QString &value);
    QString Caption() const;
    void SetImageIndex(int value);
    void SetDisabledIndex(int value);

    // Takes the pictures from the toolbar's image list again.
    void UpdatePicture();

    TNotifyEvent OnClick;

private:
    QToolButton *FButton;
    int FImageIndex = -1;
    int FDisabledIndex = -1;
};
