#pragma once

#include "platform/vcl/TControl.h"

class QLabel;

// A caption on its parent's background. With AutoSize (the default) it takes
// the size of its text, also when bounds are set after the caption, keeping
// its right edge in a right-to-left parent and its left edge otherwise; with
// WordWrap it keeps its width and wraps.
class TLabel : public TControl
{
    Q_OBJECT

public:
    explicit TLabel(TControl *AParent);

    void SetCaption(const QString &value);
    QString Caption() const;
    void SetWordWrap(bool value);
    void SetAutoSize(bool value);

protected:
    void changeEvent(QEvent *event) override;
    bool CanAutoSize(int &width, int &height) override;

private:
    void FitToText();

    QLabel *FLabel;
    bool FAutoSize = true;
};

// The caption labels of the component packs behave as the plain one.
using TcxLabel = TLabel;
using TRzLabel = TLabel;
