// The state of the services while an Application runs: window classes, the message queue,
// the cursor, keyboard state and the test driver's records.
#pragma once

#include "platform/core/window.h"
#include "platform/testing.h"
#include "platform/winuser.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct MessageBoxAnswer {
    int16_t result = 0; // returned without showing the box, when key is 0
    WPARAM key = 0;     // else: the box is shown and this key is pressed in it
};

struct DriverState {
    std::deque<MessageBoxAnswer> answers;
    std::vector<testing::MessageBoxRecord> boxes;
    int beeps = 0;
    std::deque<std::pair<std::string, testing::DialogScript>> dialogScripts;
    std::vector<std::string> dialogsLeftOpen;
};

struct Services {
    std::vector<std::unique_ptr<WindowClass>> classes;
    std::vector<HWND> windows; // every window that exists
    std::deque<MSG> queue;
    bool quitPosted = false;
    int16_t quitCode = 0;

    HCURSOR cursor = 0;                   // the one SetCursor chose last
    std::map<WORD, HCURSOR> stockCursors; // IDC_* number -> handle, made on first use
    std::map<WORD, HICON> stockIcons;
    HWND focus = 0; // as SetFocus and the user set it
    bool shiftDown = false;
    bool controlDown = false;

    DriverState driver;
};

// The services of the running Application. Calling the API without one is a programming
// error that stops the program with a message.
Services& TheServices();
void AttachServices(Services* services);
bool HaveServices();

} // namespace platform
