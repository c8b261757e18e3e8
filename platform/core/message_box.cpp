#include "platform/core/message_box.h"

#include "platform/core/backend.h"
#include "platform/core/cancel_mode.h"
#include "platform/core/hooks.h"
#include "platform/core/services.h"
#include "platform/core/window.h"

#include <algorithm>

namespace platform {
namespace {

// A box shown for real and answered by the user: the keyboard goes back to the window
// that owns it, as after a modal dialog. Without this, closing the box leaves no window
// active and the owner's menu keys no longer work.
int16_t ShowAndReturnFocus(HWND owner, const std::string& text, const std::string& caption,
                           UINT type, WPARAM pressKey) {
    int16_t result = TheBackend().showMessageBox(owner, text, caption, type, pressKey);
    if (Window* window = FindWindowObject(owner)) {
        window->peer->activate();
    }
    return result;
}

} // namespace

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
    std::string shownText = text ? text : "";
    std::string shownCaption = caption ? caption : kDefaultMessageBoxCaption;
    auto show = [&](WPARAM key) -> int16_t {
        if (key == 0 && TheBackend().isOffscreen()) {
            // No one can see or answer the box: it takes its default button.
            return MessageBoxDefaultButton(type);
        }
        return ShowAndReturnFocus(owner, shownText, shownCaption, type, key);
    };
    if (MessageBoxHook* hook = TheServices().messageBoxHook) {
        return hook->answer({owner, shownText, shownCaption, type}, show);
    }
    return show(0);
}
