/*
 * Stores signed 32-bit integers by passing the qint32 bounds to the shared ToInteger check. A
 * value such as 3000000000 then fails with the range message rather than wrapping.
 */
#include "platform/data/TIntegerField.h"

#include <limits>

TIntegerField::TIntegerField(QObject *owner) : TNumericField(TFieldType::ftInteger, owner) {}

QVariant TIntegerField::Convert(const QVariant &value) const
{
    return QVariant(static_cast<qint32>(ToInteger(value, std::numeric_limits<qint32>::min(),
                                                  std::numeric_limits<qint32>::max())));
}
