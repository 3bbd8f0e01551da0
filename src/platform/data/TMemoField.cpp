/*
 * Memo field that keeps the base text conversion and display, tagged ftMemo.
 */
#include "platform/data/TMemoField.h"

TMemoField::TMemoField(QObject *owner) : TField(TFieldType::ftMemo, owner) {}
