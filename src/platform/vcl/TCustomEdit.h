#pragma once

#include "platform/vcl/TControl.h"
#include "platform/vcl/TEvent.h"

class QLineEdit;

// A one-line text box: the work shared by the plain and the rich edit.
//
// Setting a text equal to the present one is no change; a different text,
// typed or set, fires the change event (for a text set by the program, before
// SetText returns, and an exception of the handler passes to its caller). Every character typed reaches
// OnKeyPress first, by reference: setting it to 0 swallows it, another
// character replaces it. Enter reaches it as #13 (unless a form's button takes
// Enter) and is then swallowed quietly.
class TCustomEdit : public TControl
{
    Q_OBJECT

public:
    explicit TCustomEdit(TControl *AParent);

    QString Text() const;
    void SetText(const QString &value);

    // Whether the box has the keyboard focus; give it the focus.
    bool IsFocused() const;
    void SetFocus();
    void SelectAll();

    // Each character shows as this one; a null character shows the text.
    void SetPasswordChar(QChar value);

    TKeyPressEvent OnKeyPress;

protected:
    // Runs the change event of the concrete box.
    virtual void Change() = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FitHeightToFont();

    QLineEdit *FEdit;
};
