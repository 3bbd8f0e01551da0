#pragma once

#include "platform/data/TNumericField.h"

// A signed 64-bit integer field.
class TLargeintField : public TNumericField
{
public:
    explicit TLargeintField(QObject *owner = nullptr);

protected:
    QVariant Convert(const QVariant &value) const override;
};
