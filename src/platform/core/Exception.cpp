/*
 * Keeps the message both as text and as UTF-8 bytes for what().
 */
#include "platform/core/Exception.h"

Exception::Exception(const QString &message)
    : Message(message)
    , FWhat(message.toUtf8())
{
}

const char *Exception::what() const noexcept
{
    return FWhat.constData();
}
