/*
 * Turns field text into 16-bit numbers and back; success travels in a separate flag because 0 is a
 * valid value as well as the failure result.
 */
#include "platform/core/dialog_int.h"

namespace platform {

UINT ParseDialogInt(std::string_view text, bool isSigned, bool* translated) {
    *translated = false;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (isSigned && i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == text.size()) {
        return 0;
    }
    // The sign picks the limit, since -32768 has no positive twin. Testing after each digit keeps
    // value at 655359 or less, so long input cannot overflow it.
    const long limit = isSigned ? (negative ? 32768 : 32767) : 65535;
    long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return 0;
        }
        value = value * 10 + (text[i] - '0');
        if (value > limit) {
            return 0;
        }
    }
    *translated = true;
    return static_cast<UINT>(negative ? -value : value);
}

std::string FormatDialogInt(UINT value, bool isSigned) {
    return isSigned ? std::to_string(static_cast<int16_t>(value)) : std::to_string(value);
}

} // namespace platform
