/*
 * Owns the form through unique_ptr, so it is deleted when ShowModal returns or throws.
 */
#include "display/window/ShowPriceDisplay.h"

#include "display/window/display_cuPricU.h"

#include <memory>

void ShowPriceDisplay()
{
    const std::unique_ptr<Tdisplay_cuPFrm> form(new Tdisplay_cuPFrm(nullptr));
    form->ShowModal();
}
