/*
 * Passes the message straight to Exception, which keeps it for display.
 */
#include "platform/data/EDatabaseError.h"

EDatabaseError::EDatabaseError(const QString &message)
    : Exception(message)
{
}
