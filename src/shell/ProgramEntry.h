#pragma once

// The program's run, inside one guard: the font substitutions, the
// application object, the main window and the message loop until that window
// closes. An error on the way, such as a settings file that cannot be read, is
// shown in a message box and ends the run. Returns the exit status, always 0.
int RunPriceChecker();
