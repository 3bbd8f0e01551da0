#pragma once

#include "platform/data/TABSTable.h"
#include "platform/data/TField.h"
#include "platform/data/TNumericField.h"

#include <gtest/gtest.h>

namespace testsupport {

// The table's field components follow defs one for one, in order: each named
// after the table component, of the definition's name, type and size, with
// its label (the name where it has none) and, for numbers, its format.
inline void ExpectFieldComponentsFollow(const TABSTable &table, const QList<TFieldDef> &defs)
{
    ASSERT_EQ(table.Fields().size(), defs.size());
    for (int i = 0; i < defs.size(); ++i) {
        const TField *field = table.Fields()[i];
        EXPECT_EQ(field->objectName(), table.objectName() + defs[i].Name);
        EXPECT_EQ(field->FieldName(), defs[i].Name);
        EXPECT_EQ(field->DataType(), defs[i].DataType);
        EXPECT_EQ(field->Size(), defs[i].Size);
        EXPECT_EQ(field->DisplayLabel(), defs[i].DisplayLabel.isEmpty() ? defs[i].Name : defs[i].DisplayLabel);
        if (auto numeric = dynamic_cast<const TNumericField *>(field); numeric) {
            EXPECT_EQ(numeric->DisplayFormat(), defs[i].DisplayFormat);
        }
    }
}

} // namespace testsupport
