#pragma once

#include <functional>

// Runs one piece of event handling. An exception that escapes it is shown by
// the application object and goes no further, so none ever reaches Qt's event
// loop. Returns false when the action ended with an exception.
bool CallGuarded(const std::function<void()> &action);
