// The clipboard's rules: who may open it and give it data, which blocks it owns, and
// what it offers to other programs once it is closed. The system clipboard behind it
// is the backend's.
#include "platform/core/backend.h"
#include "platform/core/services.h"
#include "platform/win.h"

namespace platform {
namespace {

ClipboardState& Clipboard() {
    return TheServices().clipboard;
}

// A picture block goes with its metafile.
void FreeData(UINT format, HANDLE data) {
    if (format == CF_METAFILEPICT) {
        if (const auto* mfp = static_cast<const METAFILEPICT*>(GlobalLock(data))) {
            DeleteMetaFile(mfp->hMF);
            GlobalUnlock(data);
        }
    }
    GlobalFree(data);
}

void FreeAll(ClipboardState& clipboard) {
    for (const auto& [format, data] : clipboard.data) {
        FreeData(format, data);
    }
    clipboard.data.clear();
}

// Once another program has taken the system clipboard, what this one put there is gone.
void ForgetWhenTaken(ClipboardState& clipboard) {
    if (!clipboard.data.empty() && !TheBackend().ownsClipboard()) {
        FreeAll(clipboard);
        clipboard.owner = 0;
    }
}

std::optional<TwipsPicture> PictureOf(const ClipboardState& clipboard) {
    auto it = clipboard.data.find(CF_METAFILEPICT);
    if (it == clipboard.data.end()) {
        return std::nullopt;
    }
    std::optional<TwipsPicture> picture;
    if (const auto* mfp = static_cast<const METAFILEPICT*>(GlobalLock(it->second))) {
        picture = TwipsPictureOf(*mfp);
        GlobalUnlock(it->second);
    }
    return picture;
}

} // namespace
} // namespace platform

using namespace platform;

BOOL OpenClipboard(HWND hwnd) {
    ClipboardState& clipboard = Clipboard();
    if (clipboard.open) {
        return FALSE;
    }
    ForgetWhenTaken(clipboard);
    clipboard.open = true;
    clipboard.openedBy = hwnd;
    clipboard.changed = false;
    return TRUE;
}

BOOL EmptyClipboard() {
    ClipboardState& clipboard = Clipboard();
    if (!clipboard.open) {
        return FALSE;
    }
    FreeAll(clipboard);
    clipboard.owner = clipboard.openedBy;
    clipboard.changed = true;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    ClipboardState& clipboard = Clipboard();
    if (!clipboard.open || !clipboard.changed || clipboard.owner != clipboard.openedBy ||
        data == 0) {
        return 0;
    }
    auto [it, added] = clipboard.data.try_emplace(format, data);
    if (!added && it->second != data) {
        FreeData(format, it->second);
        it->second = data;
    }
    return data;
}

HANDLE GetClipboardData(UINT format) {
    ClipboardState& clipboard = Clipboard();
    if (!clipboard.open) {
        return 0;
    }
    auto it = clipboard.data.find(format);
    return it == clipboard.data.end() ? 0 : it->second;
}

BOOL CloseClipboard() {
    ClipboardState& clipboard = Clipboard();
    if (!clipboard.open) {
        return FALSE;
    }
    clipboard.open = false;
    if (clipboard.changed) {
        TheBackend().publishClipboard(PictureOf(clipboard));
    }
    return TRUE;
}
