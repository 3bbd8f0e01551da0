#include "platform/vcl/TForm.h"

#include "platform/core/Guard.h"
#include "platform/vcl/TApplication.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TMainMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

// The first control in tab order, depth first, that can take the focus.
TControl *FirstTabControl(const TControl *parent)
{
    for (TControl *child : parent->TabOrderedChildren()) {
        if (child->CanTabFocus())
            return child;
        if (child->CanFocusControl()) {
            if (TControl *inner = FirstTabControl(child))
                return inner;
        }
    }
    return nullptr;
}

// Every tab stop below parent, in tab order, depth first.
void CollectTabStops(const TControl *parent, std::vector<TControl *> &stops)
{
    for (TControl *child : parent->TabOrderedChildren()) {
        if (child->TabStop())
            stops.push_back(child);
        CollectTabStops(child, stops);
    }
}

bool IsReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TForm::TForm(TComponent *AOwner)
    : TControl(nullptr)
    , TComponent(AOwner)
{
    SetColor(clBtnFace);
    // The class library's default font, for forms that do not name their own.
    SetFont(QStringLiteral("Tahoma"), -11);
}

void *TForm::operator new(std::size_t size)
{
    return ::operator new(size);
}

void TForm::operator delete(void *memory)
{
    ::operator delete(memory);
}

TForm::~TForm()
{
    Application->FormDestroyed(this);
}

void TForm::operator delete(TForm *form, std::destroying_delete_t)
{
    // Nothing may leave a delete: a failing OnDestroy is shown, and the form
    // is freed all the same.
    CallGuarded([form] { form->OnDestroy(form); });
    form->~TForm();
    ::operator delete(form);
}

void TForm::SetBorderStyle(TBorderStyle value)
{
    FBorderStyle = value;
    Qt::WindowFlags flags = Qt::Window;
    switch (value) {
    case bsNone:
        flags |= Qt::FramelessWindowHint;
        break;
    case bsDialog:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case bsSizeToolWin:
        // A tool window has a close box only. It stays a normal window so that
        // it keeps its task bar button.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case bsSizeable:
        break;
    }
    setWindowFlags(flags);
}

void TForm::SetClientWidth(int value)
{
    Resize(QSize(value, height()));
}

void TForm::SetClientHeight(int value)
{
    Resize(QSize(width(), value + MenuHeight()));
}

void TForm::Resize(const QSize &size)
{
    resize(size);
    LayoutMenu();
    LayoutContents();
}

void TForm::LayoutMenu()
{
    if (FMenu)
        FMenu->setGeometry(0, 0, width(), MenuHeight());
    setContentsMargins(0, MenuHeight(), 0, 0);
}

int TForm::ClientWidth() const
{
    return width();
}

int TForm::ClientHeight() const
{
    return height() - MenuHeight();
}

void TForm::SetMenu(TMainMenu *menu)
{
    const int clientHeight = ClientHeight();
    FMenu = menu;
    Resize(QSize(width(), clientHeight + MenuHeight()));
}

int TForm::MenuHeight() const
{
    if (!FMenu)
        return 0;
    const int height = FMenu->heightForWidth(std::max(1, width()));
    return height > 0 ? height : FMenu->sizeHint().height();
}

int TForm::ClientTop() const
{
    return MenuHeight();
}

void TForm::Show()
{
    const bool wasVisible = isVisible();
    if (!FShownBefore)
        PlaceOnFirstShow();
    if (FWindowState == wsMaximized && FBorderStyle == bsNone) {
        // Where no window manager honours the full-screen request (a bare X
        // session at the counter), the window's own place is the whole screen.
        setGeometry(screen()->geometry());
        showFullScreen();
    }
    else if (FWindowState == wsMaximized)
        showMaximized();
    else
        QWidget::show();
    TControl::SetVisible(true);
    // A window shown anew comes up in front; one already shown is brought there.
    if (wasVisible)
        raise();
    activateWindow();
}

void TForm::Hide()
{
    TControl::SetVisible(false);
}

TModalResult TForm::ShowModal()
{
    FModalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    // The window that was in use stays behind the modal one, and is in use
    // again afterwards, also where no window manager hands activation back.
    const QPointer<QWidget> active = QApplication::activeWindow() != this ? QApplication::activeWindow() : nullptr;
    if (active) {
        create();
        windowHandle()->setTransientParent(active->windowHandle());
    }
    Show();
    QEventLoop loop;
    FModalLoop = &loop;
    // However the run ends, also by an exception of OnCloseQuery or OnClose,
    // the form hides and the other windows take input again.
    const auto end = qScopeGuard([this, active] {
        FModalLoop = nullptr;
        Hide();
        setWindowModality(Qt::NonModal);
        if (active && active->isVisible())
            active->activateWindow();
    });
    for (;;) {
        loop.exec(QEventLoop::DialogExec);
        TCloseAction action = caHide;
        if (CloseQuery() && DoClose(action))
            break;
        FModalResult = mrNone;
    }
    return FModalResult;
}

void TForm::Close()
{
    if (FModalLoop) {
        SetModalResult(mrCancel);
        return;
    }
    TCloseAction action = caHide;
    if (!CloseQuery() || !DoClose(action))
        return;
    Hide();
    if (Application->MainForm() == this)
        Application->Terminate();
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    OnCloseQuery(this, canClose);
    return canClose;
}

bool TForm::DoClose(TCloseAction &action)
{
    OnClose(this, action);
    return action != caNone;
}

void TForm::SetModalResult(TModalResult value)
{
    FModalResult = value;
    if (FModalLoop && value != mrNone)
        FModalLoop->quit();
}

bool TForm::DialogKey(int key)
{
    TButton *target = nullptr;
    const QList<TButton *> buttons = findChildren<TButton *>();
    if (key == Qt::Key_Escape) {
        for (TButton *button : buttons) {
            if (button->Cancel() && button->CanFocusControl()) {
                target = button;
                break;
            }
        }
    } else if (IsReturn(key)) {
        target = qobject_cast<TButton *>(ControlOf(focusWidget()));
        if (!target || !target->CanFocusControl()) {
            target = nullptr;
            for (TButton *button : buttons) {
                if (button->Default() && button->CanFocusControl()) {
                    target = button;
                    break;
                }
            }
        }
    }
    if (!target)
        return false;
    CallGuarded([target] { target->Click(); });
    return true;
}

void TForm::closeEvent(QCloseEvent *event)
{
    // The window system's close command takes the same road as Close; the
    // window hides itself if the road ends in a close.
    event->ignore();
    CallGuarded([this] { Close(); });
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    // Alt+F4 is the window system's close command. Where no window manager
    // turns it into a close event (a kiosk session), the form takes it itself.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        event->accept();
        CallGuarded([this] { Close(); });
        return;
    }
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (DialogKey(event->key())) {
            event->accept();
            return;
        }
    }
    event->ignore();
}

bool TForm::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab go round the usable tab stops in tab order, from the
    // last back to the first, whatever Qt's own focus chain holds.
    std::vector<TControl *> stops;
    CollectTabStops(this, stops);
    std::erase_if(stops, [](const TControl *control) { return !control->CanFocusControl(); });
    if (stops.empty())
        return false;
    const auto count = std::ptrdiff_t(stops.size());
    const auto current = std::find(stops.begin(), stops.end(), ControlOf(focusWidget()));
    std::ptrdiff_t index = current - stops.begin();
    if (current == stops.end())
        index = next ? count - 1 : 0;
    index = (index + (next ? 1 : count - 1)) % count;
    stops[index]->FocusTarget()->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TForm::resizeEvent(QResizeEvent *event)
{
    LayoutMenu();
    TControl::resizeEvent(event);
}

void TForm::showEvent(QShowEvent *event)
{
    TControl::showEvent(event);
    if (FShownBefore)
        return;
    FShownBefore = true;
    // Again, now that the window's frame is known.
    PlaceOnFirstShow();
    FocusFirstControl();
}

void TForm::PlaceOnFirstShow()
{
    if (FBorderStyle == bsDialog)
        setFixedSize(size());
    if (FWindowState == wsMaximized || (FPosition != poScreenCenter && FPosition != poDesktopCenter))
        return;
    if (const QScreen *screen = QApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TForm::FocusFirstControl()
{
    TControl *target = FActiveControl && FActiveControl->CanFocusControl() ? FActiveControl : FirstTabControl(this);
    if (target)
        target->setFocus(Qt::ActiveWindowFocusReason);
}
