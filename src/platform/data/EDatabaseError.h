#pragma once

#include "platform/core/Exception.h"

// The error every table and field operation raises. It carries the sentence
// that the application's guard shows to the person at the counter.
class EDatabaseError : public Exception
{
public:
    explicit EDatabaseError(const QString &message);
};
