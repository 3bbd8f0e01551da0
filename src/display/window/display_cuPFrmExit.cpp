#include "display/window/display_cuPricU.h"

#include "display/window/PassWord.h"
#include "program/ProgramState.h"

#include <cstdlib>
#include <memory>

// The customer display closes only through the exit password; the settings
// display closes freely.
void Tdisplay_cuPFrm::FormCloseQuery(TObject *, bool &CanClose)
{
    gl_pass_ok = 0;
    if (gn_display_mode == 1)
        return;
    {
        // A fresh dialog each time, so its box is always empty.
        const std::unique_ptr<TPasswordDlg> dialog(new TPasswordDlg(nullptr));
        dialog->ShowModal();
    }
    if (gl_pass_ok != 0)
        return;
    CanClose = false;
    ++ExitTries;
    // Whoever keeps guessing ends the program: at once, with status 0, with
    // no message, no close handler and the main window not shown again.
    if (ExitTries > 3)
        std::_Exit(0);
}
