#pragma once

#include "platform/data/TField.h"

// A field holding a number. With a display format its display text follows
// FormatFloat; without one it is the plain number.
class TNumericField : public TField
{
public:
    QString DisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString &format) { m_displayFormat = format; }

    QString DisplayText() const override;

protected:
    using TField::TField;

    // An integer within [min, max] from a number or a numeric text.
    qint64 ToInteger(const QVariant &value, qint64 min, qint64 max) const;

private:
    QString m_displayFormat;
};
