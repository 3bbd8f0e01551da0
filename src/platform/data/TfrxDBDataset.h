#pragma once

#include "platform/core/TfrxDataSet.h"

#include <QPointer>

class TABSTable;
class TField;

// The report's view of a table: the report walks its records and reads each
// field of the current record by name. A missing, deleted or closed table
// reads as an empty dataset.
class TfrxDBDataset : public TfrxDataSet
{
public:
    QString UserName() const override { return m_userName; }
    void SetUserName(const QString &name) { m_userName = name; }

    TABSTable *DataSet() const { return m_dataSet; }
    void SetDataSet(TABSTable *table) { m_dataSet = table; }

    // Kept as settings: the report never closes the table, and currency
    // values are read as doubles either way.
    bool CloseDataSource() const { return m_closeDataSource; }
    void SetCloseDataSource(bool close) { m_closeDataSource = close; }
    bool BCDToCurrency() const { return m_bcdToCurrency; }
    void SetBCDToCurrency(bool convert) { m_bcdToCurrency = convert; }

    void First() override;
    void Next() override;
    bool Eof() const override;

    // Read from the table's field components, so a closed table lists them
    // too.
    QStringList FieldNames() const override;
    QString DisplayLabel(const QString &fieldName) const override;

    bool HasField(const QString &fieldName) const override;
    QVariant Value(const QString &fieldName) const override;
    QString DisplayText(const QString &fieldName) const override;

private:
    TABSTable *OpenTable() const;
    const TField *Field(const QString &fieldName) const;

    QString m_userName;
    QPointer<TABSTable> m_dataSet;
    bool m_closeDataSource = false;
    bool m_bcdToCurrency = false;
};
