/*
 * The one installed handler lives in a function-local static; ShowMessageText calls it and
 * SetMessageHandler swaps it.
 */
#include "platform/core/MessageSink.h"

#include <cstdio>

namespace platform {

namespace {
MessageHandler &CurrentHandler()
{
    static MessageHandler handler;
    return handler;
}
} // namespace

void ShowMessageText(const QString &text)
{
    if (const MessageHandler &handler = CurrentHandler())
        handler(text);
    else
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    // The old handler is moved out before the new one is stored, so the caller gets back exactly
    // what was installed.
    MessageHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

} // namespace platform
