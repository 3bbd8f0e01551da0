#pragma once

#include <functional>

// Runs what the event loop asked of the program (a click, a key, a tick, a
// close command). An exception that escapes it is shown as a message, as the
// application object shows one, and goes no further, so none ever reaches
// Qt's event loop and the loop goes on. Returns false when the action ended
// with an exception.
bool CallGuarded(const std::function<void()> &action);
