/*
 * Builds the exit-password dialog in code and, on any close, records in gl_pass_ok whether the
 * typed text equals gs_exit_pass.
 */
#include "display/window/PassWord.h"

#include "platform/vcl/CreateNamed.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TLabel.h"
#include "program/ProgramState.h"

std::int32_t gl_pass_ok = 0;

TPasswordDlg::TPasswordDlg(TComponent *AOwner)
    : TForm(AOwner)
    , Label1(CreateNamed<TLabel>(this, "Label1"))
    , Password(CreateNamed<TEdit>(this, "Password"))
    , OKBtn(CreateNamed<TButton>(this, "OKBtn"))
    , CancelBtn(CreateNamed<TButton>(this, "CancelBtn"))
{
    setObjectName(QStringLiteral("PasswordDlg"));
    SetCaption(QStringLiteral("Password Dialog"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(233);
    SetClientHeight(93);
    SetColor(clBtnFace);

    Label1->SetCaption(QStringLiteral("Enter password:"));
    Label1->SetBounds(8, 9, 79, 13);

    // Typed characters show as '*', and the box has tab order 0, so it comes first in the tab
    // cycle.
    Password->SetPasswordChar(QLatin1Char('*'));
    Password->SetBounds(8, 28, 217, 21);
    Password->SetTabOrder(0);

    OKBtn->SetCaption(QStringLiteral("OK"));
    // A modal result lets a click end the modal run with mrOk. SetDefault lets Enter press this
    // button, and SetCancel on CancelBtn lets Escape press that one.
    OKBtn->SetModalResult(mrOk);
    OKBtn->SetDefault(true);
    OKBtn->SetBounds(70, 59, 75, 25);
    OKBtn->SetTabOrder(1);

    CancelBtn->SetCaption(QStringLiteral("Cancel"));
    CancelBtn->SetModalResult(mrCancel);
    CancelBtn->SetCancel(true);
    CancelBtn->SetBounds(150, 59, 75, 25);
    CancelBtn->SetTabOrder(2);

    OnClose.Bind(this, &TPasswordDlg::FormClose);
}

void TPasswordDlg::FormClose(TObject *, TCloseAction &)
{
    // Cleared first, so a wrong or empty entry cannot leave standing a 1 from an earlier dialog.
    gl_pass_ok = 0;
    if (Password->Text() == gs_exit_pass)
        gl_pass_ok = 1;
}
