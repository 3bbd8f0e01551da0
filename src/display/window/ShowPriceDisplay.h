#pragma once

// Opens the price display in the mode that gn_display_mode holds, runs it
// modally and deletes it once it has closed. An error raised while the window
// is being created leaves this function for the caller; the window is then
// never shown.
void ShowPriceDisplay();
