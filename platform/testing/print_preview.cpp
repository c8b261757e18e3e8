/*
 * Answers print previews from a queue that tests fill, and records each request before answering
 * it. With the queue empty, a preview is refused on the offscreen platform and shown for real
 * elsewhere. A queued entry holds either a script, which replaces the preview, or a key to pass to
 * the real one.
 */
#include "platform/testing/print_preview.h"

#include "platform/core/backend.h"
#include "platform/surfaces.h"
#include "platform/testing/driver.h"

namespace platform::testing {

bool Driver::printPreview(const PrintPreviewRequest& request,
                          const std::function<bool(WPARAM key)>& show) {
    previews.push_back({request.owner, request.title, request.page, request.pages});
    if (previewAnswers.empty()) {
        if (TheBackend().isOffscreen()) {
            dialogsLeftOpen.push_back("PrintPreview");
            return false;
        }
        return show(0);
    }
    // Taken off the queue before it runs, so a script may queue further answers or open another
    // preview.
    PreviewAnswer answer = std::move(previewAnswers.front());
    previewAnswers.pop_front();
    return answer.script ? answer.script(request) : show(answer.key);
}

void QueuePrintPreview(PrintPreviewScript script) {
    TheDriver().previewAnswers.push_back({std::move(script), 0});
}

void QueuePrintPreviewKey(WPARAM virtualKey) {
    TheDriver().previewAnswers.push_back({nullptr, virtualKey});
}

const std::vector<PrintPreviewRecord>& PrintPreviews() {
    return TheDriver().previews;
}

size_t PendingPrintPreviews() {
    return TheDriver().previewAnswers.size();
}

std::vector<std::vector<GdiCall>> DrawPreviewPages(const PrintPreviewRequest& request, HDC hdc) {
    std::vector<std::vector<GdiCall>> pages;
    for (WORD page = 1; page <= request.pages; ++page) {
        // Cleared before each page so that its list holds that page's calls alone, and copied
        // below because the next round clears it again.
        ClearRecordedCalls(hdc);
        request.drawPage(hdc, page);
        const std::vector<GdiCall>* calls = RecordedCalls(hdc);
        pages.push_back(calls ? *calls : std::vector<GdiCall>{});
    }
    return pages;
}

} // namespace platform::testing
