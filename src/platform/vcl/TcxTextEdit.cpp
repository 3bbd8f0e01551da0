/*
 * Properties keeps the echo mode and password character, passing the character to the edit only in
 * password mode and a null QChar otherwise; the edit's Change reports through Properties.OnChange.
 */
#include "platform/vcl/TcxTextEdit.h"

TcxTextEditProperties::TcxTextEditProperties(TcxTextEdit *edit)
    : FEdit(edit)
{
}

void TcxTextEditProperties::SetEchoMode(TcxEditEchoMode value)
{
    FEchoMode = value;
    ApplyEcho();
}

void TcxTextEditProperties::SetPasswordChar(QChar value)
{
    FPasswordChar = value;
    ApplyEcho();
}

void TcxTextEditProperties::ApplyEcho()
{
    FEdit->SetPasswordChar(FEchoMode == eemPassword ? FPasswordChar : QChar());
}

TcxTextEdit::TcxTextEdit(TControl *AParent)
    : TCustomEdit(AParent)
    , Properties(this)
{
}

void TcxTextEdit::Change()
{
    Properties.OnChange(this);
}
