// A window for the probe's own test: mapped black, as a program's window is before its
// first paint, then after DELAY milliseconds painted white with one black square in its
// lower half. With --blank it is painted white only, never showing a mark.
//
//   late_paint_window DELAY [--blank]
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 2 || (argc == 3 && std::strcmp(argv[2], "--blank") != 0) || argc > 3) {
        std::fprintf(stderr, "usage: late_paint_window DELAY [--blank]\n");
        return 2;
    }
    const int delay = std::atoi(argv[1]);
    const bool blank = argc == 3;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "late_paint_window: cannot open the X display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const unsigned long black = BlackPixel(display, screen), white = WhitePixel(display, screen);
    const int width = 960, height = 768;
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, width, height,
                                        0, black, black);
    XMapWindow(display, window);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, white);
    XFillRectangle(display, window, gc, 0, 0, width, height);
    if (!blank) {
        XSetForeground(display, gc, black);
        XFillRectangle(display, window, gc, width / 2 - 20, height * 2 / 3, 40, 40);
    }
    XSync(display, False);
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(60)); // until the probe ends it
    }
}
