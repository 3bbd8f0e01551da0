#pragma once

#include "platform/vcl/TCustomEdit.h"

class TcxTextEdit;

// The settings of the rich text box that live in its Properties.
class TcxTextEditProperties
{
public:
    explicit TcxTextEditProperties(TcxTextEdit *edit);

    void SetEchoMode(TcxEditEchoMode value);
    void SetPasswordChar(QChar value);

    TNotifyEvent OnChange;

private:
    void ApplyEcho();

    TcxTextEdit *FEdit;
    TcxEditEchoMode FEchoMode = eemNormal;
    QChar FPasswordChar = QLatin1Char('*');
};

// The rich one-line text box; its change event is Properties.OnChange.
class TcxTextEdit : public TCustomEdit
{
    Q_OBJECT

public:
    explicit TcxTextEdit(TControl *AParent);

    TcxTextEditProperties Properties;

protected:
    void Change() override;
};
