/*
 * Builds the out-of-bounds message with the failing index in it, so index 5 gives "List index out
 * of bounds (5)".
 */
#include "platform/vcl/EListError.h"

EListError::EListError(int index)
    : Exception(QStringLiteral("List index out of bounds (%1)").arg(index))
{
}
