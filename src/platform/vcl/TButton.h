#pragma once

#include "platform/vcl/TControl.h"
#include "platform/vcl/TEvent.h"

class QPushButton;

// A push button. Default makes Enter press it, Cancel makes Escape press it;
// a non-zero ModalResult becomes the form's modal result on a click, which
// closes a modal form.
class TButton : public TControl
{
    Q_OBJECT

public:
    explicit TButton(TControl *AParent);

    void SetCaption(const QString &value);
    QString Caption() const;
    void SetDefault(bool value);
    bool Default() const { return FDefault; }
    void SetCancel(bool value) { FCancel = value; }
    bool Cancel() const { return FCancel; }
    void SetModalResult(TModalResult value) { FModalResult = value; }
    TModalResult ModalResult() const { return FModalResult; }

    // As a person's click: sets the form's modal result, then runs OnClick.
    // An exception of the handler passes to the caller.
    void Click();

    TNotifyEvent OnClick;

protected:
    QPushButton *PushButton() const { return FButton; }

private:
    QPushButton *FButton;
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
};
