/*
 * Plain edit box whose change event only runs OnChange.
 */
#include "platform/vcl/TEdit.h"

TEdit::TEdit(TControl *AParent)
    : TCustomEdit(AParent)
{
}

void TEdit::Change()
{
    OnChange(this);
}
