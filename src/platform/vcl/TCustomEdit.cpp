#include "platform/vcl/TCustomEdit.h"

#include "platform/core/Guard.h"
#include "platform/vcl/TForm.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <limits>

namespace {

// The character that a key press types, as the key press event sees it; null
// for keys that move, delete or change the focus.
QChar TypedChar(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return QChar();
    default:
        return event->text().size() == 1 ? event->text().at(0) : QChar();
    }
}

} // namespace

TCustomEdit::TCustomEdit(TControl *AParent)
    : TControl(AParent)
    , FEdit(new QLineEdit(this))
{
    SetInnerWidget(FEdit);
    SetTabStop(true);
    // No length limit: Qt's default of 32767 would cut a longer text short.
    FEdit->setMaxLength(std::numeric_limits<int>::max());
    FEdit->installEventFilter(this);
    // Only what the person types arrives here: SetText fires the event itself.
    connect(FEdit, &QLineEdit::textChanged, this, [this] { CallGuarded([this] { Change(); }); });
    SetBounds(0, 0, 121, 21);
    FitHeightToFont();
}

QString TCustomEdit::Text() const
{
    return FEdit->text();
}

void TCustomEdit::SetText(const QString &value)
{
    if (value == FEdit->text())
        return;
    {
        const QSignalBlocker blocker(FEdit);
        FEdit->setText(value);
    }
    Change();
}

bool TCustomEdit::IsFocused() const
{
    return FEdit->hasFocus();
}

void TCustomEdit::SetFocus()
{
    FEdit->setFocus(Qt::OtherFocusReason);
}

void TCustomEdit::SelectAll()
{
    FEdit->selectAll();
}

void TCustomEdit::SetPasswordChar(QChar value)
{
    if (value.isNull()) {
        FEdit->setEchoMode(QLineEdit::Normal);
        FEdit->setStyleSheet(QString());
        return;
    }
    FEdit->setEchoMode(QLineEdit::Password);
    FEdit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(value.unicode()));
}

bool TCustomEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != FEdit || event->type() != QEvent::KeyPress)
        return TControl::eventFilter(watched, event);

    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const bool plain = !(keyEvent->modifiers() & ~Qt::KeypadModifier);
    if (plain && (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter || keyEvent->key() == Qt::Key_Escape)) {
        TForm *form = ParentForm();
        if (form && form->DialogKey(keyEvent->key()))
            return true;
    }

    const QChar typed = TypedChar(keyEvent);
    if (typed.isNull())
        return false;
    QChar key = typed;
    // A key whose handler failed is spent, as any key the handler swallows.
    if (!CallGuarded([&] { OnKeyPress(this, key); }))
        return true;
    // Enter and Escape have no meaning in a one-line box: they end here.
    if (key.isNull() || key == QChar(13) || key == QChar(27))
        return true;
    if (key != typed) {
        FEdit->insert(QString(key));
        return true;
    }
    return false;
}

void TCustomEdit::changeEvent(QEvent *event)
{
    TControl::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitHeightToFont();
}

void TCustomEdit::FitHeightToFont()
{
    SetHeight(FEdit->sizeHint().height());
}
