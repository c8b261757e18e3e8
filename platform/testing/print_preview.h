// The test driver's side of the print preview: previews answered by scripts or shown for
// real with a key pressed, and what each showed.
#pragma once

#include "platform/core/print_preview.h"
#include "platform/gdi_calls.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::testing {

struct PrintPreviewRecord {
    HWND owner;
    std::string title;
    SurfaceCaps page;
    WORD pages;
};

// The next preview is answered by the script instead of the user: it sees the request (and
// may draw its pages) and returns true for Print, false for Close. A preview with nothing
// queued is closed on the offscreen platform and "PrintPreview" goes into DialogsLeftOpen.
using PrintPreviewScript = std::function<bool(const PrintPreviewRequest&)>;
void QueuePrintPreview(PrintPreviewScript script);
// The next preview is shown for real and the key is pressed in it once its pages are drawn.
void QueuePrintPreviewKey(WPARAM virtualKey);
// The previews shown since the last ClearRecords, oldest first.
const std::vector<PrintPreviewRecord>& PrintPreviews();
size_t PendingPrintPreviews();

// Draws each page of the request on hdc, a recording context, and gives the calls of each.
std::vector<std::vector<GdiCall>> DrawPreviewPages(const PrintPreviewRequest& request, HDC hdc);

} // namespace platform::testing
