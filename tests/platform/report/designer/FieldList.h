/*
 * A TfrxDataSet for designer tests that offers field names and their labels from a fixed list, but
 * no records. Iteration is at its end from the start, and every value and display text is empty.
 * PriceFields builds one such dataset, aliased K, with three fields; the last one is labelled with
 * its own name.
 */
#pragma once

#include "platform/core/TfrxDataSet.h"

#include <QList>
#include <QStringList>

#include <utility>

// A dataset that only lists fields with their labels: the designer reads no
// records.
class FieldList : public TfrxDataSet
{
public:
    FieldList(QString alias, QList<std::pair<QString, QString>> fields)
        : alias_(std::move(alias)), fields_(std::move(fields))
    {
    }

    QString UserName() const override { return alias_; }
    // Names come back in the order they were given.
    QStringList FieldNames() const override
    {
        QStringList names;
        for (const auto &field : fields_)
            names.append(field.first);
        return names;
    }
    // The first match wins for a duplicate name, and an unknown name gives an empty label.
    QString DisplayLabel(const QString &fieldName) const override
    {
        for (const auto &[name, label] : fields_)
            if (name == fieldName)
                return label;
        return {};
    }
    void First() override {}
    void Next() override {}
    // Eof is already true before any Next, so a loop over the records runs zero times.
    bool Eof() const override { return true; }
    // Rebuilds the whole name list on every call.
    bool HasField(const QString &fieldName) const override { return FieldNames().contains(fieldName); }
    QVariant Value(const QString &) const override { return {}; }
    QString DisplayText(const QString &) const override { return {}; }

private:
    QString alias_;
    QList<std::pair<QString, QString>> fields_;
};

// Dataset "K" with a few of the price table's fields.
inline FieldList PriceFields()
{
    return FieldList(QStringLiteral("K"), {{QStringLiteral("nam_k"), QStringLiteral("نام کالا")},
                                           {QStringLiteral("f_f1"), QStringLiteral("فی فروش 1")},
                                           {QStringLiteral("sort_cod"), QStringLiteral("sort_cod")}});
}
