#pragma once

#include "platform/data/TField.h"

// A text field of any length. Its display text is the text itself.
class TMemoField : public TField
{
public:
    explicit TMemoField(QObject *owner = nullptr);
};
