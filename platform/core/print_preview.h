// What the print preview asks of whoever shows it: the backend's real dialog, or the
// test driver standing in for the user.
#pragma once

#include "platform/core/device_context.h"
#include "platform/wintypes.h"

#include <functional>
#include <string>

namespace platform {

struct PrintPreviewRequest {
    HWND owner = 0;
    std::string title;
    SurfaceCaps page; // the printer's: each page is drawn on a context with these caps
    WORD pages = 0;
    // Draws page (from 1) on a context of the shower's, made with the caps above.
    std::function<void(HDC hdc, WORD page)> drawPage;
};

class PrintPreviewHook {
  public:
    virtual ~PrintPreviewHook() = default;
    // True for Print, false for Close. show(key) shows the real dialog, presses key in it
    // when key is not 0 (VK_RETURN prints, VK_ESCAPE closes) and returns what it made of
    // that.
    virtual bool printPreview(const PrintPreviewRequest& request,
                              const std::function<bool(WPARAM key)>& show) = 0;
};

} // namespace platform
