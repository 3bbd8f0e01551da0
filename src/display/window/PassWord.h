#pragma once

#include "platform/vcl/TForm.h"

#include <cstdint>

class TButton;
class TEdit;
class TLabel;

// 1 when the last exit-password dialog closed holding the exit password,
// else 0. The display window clears it before each close request and reads
// it right after the dialog's modal run.
extern std::int32_t gl_pass_ok;

// The exit-password dialog of the customer display. Each close request makes
// a fresh one, so the box is always empty when it opens.
class TPasswordDlg : public TForm
{
public:
    explicit TPasswordDlg(TComponent *AOwner);

    TLabel *Label1;
    TEdit *Password;
    TButton *OKBtn;
    TButton *CancelBtn;

    // Runs however the dialog closes (OK, Cancel, Enter, Escape, close box),
    // so the typed text is judged on every way out.
    void FormClose(TObject *Sender, TCloseAction &Action);
};
