#include "platform/data/TWideStringField.h"

TWideStringField::TWideStringField(QObject *owner) : TField(TFieldType::ftWideString, owner) {}
