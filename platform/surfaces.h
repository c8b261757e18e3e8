// The drawing surfaces behind device contexts that need no Qt: a recording surface for
// tests, and the error of a printer's job. Those drawn with QPainter (images, SVG files,
// painters, PDF printers) are in platform/gdi/surfaces.h. Every function returns a
// context that DeleteDC frees; 0 on failure.
#pragma once

#include "platform/gdi_calls.h"
#include "platform/wintypes.h"

#include <string>
#include <vector>

namespace platform {

// Why the printer's last job failed, in the user's words; "" when it did not.
std::string PrinterJobError(HDC hdc);

// Lists every call made on it with its logical arguments and draws nothing. Text
// measures with fixed metrics in device pixels, whatever font is selected: each
// character `charWidth` wide, every text `charHeight` high with `ascent` above the
// baseline. At the default 1440 pixels per inch a device pixel is one twip.
struct RecordingOptions {
    int16_t dpi = 1440;
    int32_t widthPx = 32767;
    int32_t heightPx = 32767;
    int32_t charWidth = 100;
    int32_t charHeight = 200;
    int32_t ascent = 160;
};
HDC CreateRecordingDC(const RecordingOptions& options = {});
// The calls recorded so far; nullptr for a context that is not a recording one.
const std::vector<GdiCall>* RecordedCalls(HDC hdc);
void ClearRecordedCalls(HDC hdc);

} // namespace platform
