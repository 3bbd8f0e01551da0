#pragma once

#include <QString>

// What a field dragged from the data tree carries: the dataset's alias and
// the field's quoted name, as K."f_f1"; in a memo's text the same reference
// stands in square brackets.
inline constexpr char kFieldMimeType[] = "application/x-report-field";

QString FieldReference(const QString &alias, const QString &fieldName);
// The reference as a memo's text shows the field: [K."f_f1"].
QString FieldExpression(const QString &alias, const QString &fieldName);
