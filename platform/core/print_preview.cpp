// PrintPreview: the request made from the record, answered by the backend's dialog.
#include "platform/core/print_preview.h"

#include "platform/core/backend.h"
#include "platform/print_preview.h"

namespace platform {

// The answer of a backend without a preview dialog: the same as Close, so PrintPreview returns
// FALSE.
bool Backend::printPreview(const PrintPreviewRequest&, WPARAM) {
    return false;
}

} // namespace platform

using namespace platform;

BOOL PrintPreview(const PRINTPREVIEW* pp) {
    DeviceContext* printer = pp ? FindContext(pp->hdcPrinter) : nullptr;
    if (!printer || pp->nPages == 0 || !pp->lpfnPaintPage) {
        return FALSE;
    }
    PrintPreviewRequest request;
    request.owner = pp->hwndOwner;
    request.title = pp->lpszTitle ? pp->lpszTitle : "Print preview";
    request.page = printer->surface->caps();
    request.pages = pp->nPages;
    // Holds the caller's pointer, not a copy, so it may run only until PrintPreview returns. Page
    // numbers out of range draw nothing: with nPages 3, pages 0 and 4 are passed over.
    request.drawPage = [pp](HDC hdc, WORD page) {
        if (page >= 1 && page <= pp->nPages) {
            pp->lpfnPaintPage(hdc, page, pp->lCustData);
        }
    };
    return TheBackend().printPreview(request, 0) ? TRUE : FALSE;
}
