#pragma once

#include "platform/data/TFieldType.h"

#include <QObject>
#include <QString>
#include <QVariant>

class TABSTable;

// A field component: the view of one column of its table's current record.
// The value lives in the table (in the database once posted), never in the
// field, so any component opened on the same table sees the same record.
class TField : public QObject
{
public:
    ~TField() override;

    TFieldType DataType() const { return m_dataType; }
    TABSTable *DataSet() const { return m_dataSet; }

    QString FieldName() const { return m_fieldName; }
    void SetFieldName(const QString &name) { m_fieldName = name; }
    // The declared width in characters of a text field. Longer texts are
    // kept whole: a cut name would show the wrong goods.
    int Size() const { return m_size; }
    void SetSize(int size) { m_size = size; }
    // The field name when no label is set.
    QString DisplayLabel() const;
    void SetDisplayLabel(const QString &label) { m_displayLabel = label; }

    bool IsNull() const { return AsVariant().isNull(); }
    // A null QVariant for a null field; otherwise qint32, qint64, double or
    // QString by the field's type.
    QVariant AsVariant() const;
    // Stores the value converted to the field's type; a null QVariant clears
    // the field. Fails unless the table is inserting a record, and when the
    // value does not convert.
    void SetAsVariant(const QVariant &value);
    // The value as text; empty for a null field.
    QString AsString() const;
    // The value as shown to a person; empty for a null field.
    virtual QString DisplayText() const;

protected:
    TField(TFieldType dataType, QObject *owner);

    // The value in the field's own type, or an EDatabaseError. Text fields
    // keep the text whole, whatever their size.
    virtual QVariant Convert(const QVariant &value) const;
    [[noreturn]] void ThrowInvalidValue(const QVariant &value) const;

private:
    friend class TABSTable;

    const TFieldType m_dataType;
    QString m_fieldName;
    int m_size = 0;
    QString m_displayLabel;
    TABSTable *m_dataSet = nullptr;
    int m_fieldNo = -1; // column in the open table, -1 while closed
};
