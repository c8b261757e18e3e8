// Waits until a program has dealt with everything sent to it so far: it answers three
// _NET_WM_PINGs sent to its window one after the other, and then the window's picture
// holds still over three looks, so the paint that the input asked for has been made.
// Qt answers a ping as it reads it, before the input read with it reaches the widgets;
// the next ping is read on a later turn of the event loop, after that input was handled,
// and the third after what the handling posted (layouts, paints).
//
//   settle [--timeout SECONDS] WINDOW
//
// Exit status 0 once settled, 1 when the time ran out or the window is gone, 2 for a
// usage error.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

bool windowGone = false;

int NoteXError(Display*, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable ||
        error->error_code == BadMatch) {
        windowGone = true;
    }
    return 0;
}

// The window's pixels as the server shows them now; empty when it cannot be read.
std::vector<char> Picture(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        return {};
    }
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) {
        return {};
    }
    std::vector<char> pixels(image->data, image->data + image->bytes_per_line * image->height);
    XDestroyImage(image);
    return pixels;
}

// Sends the ping and waits for its answer on the root window.
bool Pinged(Display* display, Window window, Clock::time_point deadline) {
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    XSelectInput(display, root, StructureNotifyMask); // the mask Qt answers with
    static long serial = 0;
    const long stamp =
        static_cast<long>(Clock::now().time_since_epoch().count() & 0x7FFFFFFF) + ++serial;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    while (Clock::now() < deadline && !windowGone) {
        while (XPending(display) > 0) {
            XEvent reply;
            XNextEvent(display, &reply);
            if (reply.type == ClientMessage && reply.xclient.message_type == protocols &&
                static_cast<Atom>(reply.xclient.data.l[0]) == ping &&
                reply.xclient.data.l[1] == stamp) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    double timeoutSeconds = 10;
    const char* windowText = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--timeout") == 0 && i + 1 < argc) {
            timeoutSeconds = std::atof(argv[++i]);
        } else if (!windowText) {
            windowText = argv[i];
        } else {
            windowText = nullptr;
            break;
        }
    }
    const Window window = windowText ? std::strtoul(windowText, nullptr, 0) : 0;
    if (window == 0 || timeoutSeconds <= 0) {
        std::fprintf(stderr, "usage: settle [--timeout SECONDS] WINDOW\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "settle: cannot open the X display\n");
        return 1;
    }
    XSetErrorHandler(NoteXError);
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(timeoutSeconds));
    constexpr int kPings = 3, kStillLooks = 3;
    bool settled = true;
    for (int ping = 0; ping < kPings && settled; ++ping) {
        settled = Pinged(display, window, deadline);
    }
    if (settled) {
        settled = false;
        std::vector<char> last = Picture(display, window);
        int still = 1;
        while (!settled && !windowGone && !last.empty() && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            std::vector<char> now = Picture(display, window);
            still = now == last ? still + 1 : 1;
            settled = still >= kStillLooks;
            last = std::move(now);
        }
    }
    XCloseDisplay(display);
    if (!settled) {
        std::fprintf(stderr, "settle: window %s did not settle within %.0f s%s\n", windowText,
                     timeoutSeconds, windowGone ? " (it is gone)" : "");
    }
    return settled ? 0 : 1;
}
