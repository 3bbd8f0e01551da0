#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// What the report engine reads of a data source: the name that templates use
// in expressions (as in [K."nam_k"]), the walk over its records, and each
// field of the current record as a value and as its display text.
class TfrxDataSet
{
public:
    virtual ~TfrxDataSet() = default;

    virtual QString UserName() const = 0;

    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;

    // The names of its fields in their own order, and the label a person
    // knows a field by (its name when it has none; empty for no such field).
    virtual QStringList FieldNames() const = 0;
    virtual QString DisplayLabel(const QString &fieldName) const = 0;

    virtual bool HasField(const QString &fieldName) const = 0;
    // A null QVariant for a null field.
    virtual QVariant Value(const QString &fieldName) const = 0;
    // The value as the field shows it, through its own display format;
    // empty for a null field.
    virtual QString DisplayText(const QString &fieldName) const = 0;
};
