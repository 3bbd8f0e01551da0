#include "platform/core/Guard.h"

#include "platform/core/Exception.h"
#include "platform/core/MessageSink.h"

bool CallGuarded(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const Exception &error) {
        platform::ShowMessageText(error.Message);
    } catch (...) {
        // Anything that is not one of our exceptions carries no message we can
        // trust, so it is shown as an empty one.
        platform::ShowMessageText(QString());
    }
    return false;
}
