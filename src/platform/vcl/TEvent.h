#pragma once

#include "platform/vcl/VclTypes.h"

#include <QChar>

#include <functional>
#include <utility>

// An event of a form or control: at most one handler. Assign any callable, or
// bind a member function of the form:
//     Button1->OnClick.Bind(this, &TMyForm::Button1Click);
// Firing calls the handler directly, so that an exception reaches the code
// that caused the event (a Click or a SetText of the program's own); where
// the event loop causes it, the control fires it inside CallGuarded.
template <class... Args>
class TEvent
{
public:
    using Handler = std::function<void(Args...)>;

    TEvent &operator=(Handler handler)
    {
        FHandler = std::move(handler);
        return *this;
    }

    template <class Object, class Method>
    void Bind(Object *object, Method method)
    {
        FHandler = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
    }

    explicit operator bool() const { return bool(FHandler); }

    // Runs the handler, if any.
    void operator()(Args... args) const
    {
        if (!FHandler)
            return;
        // A copy, so that a handler may replace its own event safely.
        const Handler handler = FHandler;
        handler(std::forward<Args>(args)...);
    }

private:
    Handler FHandler;
};

using TNotifyEvent = TEvent<TObject *>;
using TKeyPressEvent = TEvent<TObject *, QChar &>;
using TCloseEvent = TEvent<TObject *, TCloseAction &>;
using TCloseQueryEvent = TEvent<TObject *, bool &>;
