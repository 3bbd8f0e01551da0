#include "RecordingPriceDisplay.h"

#include "display/window/display_cuPricU.h"

std::function<void()> OnShowPriceDisplay;

void ShowPriceDisplay()
{
    if (OnShowPriceDisplay)
        OnShowPriceDisplay();
}
