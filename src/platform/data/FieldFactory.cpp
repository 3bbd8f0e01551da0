/*
 * Turns field definitions into field components. FieldFor picks the class from the data type,
 * CreateField sets name, size and label and hands the field to the table, and
 * CreatePersistentFields stores the list on the table and does this for each definition.
 */
#include "platform/data/FieldFactory.h"

#include "platform/data/TABSTable.h"
#include "platform/data/TCurrencyField.h"
#include "platform/data/TIntegerField.h"
#include "platform/data/TLargeintField.h"
#include "platform/data/TMemoField.h"
#include "platform/data/TWideStringField.h"

#include <memory>

namespace {

template <typename NumericField>
std::unique_ptr<TField> NumericFieldFor(const TFieldDef &def)
{
    auto field = std::make_unique<NumericField>();
    field->SetDisplayFormat(def.DisplayFormat);
    return field;
}

std::unique_ptr<TField> FieldFor(const TFieldDef &def)
{
    switch (def.DataType) {
    case TFieldType::ftInteger:
        return NumericFieldFor<TIntegerField>(def);
    case TFieldType::ftLargeint:
        return NumericFieldFor<TLargeintField>(def);
    case TFieldType::ftCurrency:
        return NumericFieldFor<TCurrencyField>(def);
    case TFieldType::ftWideString:
        return std::make_unique<TWideStringField>();
    case TFieldType::ftMemo:
        // A memo, or any type the switch does not list, falls through to a memo field.
        break;
    }
    return std::make_unique<TMemoField>();
}

} // namespace

TField *CreateField(const TFieldDef &def, TABSTable &table)
{
    std::unique_ptr<TField> field = FieldFor(def);
    field->SetFieldName(def.Name);
    field->SetSize(def.Size);
    field->SetDisplayLabel(def.DisplayLabel);
    table.AddField(field.get());
    // The table owns the field once AddField returns; if AddField throws, the unique_ptr still
    // deletes it.
    return field.release();
}

void CreatePersistentFields(TABSTable &table, const QList<TFieldDef> &defs)
{
    table.SetFieldDefs(defs);
    for (const TFieldDef &def : defs)
        CreateField(def, table)->setObjectName(table.objectName() + def.Name);
}
