#pragma once

#include "platform/core/TfrxDataSet.h"

#include <QVariantMap>

#include <vector>

// A dataset over records held in memory; a field's display text is its
// value's plain text. Like the table it stands for, it stays on the last
// record when Next passes it, and answers with that record. One that
// answers every field gives, for a field that no record holds, the field's
// name and the record number.
class FakeDataSet : public TfrxDataSet
{
public:
    FakeDataSet(QString userName, std::vector<QVariantMap> records)
        : name_(std::move(userName)), records_(std::move(records))
    {
    }

    QString UserName() const override { return name_; }
    void First() override
    {
        row_ = 0;
        eof_ = records_.empty();
    }
    void Next() override
    {
        if (row_ + 1 < records_.size())
            ++row_;
        else
            eof_ = true;
    }
    bool Eof() const override { return eof_ || row_ >= records_.size(); }
    QStringList FieldNames() const override
    {
        QStringList names;
        for (const QVariantMap &record : records_) {
            for (const QString &name : record.keys()) {
                if (!names.contains(name))
                    names.append(name);
            }
        }
        return names;
    }
    QString DisplayLabel(const QString &fieldName) const override
    {
        return HasField(fieldName) ? fieldName : QString();
    }
    bool HasField(const QString &fieldName) const override
    {
        return answersEveryField_ || AnyHas(fieldName);
    }
    QVariant Value(const QString &fieldName) const override
    {
        if (row_ >= records_.size())
            return {};
        if (answersEveryField_ && !records_[row_].contains(fieldName))
            return QStringLiteral("%1 %2").arg(fieldName).arg(row_ + 1);
        return records_[row_].value(fieldName);
    }
    QString DisplayText(const QString &fieldName) const override { return Value(fieldName).toString(); }

    void AnswerEveryField() { answersEveryField_ = true; }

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
    size_t row_ = 0;
    bool eof_ = false;
    bool answersEveryField_ = false;
};
