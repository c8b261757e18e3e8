/*
 * Carries dropped paths to a window in one global memory block: each path ends with a 0 byte, and
 * one more 0 byte ends the list. DropFiles fills the block and posts its handle as wParam of
 * WM_DROPFILES, DragQueryFile walks the strings in it, and DragFinish frees it, so a receiver
 * calls DragFinish after its last query.
 */
#include "platform/core/drop_files.h"

#include "platform/core/window.h"
#include "platform/shellapi.h"
#include "platform/winbase.h"
#include "platform/winuser.h"

#include <algorithm>
#include <cstring>

namespace platform {

bool AcceptsDroppedFiles(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    return window && window->acceptsFiles;
}

bool DropFiles(HWND hwnd, const std::vector<std::string>& paths) {
    if (!AcceptsDroppedFiles(hwnd) || paths.empty()) {
        return false;
    }
    std::string block;
    for (const std::string& path : paths) {
        block.append(path.c_str()); // a path with a 0 byte in it ends there
        block.push_back('\0');
    }
    block.push_back('\0'); // the list's end
    // The paths "a" and "bc" take 2 + 3 + 1 = 6 bytes.
    HDROP hDrop = GlobalAlloc(GHND, static_cast<DWORD>(block.size()));
    char* bytes = hDrop != 0 ? static_cast<char*>(GlobalLock(hDrop)) : nullptr;
    if (bytes == nullptr) {
        if (hDrop != 0) {
            GlobalFree(hDrop);
        }
        return false;
    }
    std::memcpy(bytes, block.data(), block.size());
    // The lock must be given back before the post, because GlobalFree refuses a locked block and a
    // failed post has to free this one.
    GlobalUnlock(hDrop);
    if (!PostMessage(hwnd, WM_DROPFILES, hDrop, 0)) {
        GlobalFree(hDrop);
        return false;
    }
    return true;
}

} // namespace platform

using namespace platform;

void DragAcceptFiles(HWND hwnd, BOOL accept) {
    if (Window* window = FindWindowObject(hwnd); window && !window->isChild()) {
        window->acceptsFiles = accept != FALSE;
    }
}

UINT DragQueryFile(HDROP hDrop, UINT iFile, LPSTR buffer, UINT cb) {
    const auto* bytes = hDrop != 0 ? static_cast<const char*>(GlobalLock(hDrop)) : nullptr;
    if (bytes == nullptr) {
        return 0;
    }
    const char* path = bytes;
    UINT index = 0;
    // For 0xFFFF, which asks for the number of paths, the walk runs to the list's end and index is
    // the count.
    for (; *path != '\0' && index != iFile; ++index) {
        path += std::strlen(path) + 1;
    }
    UINT result = 0;
    if (iFile == 0xFFFF) {
        result = index;
    } else if (*path != '\0') {
        const size_t length = std::strlen(path);
        result = static_cast<UINT>(length);
        if (buffer != nullptr && cb > 0) {
            // A path of 10 characters with cb 4 gives 3 characters, a 0 byte and the result 3;
            // without a buffer the result is 10.
            const size_t copied = std::min<size_t>(length, cb - 1u);
            std::memcpy(buffer, path, copied);
            buffer[copied] = '\0';
            result = static_cast<UINT>(copied);
        }
    }
    GlobalUnlock(hDrop);
    return result;
}

void DragFinish(HDROP hDrop) {
    if (hDrop != 0) {
        GlobalFree(hDrop);
    }
}
