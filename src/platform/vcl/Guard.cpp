#include "platform/vcl/Guard.h"

#include "platform/core/Exception.h"
#include "platform/vcl/TApplication.h"

bool CallGuarded(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const Exception &error) {
        Application->ShowException(&error);
    } catch (...) {
        // Anything that is not one of our exceptions carries no message we can
        // trust, so it is shown as an empty one.
        const Exception empty{QString()};
        Application->ShowException(&empty);
    }
    return false;
}
