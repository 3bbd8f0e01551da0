/*
 * Builds a field's reference as alias."name", and the bracketed form a memo's text uses for it.
 */
#include "platform/report/designer/FieldReference.h"

QString FieldReference(const QString &alias, const QString &fieldName)
{
    return alias + QStringLiteral(".\"") + fieldName + QLatin1Char('"');
}

QString FieldExpression(const QString &alias, const QString &fieldName)
{
    return QLatin1Char('[') + FieldReference(alias, fieldName) + QLatin1Char(']');
}
