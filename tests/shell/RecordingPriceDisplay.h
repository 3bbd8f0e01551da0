#pragma once

#include <functional>

// The price display as the main window's tests see it: ShowPriceDisplay runs
// this instead of a display window, while it is set.
extern std::function<void()> OnShowPriceDisplay;
