#include "platform/core/message_box.h"

#include "platform/core/backend.h"
#include "platform/core/cancel_mode.h"
#include "platform/core/services.h"
#include "platform/core/window.h"

#include <algorithm>

namespace platform {

// The keyboard goes back to the window that owns the box, as after a modal dialog.
// Without this, closing the box leaves no window active and the owner's menu keys no
// longer work.
int16_t ShowMessageBox(const MessageBoxCall& box, WPARAM pressKey) {
    int16_t result =
        TheBackend().showMessageBox(box.owner, box.text, box.caption, box.type, pressKey);
    if (Window* window = FindWindowObject(box.owner)) {
        window->peer->activate();
    }
    return result;
}

int16_t Backend::messageBox(const MessageBoxCall& box) {
    if (isOffscreen()) {
        // No one can see or answer the box: it takes its default button.
        return MessageBoxDefaultButton(box.type);
    }
    return ShowMessageBox(box, 0);
}

std::vector<int16_t> MessageBoxButtons(UINT type) {
    switch (type & 0x000F) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

int16_t MessageBoxDefaultButton(UINT type) {
    std::vector<int16_t> buttons = MessageBoxButtons(type);
    size_t index = std::min<size_t>((type & 0x0F00) >> 8, buttons.size() - 1);
    return buttons[index];
}

int16_t MessageBoxEscapeResult(UINT type) {
    std::vector<int16_t> buttons = MessageBoxButtons(type);
    for (int16_t wanted : {IDCANCEL, IDNO}) {
        if (std::find(buttons.begin(), buttons.end(), wanted) != buttons.end()) {
            return wanted;
        }
    }
    return buttons.size() == 1 ? IDOK : 0;
}

} // namespace platform

using namespace platform;

int16_t MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    CancelModeBeforeModalLoop();
    const std::string shownText = text ? text : "";
    const std::string shownCaption = caption ? caption : kDefaultMessageBoxCaption;
    return TheBackend().messageBox({owner, shownText, shownCaption, type});
}
