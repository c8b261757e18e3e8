// Starts a program and watches the X server until its window shows a painted picture:
// black marks (planet squares and labels, or the bare window's square) on a mostly white
// ground in the lower part of the client area, away from the menu, the info bar and the
// scroll bars. A window that is mapped but not yet painted is black (or holds garbage)
// there, so black alone is not a picture.
//
//   first_paint_probe [--timeout SECONDS] [--chdir DIR] [--screenshot FILE.ppm]
//                     -- PROGRAM [ARGS...]
//   first_paint_probe [--timeout SECONDS] [--screenshot FILE.ppm] --wait
//
// The first form starts the program and prints "first_paint_ms=<ms> peak_rss_kb=<kB>":
// the time from starting the process to the first poll that saw the picture, and the
// process's peak resident memory up to then (it is ended right after). The second only
// waits for a window already started to show its picture. --screenshot writes the whole
// window, grabbed right after the poll that saw the picture (binary PPM). Exit status 0
// when the picture was seen, 1 when the program ended first or the time ran out, 2 for a
// usage error.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kMinBlackPixels = 16;
constexpr int kMinWhitePercent = 60; // of the pixels looked at
constexpr int kScrollBarMargin = 24; // right and bottom edge left out

int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The largest viewable top-level window, or None.
Window FindProgramWindow(Display* display) {
    Window root = DefaultRootWindow(display);
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
        return None;
    }
    Window best = None;
    long bestArea = 0;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable || attributes.width < 200 ||
            attributes.height < 150) {
            continue;
        }
        long area = static_cast<long>(attributes.width) * attributes.height;
        if (area > bestArea) {
            best = children[i];
            bestArea = area;
        }
    }
    if (children) {
        XFree(children);
    }
    return best;
}

// Black marks on a mostly white ground in the lower part of the window.
bool ShowsPicture(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        return false;
    }
    int top = attributes.height * 3 / 10;
    int width = attributes.width - kScrollBarMargin;
    int height = attributes.height - kScrollBarMargin - top;
    if (width <= 0 || height <= 0) {
        return false;
    }
    XImage* image = XGetImage(display, window, 0, top, width, height, AllPlanes, ZPixmap);
    if (!image) {
        return false;
    }
    long black = 0, white = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y) & 0xFFFFFF;
            black += pixel == 0;
            white += pixel == 0xFFFFFF;
        }
    }
    XDestroyImage(image);
    return black >= kMinBlackPixels && white * 100 >= kMinWhitePercent * long(width) * height;
}

// The whole window as a binary PPM.
bool WriteScreenshot(Display* display, Window window, const char* path) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        return false;
    }
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) {
        return false;
    }
    bool written = false;
    if (FILE* out = std::fopen(path, "wb")) {
        std::fprintf(out, "P6\n%d %d\n255\n", attributes.width, attributes.height);
        for (int y = 0; y < attributes.height; ++y) {
            for (int x = 0; x < attributes.width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                              static_cast<unsigned char>(pixel >> 8),
                                              static_cast<unsigned char>(pixel)};
                std::fwrite(rgb, 1, 3, out);
            }
        }
        written = std::fclose(out) == 0;
    }
    XDestroyImage(image);
    if (!written) {
        std::fprintf(stderr, "first_paint_probe: cannot write %s\n", path);
    }
    return written;
}

int Usage() {
    std::fprintf(stderr, "usage: first_paint_probe [--timeout SECONDS] [--chdir DIR] "
                         "[--screenshot FILE.ppm] -- PROGRAM [ARGS...]\n"
                         "       first_paint_probe [--timeout SECONDS] [--screenshot FILE.ppm] "
                         "--wait\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    double timeoutSeconds = 30;
    bool waitOnly = false;
    const char* directory = nullptr;
    const char* screenshot = nullptr;
    int i = 1;
    for (; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--") {
            ++i;
            break;
        } else if (option == "--wait") {
            waitOnly = true;
        } else if (option == "--timeout" && i + 1 < argc) {
            timeoutSeconds = std::atof(argv[++i]);
        } else if (option == "--chdir" && i + 1 < argc) {
            directory = argv[++i];
        } else if (option == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else {
            return Usage();
        }
    }
    if ((waitOnly ? i < argc : i >= argc) || timeoutSeconds <= 0) {
        return Usage();
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_paint_probe: cannot open the X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(timeoutSeconds));
    if (waitOnly) {
        while (Clock::now() < deadline) {
            Window window = FindProgramWindow(display);
            if (window != None && ShowsPicture(display, window)) {
                const bool written = !screenshot || WriteScreenshot(display, window, screenshot);
                XCloseDisplay(display);
                return written ? 0 : 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::fprintf(stderr, "first_paint_probe: no picture within %.0f s\n", timeoutSeconds);
        XCloseDisplay(display);
        return 1;
    }

    pid_t child = fork();
    if (child == 0) {
        if (directory && chdir(directory) != 0) {
            std::perror(directory);
            _exit(127);
        }
        execvp(argv[i], argv + i);
        std::perror(argv[i]);
        _exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        return 1;
    }

    bool seen = false;
    int status = 0;
    bool ended = false;
    Window window = None;
    while (!seen && Clock::now() < deadline) {
        if (waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            break;
        }
        window = FindProgramWindow(display);
        seen = window != None && ShowsPicture(display, window);
        if (!seen) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const bool written = !seen || !screenshot || WriteScreenshot(display, window, screenshot);
    XCloseDisplay(display);

    if (ended) {
        std::fprintf(stderr, "first_paint_probe: %s ended (status %d) before painting\n", argv[i],
                     WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
        return 1;
    }
    if (!seen) {
        std::fprintf(stderr, "first_paint_probe: no picture from %s within %.0f s\n", argv[i],
                     timeoutSeconds);
    }
    kill(child, SIGKILL);
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!seen || !written) {
        return 1;
    }
    std::printf("first_paint_ms=%.1f peak_rss_kb=%ld\n", ms, usage.ru_maxrss);
    return 0;
}
