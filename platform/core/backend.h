// The services that core code takes from the Qt backend, besides window peers.
#pragma once

#include "platform/core/window_peer.h"
#include "platform/wintypes.h"

#include <memory>
#include <string>

namespace platform {

struct Window;

namespace backend {

// Where CreateWindow asks a window to be. CW_USEDEFAULT leaves the choice to the backend.
struct Placement {
    int16_t x, y, width, height;
};

// Builds the widgets of a window that core has just set up (class, styles, family).
std::unique_ptr<WindowPeer> CreatePeer(Window& window, const std::string& text,
                                       const Placement& placement);

// The event loop: wait for at least one event (or a WakeUp) and handle what is there;
// handle what is there without waiting; make a waiting loop return.
void WaitForEvents();
void ProcessEvents();
void WakeUp();

// Shows a message box and returns the button chosen (IDOK ...). pressKey, when not 0, is a
// virtual key pressed in the box as soon as it is up (for the test driver).
int16_t ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type,
                       WPARAM pressKey);
void Beep();

// The cursor that SetCursor chose, for every window that has no class cursor.
void ApplyCursor(HCURSOR cursor);
POINT CursorPos();
void MoveCursor(POINT screen);

// Average character width and height of the dialog font in pixels. An empty font name
// means the layer's own dialog font.
POINT DialogBaseUnits(const std::string& fontName, int16_t pointSize);

DWORD SystemColor(int16_t index);

// True on Qt's offscreen platform, where no one can answer a box that the test driver
// has not been told about.
bool IsOffscreen();

// The window that has the keyboard focus according to Qt, or 0.
HWND QtFocusWindow();

} // namespace backend
} // namespace platform
