// Numbers in dialog fields, read and written as GetDlgItemInt and SetDlgItemInt do.
#pragma once

#include "platform/wintypes.h"

#include <string>
#include <string_view>

namespace platform {

// Leading blanks, then (signed only) an optional minus sign, then decimal digits and
// nothing else; unsigned 0 to 65535, signed -32768 to 32767. Anything else is not a
// number: *translated false and 0.
UINT ParseDialogInt(std::string_view text, bool isSigned, bool* translated);
std::string FormatDialogInt(UINT value, bool isSigned);

} // namespace platform
