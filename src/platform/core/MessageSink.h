#pragma once

#include <QString>

#include <functional>

namespace platform {

// Every message that the program shows to a person goes through one sink, so
// that the application object can show it in a message box and tests can
// record it instead.
using MessageHandler = std::function<void(const QString &text)>;

// Shows text through the current handler; with none installed the text goes
// to standard error.
void ShowMessageText(const QString &text);

// Installs a handler and returns the one it replaces.
MessageHandler SetMessageHandler(MessageHandler handler);

} // namespace platform
