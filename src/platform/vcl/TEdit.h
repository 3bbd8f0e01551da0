#pragma once

#include "platform/vcl/TCustomEdit.h"

// The plain one-line text box.
class TEdit : public TCustomEdit
{
    Q_OBJECT

public:
    explicit TEdit(TControl *AParent);

    TNotifyEvent OnChange;

protected:
    void Change() override;
};
