/*
 * Keeps each control's design bounds in its own fields and turns them into Qt geometry through the
 * parent. A change of bounds, alignment or visibility has the parent run AlignControls, which
 * calls Place on each child; Place sets the geometry and lays out that child's contents in turn.
 * Aligned children have their design bounds overwritten by the space they get.
 */
#include "platform/vcl/TControl.h"

#include "platform/vcl/TForm.h"

#include <QFont>
#include <QPalette>
#include <QResizeEvent>

#include <algorithm>
#include <cstdlib>

namespace {
int NextCreationIndex()
{
    // Shared by all controls; it breaks ties of equal tab order.
    static int counter = 0;
    return counter++;
}
} // namespace

TControl::TControl(TControl *AParent)
    : QWidget(AParent)
    , FCreationIndex(NextCreationIndex())
{
    // The new control is already among its parent's child controls, so the count less one is its
    // own position: the third child control gets 2.
    FTabOrder = AParent ? int(AParent->ChildControls().size()) - 1 : 0;
    // Qt shows a child only together with its parent; one made on a parent
    // that is already on screen shows at once, as Visible says.
    if (AParent && AParent->isVisible())
        QWidget::setVisible(true);
    Realign();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    UpdateBounds(ALeft, ATop, AWidth, AHeight);
}

void TControl::SetLeft(int value)
{
    UpdateBounds(value, FTop, FWidth, FHeight);
}

void TControl::SetTop(int value)
{
    UpdateBounds(FLeft, value, FWidth, FHeight);
}

void TControl::SetWidth(int value)
{
    UpdateBounds(FLeft, FTop, value, FHeight);
}

void TControl::SetHeight(int value)
{
    UpdateBounds(FLeft, FTop, FWidth, value);
}

void TControl::UpdateBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    int width = std::max(0, AWidth);
    int height = std::max(0, AHeight);
    int fitWidth = width;
    int fitHeight = height;
    // Example in a right-to-left parent: left 10, width 121 and a fitted width of 100 give left
    // 31, so the right edge stays at 131.
    if (CanAutoSize(fitWidth, fitHeight)) {
        // A control that sizes itself keeps the edge it reads from: the right
        // one in a right-to-left parent, the left one otherwise.
        if (layoutDirection() == Qt::RightToLeft)
            ALeft += width - fitWidth;
        width = fitWidth;
        height = fitHeight;
    }
    FLeft = ALeft;
    FTop = ATop;
    FWidth = width;
    FHeight = height;
    Realign();
}

void TControl::SetAlign(TAlign value)
{
    FAlign = value;
    Realign();
}

void TControl::SetVisible(bool value)
{
    FVisible = value;
    QWidget::setVisible(value);
    Realign();
}

void TControl::SetEnabled(bool value)
{
    FEnabled = value;
    QWidget::setEnabled(value);
}

void TControl::SetFont(const QString &name, int height)
{
    QFont font(name);
    // Both -11 and 11 give 11 pixels; 0 gives 1.
    font.setPixelSize(std::max(1, std::abs(height)));
    setFont(font);
}

void TControl::SetColor(const TColor &value)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, value);
    pal.setColor(QPalette::Button, value);
    setPalette(pal);
    // Child widgets fill their background with the Window colour only when this is set.
    setAutoFillBackground(true);
}

void TControl::SetBiDiMode(TBiDiMode value)
{
    setLayoutDirection(value == bdRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    AlignControls();
}

TBiDiMode TControl::BiDiMode() const
{
    return layoutDirection() == Qt::RightToLeft ? bdRightToLeft : bdLeftToRight;
}

bool TControl::CanFocusControl() const
{
    // Climbs only through TControl parents and reads the values last written, not Qt's state, so a
    // control on a form not yet shown can still count as focusable.
    for (const TControl *control = this; control; control = qobject_cast<const TControl *>(control->parentWidget())) {
        if (!control->FVisible || !control->FEnabled)
            return false;
    }
    return true;
}

TControl *TControl::ControlOf(QWidget *widget)
{
    // An inner Qt widget such as a QLineEdit maps to the control around it.
    for (; widget; widget = widget->parentWidget()) {
        if (auto *control = qobject_cast<TControl *>(widget))
            return control;
    }
    return nullptr;
}

TForm *TControl::ParentForm()
{
    for (QWidget *widget = this; widget; widget = widget->parentWidget()) {
        if (auto *form = qobject_cast<TForm *>(widget))
            return form;
    }
    return nullptr;
}

std::vector<TControl *> TControl::ChildControls() const
{
    std::vector<TControl *> controls;
    // Inner widgets are not controls and are left out.
    for (QObject *child : children()) {
        if (auto *control = qobject_cast<TControl *>(child))
            controls.push_back(control);
    }
    return controls;
}

std::vector<TControl *> TControl::TabOrderedChildren() const
{
    std::vector<TControl *> controls = ChildControls();
    std::stable_sort(controls.begin(), controls.end(), [](const TControl *a, const TControl *b) {
        // Example: tab orders 1, 0, 0 with creation indexes 5, 6, 7 sort as 6, 7, 5.
        return a->FTabOrder != b->FTabOrder ? a->FTabOrder < b->FTabOrder : a->FCreationIndex < b->FCreationIndex;
    });
    return controls;
}

void TControl::AlignControls()
{
    QRect client = contentsRect();
    const std::vector<TControl *> controls = ChildControls();
    // Each group cuts its space off what remains: in a client rect of 400 by 300, a top control 30
    // high gets y 0 to 29, a right one 100 wide then gets x 300 to 399 below it, and a client one
    // gets 300 by 270.
    for (TAlign align : {alTop, alRight, alClient}) {
        for (TControl *control : controls) {
            if (control->FAlign != align || !control->FVisible)
                continue;
            QRect place;
            switch (align) {
            case alTop:
                place = QRect(client.left(), client.top(), client.width(), control->FHeight);
                client.setTop(client.top() + control->FHeight);
                break;
            case alRight:
                place = QRect(client.right() + 1 - control->FWidth, client.top(), control->FWidth, client.height());
                client.setRight(client.right() - control->FWidth);
                break;
            default:
                place = client;
                break;
            }
            control->FLeft = place.left();
            control->FTop = place.top();
            // A client rect that is already used up gives size 0, not a negative one.
            control->FWidth = std::max(0, place.width());
            control->FHeight = std::max(0, place.height());
            control->Place(QRect(control->FLeft, control->FTop, control->FWidth, control->FHeight));
        }
    }
    // Unaligned controls keep their design place, moved down by ClientTop so they sit below a
    // form's menu bar.
    for (TControl *control : controls) {
        if (control->FAlign == alNone)
            control->Place(QRect(control->FLeft, control->FTop + ClientTop(), control->FWidth, control->FHeight));
    }
}

void TControl::Place(const QRect &geometry)
{
    setGeometry(geometry);
    // A hidden widget gets its resize event only when shown; its contents
    // follow at once all the same.
    LayoutContents();
}

void TControl::LayoutContents()
{
    if (FInner)
        FInner->setGeometry(rect());
    AlignControls();
}

void TControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayoutContents();
}

QWidget *TControl::FocusTarget()
{
    return FInner ? FInner : this;
}

void TControl::SetInnerWidget(QWidget *widget)
{
    // As focus proxy, the inner widget takes the keyboard focus whenever the control is given it.
    FInner = widget;
    FInner->setVisible(true);
    FInner->setGeometry(rect());
    setFocusProxy(widget);
}

void TControl::Realign()
{
    if (auto *parent = qobject_cast<TControl *>(parentWidget()))
        parent->AlignControls();
}
