#pragma once

#include "platform/core/TfrxDataSet.h"

#include <QVariantMap>

#include <vector>

// A dataset over records held in memory; a field's display text is its
// value's plain text.
class FakeDataSet : public TfrxDataSet
{
public:
    FakeDataSet(QString userName, std::vector<QVariantMap> records)
        : name_(std::move(userName)), records_(std::move(records))
    {
    }

    QString UserName() const override { return name_; }
    void First() override { row_ = 0; }
    void Next() override { ++row_; }
    bool Eof() const override { return row_ >= records_.size(); }
    bool HasField(const QString &fieldName) const override { return fields_.contains(fieldName) || AnyHas(fieldName); }
    QVariant Value(const QString &fieldName) const override { return Eof() ? QVariant() : records_[row_].value(fieldName); }
    QString DisplayText(const QString &fieldName) const override { return Value(fieldName).toString(); }

    // Fields that exist although no record holds a value for them.
    void DeclareFields(const QStringList &names) { fields_ = names; }

private:
    bool AnyHas(const QString &fieldName) const
    {
        for (const QVariantMap &record : records_) {
            if (record.contains(fieldName))
                return true;
        }
        return false;
    }

    QString name_;
    std::vector<QVariantMap> records_;
    QStringList fields_;
    size_t row_ = 0;
};
