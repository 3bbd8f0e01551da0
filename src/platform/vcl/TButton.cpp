/*
 * Wraps a QPushButton that fills the control and takes its focus; a person's click reaches Click
 * through CallGuarded, while the program's own call to Click lets an exception through.
 */
#include "platform/vcl/TButton.h"

#include "platform/core/Guard.h"
#include "platform/vcl/TForm.h"

#include <QPushButton>

TButton::TButton(TControl *AParent)
    : TControl(AParent)
    , FButton(new QPushButton(this))
{
    SetInnerWidget(FButton);
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
    connect(FButton, &QPushButton::clicked, this, [this] { CallGuarded([this] { Click(); }); });
}

void TButton::SetCaption(const QString &value)
{
    FButton->setText(value);
}

QString TButton::Caption() const
{
    return FButton->text();
}

void TButton::SetDefault(bool value)
{
    FDefault = value;
    FButton->setDefault(value);
}

void TButton::Click()
{
    // A result of mrNone leaves the form alone; any other result is set before OnClick runs.
    if (FModalResult != mrNone) {
        if (TForm *form = ParentForm())
            form->SetModalResult(FModalResult);
    }
    OnClick(this);
}
