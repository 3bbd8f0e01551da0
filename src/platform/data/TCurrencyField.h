#pragma once

#include "platform/data/TNumericField.h"

// A money field, held as a double.
class TCurrencyField : public TNumericField
{
public:
    explicit TCurrencyField(QObject *owner = nullptr);

protected:
    QVariant Convert(const QVariant &value) const override;
};
