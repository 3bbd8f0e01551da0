#pragma once

#include "platform/data/TNumericField.h"

// A signed 32-bit integer field.
class TIntegerField : public TNumericField
{
public:
    explicit TIntegerField(QObject *owner = nullptr);

protected:
    QVariant Convert(const QVariant &value) const override;
};
