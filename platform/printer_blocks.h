// The memory blocks that PRINTDLG keeps for its printer, hDevNames and hDevMode, made as
// the print dialog makes them: PrintDlg writes its choice back in these, and a program
// that remembers its printer from an earlier run hands it to the next dialog in them.
#pragma once

#include "platform/wintypes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A DEVNAMES block (platform/commdlg.h): its four 16-bit fields, then the driver, device
// and port names, each NUL-terminated, in that order; wDefault is DN_DEFAULTPRN for the
// system's default printer. 0 when the names do not fit 16-bit offsets.
HGLOBAL MakeDevNames(const std::string& driver, const std::string& device, const std::string& port,
                     bool isDefault = false);

// The paper of a DEVMODE: its DMPAPER_ size, and its width and length in tenths of a
// millimetre as the paper stands in portrait.
struct DevModePaper {
    int16_t size;
    int16_t width;
    int16_t length;
};

// A DEVMODE block for the device (its name cut to CCHDEVICENAME - 1 characters) with the
// orientation and, when given, the paper; dmFields flags the fields it sets.
HGLOBAL MakeDevMode(const std::string& device, int16_t orientation,
                    const std::optional<DevModePaper>& paper = std::nullopt);

} // namespace platform
