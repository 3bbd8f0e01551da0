#pragma once

#include "platform/vcl/TCustomPanel.h"

// The plain panel with its two bevels.
class TPanel : public TCustomPanel
{
    Q_OBJECT

public:
    explicit TPanel(TControl *AParent);

    void SetBevelOuter(TPanelBevel value);
    void SetBevelInner(TPanelBevel value);
};
