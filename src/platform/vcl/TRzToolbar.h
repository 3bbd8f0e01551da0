#pragma once

#include "platform/vcl/TRzPanel.h"

class TImageList;

// A strip of tool buttons, each ButtonWidth x ButtonHeight, lined up in
// creation order from the left edge, or from the right edge when the toolbar
// reads right to left; hidden buttons take no room.
class TRzToolbar : public TRzPanel
{
    Q_OBJECT

public:
    explicit TRzToolbar(TControl *AParent);

    void SetImages(TImageList *value);
    TImageList *Images() const { return FImages; }
    void SetButtonSize(int width, int height);

protected:
    void AlignControls() override;

private:
    TImageList *FImages = nullptr;
    QSize FButtonSize{60, 40};
};
