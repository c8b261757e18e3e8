// A stand-in for the main window in the editing and navigation tests: a window of a class
// with its own device context and both scroll bars, a client area of a chosen size, the
// info bar across its top, and the two planet commands the bar sends (150 Remove planet,
// 151 Get next planet) passed to the main window's own handlers.
#pragma once

#include "tests/support/numbered_galaxy_test.h"

#include "platform/win.h"

#include <vector>

extern HINSTANCE hTestInstance;

class StandInMainTest : public NumberedGalaxyTest {
  public:
    // Commands (wParam of WM_COMMAND) the stand-in received, oldest first.
    static std::vector<WPARAM> commands;

  protected:
    void SetUp() override;
    void TearDown() override;

    // Resizes the window so that its client area is width x height pixels, and sets up
    // its own context as the main window's painting does (MM_TWIPS, origin bottom-left).
    void SetClientSize(int16_t width, int16_t height);
    // Text of a control of the info bar.
    static std::string BarText(int16_t id);

    HWND hwndMain = 0;
};
