#pragma once

#include "platform/data/TField.h"

// A Unicode text field of a declared width (Size, in characters).
class TWideStringField : public TField
{
public:
    explicit TWideStringField(QObject *owner = nullptr);
};
