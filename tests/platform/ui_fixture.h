// What the window and dialog tests share: a small resource table of their own, a window
// class whose procedure records what it receives, and a fixture that clears the driver's
// records and destroys what a test left open.
#pragma once

#include "platform/application.h"
#include "platform/resource.h"
#include "platform/testing/testing.h"
#include "platform/win.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace uitest {

struct Received {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Everything the test window procedure received, oldest first.
std::vector<Received>& Log();
std::vector<Received> LogOf(UINT message);
// Called by the test window procedure before its own handling; returning true means the
// message is handled and its result is in *result.
using Hook = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT* result)>;
void SetHook(Hook hook);

// The instance whose table holds the menu "TestMenu", the cursor "Circle", the icon
// "TestIcon" and the dialogs of the dialog tests.
HINSTANCE TestInstance();
inline constexpr const char* kTestClass = "UiTestWindow";

// A visible overlapped window of the test class with the menu and both scroll bars.
HWND CreateTestWindow(DWORD extraStyle = 0);

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<HWND> created_;
};

} // namespace uitest
