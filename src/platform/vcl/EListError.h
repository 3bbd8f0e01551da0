#pragma once

#include "platform/core/Exception.h"

// Raised by a string list read at an index outside it.
class EListError : public Exception
{
public:
    explicit EListError(int index);
};
