#pragma once

#include "platform/vcl/TComponent.h"
#include "platform/vcl/TControl.h"
#include "platform/vcl/TEvent.h"

#include <new>

class QEventLoop;
class TMainMenu;

// A window of the program. A form class derives from TForm, builds its
// controls in its constructor and wires their events to its member functions.
//
// Closing takes one road, whether by Close, the close box, Alt+F4 or a
// button's ModalResult: OnCloseQuery may refuse; then OnClose runs, the window
// hides and ShowModal returns. Escape presses a visible Cancel button and
// Enter the Default one (or the focused button); nothing else closes a form.
// Deleting a form runs OnDestroy before any destructor.
class TForm : public TControl, public TComponent
{
    Q_OBJECT

public:
    explicit TForm(TComponent *AOwner);
    ~TForm() override;

    // Forms are made with new and freed with delete; the plain delete only
    // frees a form whose constructor failed.
    void *operator new(std::size_t size);
    void operator delete(void *memory);
    // Fires OnDestroy while the whole form, derived parts included, still
    // exists, then destroys it.
    void operator delete(TForm *form, std::destroying_delete_t);

    void SetCaption(const QString &value) { setWindowTitle(value); }
    QString Caption() const { return windowTitle(); }
    void SetBorderStyle(TBorderStyle value);
    void SetPosition(TPosition value) { FPosition = value; }
    void SetWindowState(TWindowState value) { FWindowState = value; }
    void SetClientWidth(int value);
    void SetClientHeight(int value);
    int ClientWidth() const;
    int ClientHeight() const;
    // Call once the menu holds its items: its height comes from them.
    void SetMenu(TMainMenu *menu);

    // The control that takes the focus when the form is first shown; without
    // one, the first visible, enabled tab stop in tab order.
    void SetActiveControl(TControl *control) { FActiveControl = control; }

    void Show();
    void Hide();
    // Shows the form while the program's other windows take no input, and
    // returns its modal result once it has closed. An exception of
    // OnCloseQuery or OnClose ends the run and passes to the caller.
    TModalResult ShowModal();
    void Close();

    // A non-zero result closes a modal form (through OnCloseQuery and OnClose).
    void SetModalResult(TModalResult value);
    TModalResult ModalResult() const { return FModalResult; }

    // Escape and Enter that no control used: presses the Cancel or the
    // default button (inside the guard: keys come from the event loop).
    // Returns whether a button took the key.
    bool DialogKey(int key);

    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;
    TNotifyEvent OnDestroy;

protected:
    int ClientTop() const override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FreeByOwner() override { delete this; }
    bool CloseQuery();
    // Runs OnClose; false when the handler kept the form open.
    bool DoClose(TCloseAction &action);
    void PlaceOnFirstShow();
    void FocusFirstControl();
    int MenuHeight() const;
    void LayoutMenu();
    void Resize(const QSize &size);

    TBorderStyle FBorderStyle = bsSizeable;
    TPosition FPosition = poDesigned;
    TWindowState FWindowState = wsNormal;
    TModalResult FModalResult = mrNone;
    TControl *FActiveControl = nullptr;
    TMainMenu *FMenu = nullptr;
    QEventLoop *FModalLoop = nullptr;
    bool FShownBefore = false;
};
