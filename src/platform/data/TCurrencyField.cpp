#include "platform/data/TCurrencyField.h"

#include <QLocale>

TCurrencyField::TCurrencyField(QObject *owner) : TNumericField(TFieldType::ftCurrency, owner) {}

QVariant TCurrencyField::Convert(const QVariant &value) const
{
    bool ok = false;
    double result = 0;
    if (value.typeId() == QMetaType::QString) {
        // Typed amounts follow the person's locale; plain C notation is
        // accepted as well.
        const QString text = value.toString().trimmed();
        result = QLocale::system().toDouble(text, &ok);
        if (!ok)
            result = text.toDouble(&ok);
    } else {
        result = value.toDouble(&ok);
    }
    if (!ok)
        ThrowInvalidValue(value);
    return QVariant(result);
}
