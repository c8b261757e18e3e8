// The message queue and the calls that run a message loop over it. SendMessage calls a
// procedure at once; what is posted waits here until a loop takes it. While the queue is
// empty, GetMessage lets Qt deliver its events, which reach the procedures as messages.
#include "platform/core/backend.h"
#include "platform/core/services.h"

namespace platform {
namespace {

bool Matches(const MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (hwnd && msg.hwnd != hwnd) {
        return false;
    }
    if (filterMin == 0 && filterMax == 0) {
        return true;
    }
    return msg.message >= filterMin && msg.message <= filterMax;
}

// The first queued message that passes the filters; WM_QUIT once the queue has nothing
// else for the filters.
bool TakeMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
    Services& services = TheServices();
    for (auto it = services.queue.begin(); it != services.queue.end(); ++it) {
        if (Matches(it->msg, hwnd, filterMin, filterMax)) {
            *msg = remove ? Unqueue(services, it) : it->msg;
            return true;
        }
    }
    if (services.quitPosted) {
        *msg = MSG{0, WM_QUIT, static_cast<WPARAM>(services.quitCode), 0, 0, {0, 0}};
        if (remove) {
            services.quitPosted = false;
        }
        return true;
    }
    return false;
}

} // namespace

MSG Unqueue(Services& services, std::deque<QueuedMessage>::iterator it) {
    const QueuedMessage taken = *it;
    services.queue.erase(it);
    services.keysOfMessage = taken.keys;
    return taken.msg;
}

} // namespace platform

using namespace platform;

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !IsWindow(hwnd)) {
        return FALSE;
    }
    POINT cursor = TheBackend().cursorPos();
    Services& services = TheServices();
    services.queue.push_back({MSG{hwnd, message, wParam, lParam, 0, cursor}, services.keysNow});
    TheBackend().wakeUp();
    return TRUE;
}

void PostQuitMessage(int16_t exitCode) {
    Services& services = TheServices();
    services.quitPosted = true;
    services.quitCode = exitCode;
    TheBackend().wakeUp();
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    while (!TakeMessage(msg, hwnd, filterMin, filterMax, true)) {
        TheBackend().waitForEvents();
    }
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    TheBackend().processEvents();
    return TakeMessage(msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0) ? TRUE
                                                                                        : FALSE;
}

void WaitMessage() {
    MSG msg;
    if (!TakeMessage(&msg, 0, 0, 0, false)) {
        TheBackend().waitForEvents();
    }
}

// Qt widgets take their typed characters themselves, so no WM_CHAR is made here: only the
// keys that the dialog manager and the procedures handle as WM_KEYDOWN are queued.
BOOL TranslateMessage(const MSG*) {
    return FALSE;
}

LONG DispatchMessage(const MSG* msg) {
    if (!msg || !msg->hwnd) {
        return 0;
    }
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

int16_t GetKeyState(int16_t virtualKey) {
    const Services& services = TheServices();
    bool down = (virtualKey == VK_SHIFT && services.keysOfMessage.shift) ||
                (virtualKey == VK_CONTROL && services.keysOfMessage.control);
    return down ? static_cast<int16_t>(0x8000) : 0;
}
