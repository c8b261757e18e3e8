// The folder chooser, as the backend shows it.
#include "platform/commdlg.h"
#include "platform/core/backend.h"
#include "platform/core/cancel_mode.h"

#include <cstring>

using namespace platform;

BOOL GetFolderName(HWND owner, LPCSTR title, LPSTR buffer, int16_t size) {
    CancelModeBeforeModalLoop();
    const std::string shownTitle = title ? title : "";
    const std::optional<std::string> folder = TheBackend().chooseFolder(owner, shownTitle);
    // The 0 byte needs a place too, so size 4 takes a folder of 3 characters but not one of 4. On
    // failure the buffer is left as it was.
    if (!folder || !buffer || size <= 0 || folder->size() >= static_cast<size_t>(size)) {
        return FALSE;
    }
    std::memcpy(buffer, folder->c_str(), folder->size() + 1);
    return TRUE;
}
