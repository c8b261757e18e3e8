// The drawing surfaces behind device contexts that need no Qt: a recording surface for
// tests and the error of a printer's job. Those drawn with QPainter (images, SVG files,
// painters, PDF printers) are in platform/gdi/surfaces.h. Every function returns a
// context that DeleteDC frees; 0 on failure.
#pragma once

#include "platform/gdi_calls.h"
#include "platform/wintypes.h"

#include <functional>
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
// A printer that records: CreateDC with its device name (whatever driver and port) gives
// a recording context that lists the job calls too. GetDeviceCaps gives widthMm and
// heightMm as the printable area (0: from the pixels and the resolution). A job can be
// made to fail at StartDoc or at the n-th EndPage (from 1; 0 for none).
// Every call of every context of the printer also goes into *log when that is set, so
// that it outlives the contexts; onEndPage runs at each EndPage, before the page is done.
struct RecordingPrinterOptions {
    RecordingOptions surface;
    int32_t widthMm = 0;
    int32_t heightMm = 0;
    bool failStartDoc = false;
    int16_t failEndPage = 0;
    std::vector<GdiCall>* log = nullptr;
    std::function<void()> onEndPage;
};
void AddRecordingPrinter(const std::string& device, const RecordingPrinterOptions& options);
// The printer disappears: no further context is made for it (contexts made stay).
void RemoveRecordingPrinter(const std::string& device);
// What CreateDC was given for a recording printer's context: the names in their order,
// and whether settings came with them.
struct RecordedCreation {
    std::string driver;
    std::string device;
    std::string port;
    bool withDevMode = false;
    DEVMODE devMode{};
};
// nullptr for a context that is not a recording printer's.
const RecordedCreation* RecordedPrinterCreation(HDC hdc);

// The calls recorded so far; nullptr for a context that is not a recording one.
const std::vector<GdiCall>* RecordedCalls(HDC hdc);
void ClearRecordedCalls(HDC hdc);

} // namespace platform
