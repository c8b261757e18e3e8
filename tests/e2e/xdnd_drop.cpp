// Drops a file on a window as a file manager does, through the X drag-and-drop protocol
// (XDND, version 5): it owns the XdndSelection, enters the window with text/uri-list,
// moves over its middle, drops there, hands the path over when the window asks for it, and
// waits for XdndFinished. xdotool has no way to drag files; the end-to-end tests need one.
//
//   xdnd_drop [--timeout SECONDS] WINDOW PATH
//
// Exit status 0 once the window took the drop, 1 when it refused it or the time ran out,
// 2 for a usage error.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <time.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Atoms {
    Atom aware, selection, enter, position, status, drop, finished, actionCopy, uriList, targets;
    explicit Atoms(Display* d)
        : aware(XInternAtom(d, "XdndAware", False)),
          selection(XInternAtom(d, "XdndSelection", False)),
          enter(XInternAtom(d, "XdndEnter", False)),
          position(XInternAtom(d, "XdndPosition", False)),
          status(XInternAtom(d, "XdndStatus", False)), drop(XInternAtom(d, "XdndDrop", False)),
          finished(XInternAtom(d, "XdndFinished", False)),
          actionCopy(XInternAtom(d, "XdndActionCopy", False)),
          uriList(XInternAtom(d, "text/uri-list", False)),
          targets(XInternAtom(d, "TARGETS", False)) {}
};

void Send(Display* display, Window target, Atom type, long l0, long l1, long l2, long l3, long l4) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    event.xclient.window = target;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = l0;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    event.xclient.data.l[4] = l4;
    XSendEvent(display, target, False, NoEventMask, &event);
    XFlush(display);
}

// The path as a file URI, each byte outside the unreserved ones and '/' escaped.
std::string FileUri(const std::string& path) {
    std::string uri = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += char(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "\r\n";
}

// Answers a request for the selection: the path as text/uri-list, or the one type there is.
void Answer(Display* display, const Atoms& atoms, const XSelectionRequestEvent& request,
            const std::string& uri) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    const Atom property = request.property != None ? request.property : request.target;
    if (request.target == atoms.uriList) {
        XChangeProperty(display, request.requestor, property, atoms.uriList, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(uri.data()), int(uri.size()));
        reply.xselection.property = property;
    } else if (request.target == atoms.targets) {
        const Atom offered[] = {atoms.targets, atoms.uriList};
        XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), 2);
        reply.xselection.property = property;
    }
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XFlush(display);
}

} // namespace

int main(int argc, char** argv) {
    double timeout = 20;
    int arg = 1;
    if (arg + 1 < argc && std::strcmp(argv[arg], "--timeout") == 0) {
        timeout = std::atof(argv[arg + 1]);
        arg += 2;
    }
    if (argc - arg != 2) {
        std::fprintf(stderr, "usage: xdnd_drop [--timeout SECONDS] WINDOW PATH\n");
        return 2;
    }
    const Window target = Window(std::strtoul(argv[arg], nullptr, 0));
    const std::string uri = FileUri(argv[arg + 1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display || target == 0) {
        std::fprintf(stderr, "xdnd_drop: no display or no window\n");
        return 2;
    }
    const Atoms atoms(display);
    const Window root = DefaultRootWindow(display);
    const Window source = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, atoms.selection, source, CurrentTime);

    // The middle of the window, in root coordinates.
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, target, &attributes)) {
        std::fprintf(stderr, "xdnd_drop: window %s not found\n", argv[arg]);
        return 1;
    }
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display, target, root, attributes.width / 2, attributes.height / 2, &x,
                          &y, &child);

    Send(display, target, atoms.enter, long(source), 5L << 24, long(atoms.uriList), 0, 0);
    Send(display, target, atoms.position, long(source), 0, (long(x) << 16) | long(y), CurrentTime,
         long(atoms.actionCopy));

    const auto deadline =
        Clock::now() + std::chrono::milliseconds(static_cast<long>(timeout * 1000));
    bool dropped = false;
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == SelectionRequest) {
                Answer(display, atoms, event.xselectionrequest, uri);
            } else if (event.type == ClientMessage && event.xclient.message_type == atoms.status &&
                       !dropped) {
                if ((event.xclient.data.l[1] & 1) == 0) {
                    std::fprintf(stderr, "xdnd_drop: the window does not take the drop\n");
                    return 1;
                }
                Send(display, target, atoms.drop, long(source), 0, CurrentTime, 0, 0);
                dropped = true;
            } else if (event.type == ClientMessage &&
                       event.xclient.message_type == atoms.finished) {
                return 0;
            }
        }
        struct timespec pause = {0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    std::fprintf(stderr, "xdnd_drop: %s\n", dropped ? "no XdndFinished" : "no XdndStatus");
    return 1;
}
