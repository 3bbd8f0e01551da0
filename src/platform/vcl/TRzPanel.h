#pragma once

#include "platform/vcl/TCustomPanel.h"

// The Raize panel: outer and inner borders on chosen sides.
class TRzPanel : public TCustomPanel
{
    Q_OBJECT

public:
    explicit TRzPanel(TControl *AParent);

    void SetBorderOuter(TFrameStyle value);
    void SetBorderInner(TFrameStyle value);
    void SetBorderSides(Qt::Edges value);
};
