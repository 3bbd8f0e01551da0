/*
 * A top-aligned panel, grooved along its top edge, that lines up its visible children side by side
 * at ButtonSize. A new image list refreshes each tool button's picture; a new size lays out the
 * children again.
 */
#include "platform/vcl/TRzToolbar.h"

#include "platform/vcl/TRzToolButton.h"

TRzToolbar::TRzToolbar(TControl *AParent)
    : TRzPanel(AParent)
{
    SetBorderOuter(fsGroove);
    SetBorderInner(fsNone);
    SetBorderSides(Qt::TopEdge);
    SetAlign(alTop);
    SetHeight(44);
}

void TRzToolbar::SetImages(TImageList *value)
{
    FImages = value;
    for (TControl *control : ChildControls()) {
        if (auto *button = qobject_cast<TRzToolButton *>(control))
            button->UpdatePicture();
    }
}

void TRzToolbar::SetButtonSize(int width, int height)
{
    FButtonSize = QSize(width, height);
    AlignControls();
}

void TRzToolbar::AlignControls()
{
    const QRect client = contentsRect();
    const bool rightToLeft = BiDiMode() == bdRightToLeft;
    int offset = 0;
    for (TControl *control : ChildControls()) {
        if (!control->Visible())
            continue;
        // Right to left, with client left 0, right 299 and width 60, the first button goes to 240
        // and the next to 180.
        const int left = rightToLeft ? client.right() + 1 - offset - FButtonSize.width() : client.left() + offset;
        const int top = client.top() + std::max(0, (client.height() - FButtonSize.height()) / 2);
        control->Place(QRect(left, top, FButtonSize.width(), FButtonSize.height()));
        offset += FButtonSize.width();
    }
}
