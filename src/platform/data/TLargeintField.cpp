/*
 * Stores signed 64-bit integers by passing the full qint64 range to ToInteger. Only input that
 * does not convert can fail, and the result needs no narrowing cast.
 */
#include "platform/data/TLargeintField.h"

#include <limits>

TLargeintField::TLargeintField(QObject *owner) : TNumericField(TFieldType::ftLargeint, owner) {}

QVariant TLargeintField::Convert(const QVariant &value) const
{
    return QVariant(ToInteger(value, std::numeric_limits<qint64>::min(),
                              std::numeric_limits<qint64>::max()));
}
