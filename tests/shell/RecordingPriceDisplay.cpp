/*
 * Lets tests observe the display call; when unset, ShowPriceDisplay does nothing.
 */
#include "RecordingPriceDisplay.h"

#include "display/window/ShowPriceDisplay.h"

std::function<void()> OnShowPriceDisplay;

void ShowPriceDisplay()
{
    if (OnShowPriceDisplay)
        OnShowPriceDisplay();
}
