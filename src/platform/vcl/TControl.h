#pragma once

#include "platform/vcl/VclTypes.h"

#include <QString>
#include <QWidget>

#include <vector>

class TForm;

// The base of every control and form: a widget placed in design pixels, either
// at Left/Top or aligned to a side of its parent, with the settings that all
// controls share. A parent lays out its aligned children in the order top,
// right, client, each group in creation order; hidden children take no room.
class TControl : public QWidget
{
    Q_OBJECT

public:
    explicit TControl(TControl *AParent);

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    void SetLeft(int value);
    void SetTop(int value);
    void SetWidth(int value);
    void SetHeight(int value);
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    void SetAlign(TAlign value);

    // Reading gives the value last written, whatever the parent's state.
    void SetVisible(bool value);
    bool Visible() const { return FVisible; }

    // Reading gives the value last written, whatever the parent's state.
    void SetEnabled(bool value);
    bool Enabled() const { return FEnabled; }

    // Order of the keyboard focus among the siblings; ties keep creation order.
    void SetTabOrder(int value) { FTabOrder = value; }
    void SetTabStop(bool value) { FTabStop = value; }
    bool TabStop() const { return FTabStop; }

    void SetHint(const QString &value) { setToolTip(value); }

    // A Windows font: its family name and its height in pixels (negative for
    // the character height, as the forms give it).
    void SetFont(const QString &name, int height);
    void SetColor(const TColor &value);
    void SetBiDiMode(TBiDiMode value);
    TBiDiMode BiDiMode() const;

    // Visible and enabled here and in every parent up to the form.
    bool CanFocusControl() const;
    // Can take the focus and is a tab stop.
    bool CanTabFocus() const { return FTabStop && CanFocusControl(); }

    // The control of the focus widget: the innermost control that holds it.
    static TControl *ControlOf(QWidget *widget);

    // The form that holds this control (itself for a form).
    TForm *ParentForm();

    // The child controls in tab order.
    std::vector<TControl *> TabOrderedChildren() const;

    // The widget that takes the keyboard focus for the control.
    QWidget *FocusTarget();

    // Puts the control at geometry in its parent and lays out its contents.
    void Place(const QRect &geometry);

protected:
    // Lays the child controls out in the client area.
    virtual void AlignControls();
    // Where the client area starts below a menu bar; only a form has one.
    virtual int ClientTop() const { return 0; }

    // The inner widget and the child controls follow the control's size.
    void LayoutContents();
    void resizeEvent(QResizeEvent *event) override;

    // Sets the design bounds and puts the control in place.
    void UpdateBounds(int ALeft, int ATop, int AWidth, int AHeight);
    // A control that takes its size from its contents changes the size asked
    // for and returns true.
    virtual bool CanAutoSize(int &, int &) { return false; }

    std::vector<TControl *> ChildControls() const;

    // The Qt widget that does the control's work: it fills the control and
    // takes the focus for it.
    void SetInnerWidget(QWidget *widget);

private:
    void Realign();

    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    bool FTabStop = false;
    int FTabOrder;
    int FCreationIndex;
    QWidget *FInner = nullptr;
};
