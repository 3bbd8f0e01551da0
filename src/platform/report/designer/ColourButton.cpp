/*
 * A tool button that shows and picks a TColor. Set updates the stored value, icon and text without
 * a signal. Choose, reached from the dialog or the "No colour" item, does the same and then emits
 * Chosen. The stored colour is clNone both for no colour and after SetMixed.
 */
#include "platform/report/designer/ColourButton.h"

#include <QColorDialog>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

using namespace report;

namespace {

QIcon Swatch(const QColor &colour, bool none)
{
    // Draws a 16-pixel swatch: the colour inside a grey border, or white with a red diagonal
    // stroke for no colour.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.setBrush(none ? QBrush(Qt::white) : QBrush(colour));
    painter.drawRect(0, 0, 15, 15);
    if (none) {
        painter.setPen(QPen(Qt::red, 1.5));
        painter.drawLine(2, 13, 13, 2);
    }
    return QIcon(pixmap);
}

} // namespace

ColourButton::ColourButton(bool allowsNone, QWidget *parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(tr("Click to choose a colour"));
    if (allowsNone) {
        auto *menu = new QMenu(this);
        menu->addAction(tr("No colour"), this, [this] { Choose(clNone); });
        menu->addAction(tr("Choose a colour..."), this, &ColourButton::AskForColour);
        setMenu(menu);
        // MenuButtonPopup splits the button: its main part still emits clicked for the dialog, and
        // the arrow opens the menu.
        setPopupMode(QToolButton::MenuButtonPopup);
    }
    connect(this, &QToolButton::clicked, this, &ColourButton::AskForColour);
    // Starts at no colour, so the icon and text are never blank.
    Set(clNone);
}

void ColourButton::Set(TColor colour)
{
    colour_ = colour;
    const bool none = colour == clNone;
    const QColor shown = ToQColor(colour);
    setIcon(Swatch(shown, none));
    // The text is the upper-case hex name, for example #FF8000.
    setText(none ? tr("None") : shown.name().toUpper());
}

void ColourButton::SetMixed()
{
    // Because clNone is stored here, a dialog opened afterwards starts from white.
    colour_ = clNone;
    setIcon(QIcon());
    setText(tr("(several)"));
}

TColor ColourButton::FromQColor(const QColor &colour)
{
    // Packs red into the low byte: QColor(255, 128, 0) gives 0x80FF.
    return static_cast<TColor>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

void ColourButton::AskForColour()
{
    const QColor start = colour_ == clNone ? QColor(Qt::white) : ToQColor(colour_);
    const QColor picked = QColorDialog::getColor(start, this, tr("Colour"));
    // A cancelled dialog returns an invalid colour, and then nothing changes.
    if (picked.isValid())
        Choose(FromQColor(picked));
}

void ColourButton::Choose(TColor colour)
{
    Set(colour);
    emit Chosen(colour);
}
