// close_window TITLE SECONDS: waits until a top-level window with that title
// (UTF-8) is mapped on the X display, then asks it to close the way a window
// manager's close box does (WM_DELETE_WINDOW). Exits 0 once the request is
// sent, 1 when no such window appeared in time.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

std::string WindowTitle(Display *display, Window window)
{
    // Reads _NET_WM_NAME as UTF8_STRING, at most 1024 32-bit units, which is 4096 bytes. A failed
    // call or a missing property gives an empty title.
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) != Success || !data)
        return {};
    // For 8-bit data count is a number of bytes, so the title takes exactly that many. XFree
    // releases the buffer Xlib allocated.
    std::string title(reinterpret_cast<const char *>(data), count);
    XFree(data);
    return title;
}

bool IsMapped(Display *display, Window window)
{
    XWindowAttributes attributes;
    // IsViewable also requires every ancestor to be mapped. A zero return from
    // XGetWindowAttributes counts as not mapped.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The first mapped window with that title below parent, depth first.
Window FindWindow(Display *display, Window parent, const std::string &title)
{
    Window root = None;
    Window parentOfParent = None;
    Window *children = nullptr;
    unsigned int count = 0;
    // If XQueryTree fails, this subtree counts as having no match.
    if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count))
        return None;
    Window found = None;
    // The loop stops at the first match. A window with the right title that is not viewable is
    // searched through like any other, so a mapped descendant with the same title can still be
    // found.
    for (unsigned int i = 0; i < count && found == None; ++i) {
        if (WindowTitle(display, children[i]) == title && IsMapped(display, children[i]))
            found = children[i];
        else
            found = FindWindow(display, children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

void AskToClose(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // WM_PROTOCOLS carrying WM_DELETE_WINDOW in data.l[0] is the ICCCM close request. Format 32
    // makes the data read as longs.
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // The event goes straight to the window with no event mask. XFlush sends it before the process
    // moves on and closes the display.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: close_window TITLE SECONDS\n");
        // Exit code 2 marks wrong usage, apart from 1, which means no window was found.
        return 2;
    }
    const std::string title = argv[1];
    // atoi gives 0 for text that is not a number. The deadline is then already reached, the loop
    // never runs, and the exit code is 1.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "close_window: cannot open the X display\n");
        return 1;
    }
    int status = 1;
    // Polls every 100 ms, searching the whole tree from the root each time, until a window matches
    // or the deadline passes.
    while (std::chrono::steady_clock::now() < deadline) {
        const Window window = FindWindow(display, DefaultRootWindow(display), title);
        if (window != None) {
            AskToClose(display, window);
            status = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (status != 0)
        std::fprintf(stderr, "close_window: no window \"%s\" appeared\n", title.c_str());
    XCloseDisplay(display);
    return status;
}
